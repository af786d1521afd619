/*
 * Keeps friction and bounce at zero or above when they are constructed or set, and counts later
 * changes.
 */
#include "engine/physics/physics_material.hpp"

#include <algorithm>

namespace engine {

PhysicsMaterial::PhysicsMaterial(float friction, float bounce, std::string name)
    : friction_(std::max(0.0f, friction)), bounce_(std::max(0.0f, bounce)), name_(std::move(name)) {}

// Written out because a defaulted assignment would copy the values without counting the change.
PhysicsMaterial& PhysicsMaterial::operator=(const PhysicsMaterial& other) {
    friction_ = other.friction_;
    bounce_ = other.bounce_;
    name_ = other.name_;
    noteChange();
    return *this;
}

void PhysicsMaterial::setFriction(float f) {
    friction_ = std::max(0.0f, f);
    noteChange();
}
void PhysicsMaterial::setBounce(float b) {
    bounce_ = std::max(0.0f, b);
    noteChange();
}

} // namespace engine

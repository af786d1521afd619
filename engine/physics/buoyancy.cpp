/*
 * Enters its fluid settings in the physics world as an effector on enabling and withdraws them on
 * disabling, so both calls must stay paired.
 */
#include "engine/physics/buoyancy.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

// Worked out on each call, so the surface follows the object: position 3 with level 0.5 gives 3.5.
float Buoyancy::surfaceY() const {
    return object().position().y + surfaceLevel_;
}

void Buoyancy::onEnable() {
    detail::PhysicsAccess::of(*this).addEffector(*this);
}
void Buoyancy::onDisable() {
    detail::PhysicsAccess::of(*this).removeEffector(*this);
}

void Buoyancy::describe(TypeBuilder<Buoyancy>& t) {
    t.field("density", &Buoyancy::density_);
    t.field("surfaceLevel", &Buoyancy::surfaceLevel_);
    t.field("linearDrag", &Buoyancy::linearDrag_);
    t.field("angularDrag", &Buoyancy::angularDrag_);
    t.field("flowAngle", &Buoyancy::flowAngle_);
    t.field("flowMagnitude", &Buoyancy::flowMagnitude_);
}

} // namespace engine

/*
 * Works out the platform's one-way direction and adds the component to the simulation's effectors
 * while it is enabled.
 */
#include "engine/physics/one_way_platform.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

Vec2 OneWayPlatform::direction() const {
    Vec3 up = object().rotation() * (Quat::aboutZ(angleOffset_) * Vec3{0, 1, 0});
    // Dropping z shortens the vector when the object is tilted out of the plane, so it is brought
    // back to unit length.
    return Vec2{up.x, up.y}.normalised();
}

void OneWayPlatform::onEnable() {
    detail::PhysicsAccess::of(*this).addEffector(*this);
}
void OneWayPlatform::onDisable() {
    detail::PhysicsAccess::of(*this).removeEffector(*this);
}

void OneWayPlatform::describe(TypeBuilder<OneWayPlatform>& t) {
    t.field("angleOffset", &OneWayPlatform::angleOffset_);
    t.field("arc", &OneWayPlatform::arc_);
}

} // namespace engine

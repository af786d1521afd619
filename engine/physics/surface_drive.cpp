/*
 * Holds a conveyor's settings and keeps the component among the simulation's effectors while it is
 * enabled.
 */
#include "engine/physics/surface_drive.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

void SurfaceDrive::setDriveFraction(float f) {
    // Above 1 the drive would overshoot the target speed and below 0 push away from it; 1.5 is
    // stored as 1.
    driveFraction_ = std::clamp(f, 0.0f, 1.0f);
}

void SurfaceDrive::onEnable() {
    detail::PhysicsAccess::of(*this).addEffector(*this);
}
void SurfaceDrive::onDisable() {
    detail::PhysicsAccess::of(*this).removeEffector(*this);
}

void SurfaceDrive::describe(TypeBuilder<SurfaceDrive>& t) {
    t.field("speed", &SurfaceDrive::speed_);
    t.field("driveFraction", &SurfaceDrive::driveFraction_);
}

} // namespace engine

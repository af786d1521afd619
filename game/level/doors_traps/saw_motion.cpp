/*
 * Advances one saw by one frame and keeps no state of its own, so the caller has to store the
 * returned speed.
 */
#include "game/level/doors_traps/saw_motion.hpp"

#include <algorithm>

namespace game {

float moveSaw(engine::Object& saw, SawAxis axis, float rotateSpeed, float movSpeed, float movRangeMin,
              float movRangeMax, bool moving, float dt) {
    engine::Object* carriage = saw.child(0);
    if (!carriage) return movSpeed;
    // Done before the moving check, so a halted saw still spins.
    if (engine::Object* blade = carriage->child(0))
        blade->setLocalRotation(blade->localRotation() * engine::Quat::aboutZ(rotateSpeed));
    if (!moving) return movSpeed;

    // Along the carriage's own axis in the world, then held inside the range in its parent's frame.
    const engine::Vec3 along = axis == SawAxis::X ? carriage->right() : carriage->up();
    carriage->setPosition(carriage->position() + along * (movSpeed * dt));
    engine::Vec3 local = carriage->localPosition();
    float& coord = axis == SawAxis::X ? local.x : local.y;
    // std::clamp requires movRangeMin not to exceed movRangeMax.
    coord = std::clamp(coord, movRangeMin, movRangeMax);
    local.z = 0;
    carriage->setLocalPosition(local);
    // Clamping yields the bound itself, so exact comparison works: with an upper bound of 2, a
    // step to 2.05 is cut to 2 and the speed is negated.
    if (coord == movRangeMin || coord == movRangeMax) movSpeed = -movSpeed;
    return movSpeed;
}

} // namespace game

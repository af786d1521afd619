/*
 * Hands its settings and the frame time to the shared moveSaw for travel along x, and keeps the
 * returned speed for the next frame.
 */
#include "game/level/doors_traps/saw_h.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/level/doors_traps/saw_motion.hpp"

namespace game {

void Saw_H::describe(engine::TypeBuilder<Saw_H>& t) {
    t.field("rotateSpeed", &Saw_H::rotateSpeed)
        .field("movSpeed", &Saw_H::movSpeed)
        .field("movRangeMax", &Saw_H::movRangeMax)
        .field("movRangeMin", &Saw_H::movRangeMin)
        .field("moving", &Saw_H::moving)
        .field("sawID", &Saw_H::sawID);
}

void Saw_H::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    // The sign of movSpeed is the direction, so dropping the result would lose the turn at a
    // bound.
    movSpeed = moveSaw(object(), SawAxis::X, rotateSpeed, movSpeed, movRangeMin, movRangeMax, moving, dt);
}

} // namespace game

/*
 * Drives the shared moveSaw along y; movSpeed is both a setting and the running state, because its
 * sign tells the next frame which way to go.
 */
#include "game/level/doors_traps/saw_l.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/level/doors_traps/saw_motion.hpp"

namespace game {

void Saw_L::describe(engine::TypeBuilder<Saw_L>& t) {
    t.field("rotateSpeed", &Saw_L::rotateSpeed)
        .field("movSpeed", &Saw_L::movSpeed)
        .field("movRangeMax", &Saw_L::movRangeMax)
        .field("movRangeMin", &Saw_L::movRangeMin)
        .field("moving", &Saw_L::moving)
        .field("sawID", &Saw_L::sawID);
}

void Saw_L::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    // While moving is false the speed comes back unchanged, so the saw later resumes in the same
    // direction.
    movSpeed = moveSaw(object(), SawAxis::Y, rotateSpeed, movSpeed, movRangeMin, movRangeMax, moving, dt);
}

} // namespace game

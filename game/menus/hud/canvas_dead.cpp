/*
 * On enabling, takes the object's animator and schedules CallExit by its registered name after
 * exitTime; CallExit then fires the "exit" trigger, or does nothing without an animator.
 */
#include "game/menus/hud/canvas_dead.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"

namespace game {

void CanvasDead::describe(engine::TypeBuilder<CanvasDead>& t) {
    t.field("exitTime", &CanvasDead::exitTime).method("CallExit", &CanvasDead::CallExit);
}

void CanvasDead::onEnable() {
    animator = get<engine::StateAnimator>();
    callLater("CallExit", exitTime);
}

void CanvasDead::CallExit() {
    if (animator) animator->setTriggerParam("exit");
}

} // namespace game

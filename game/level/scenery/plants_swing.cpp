/*
 * Fires the animator's "Touched" trigger when a collider tagged PlayerOne leaves; without an
 * animator nothing happens.
 */
#include "game/level/scenery/plants_swing.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void PlantsSwing::begin() {
    animator = get<engine::StateAnimator>();
}

void PlantsSwing::triggerEnd(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && animator) animator->setTriggerParam("Touched");
}

} // namespace game

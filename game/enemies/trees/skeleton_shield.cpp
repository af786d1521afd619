/*
 * Turns the hero's contact with the shield into a bash in two stages. Solid and trigger contacts
 * both end in touched, which remembers the hero in playerOne and fires the parent animator's
 * trigger; PushPlayer, registered by name in describe, later applies the shove to that same hero.
 * PushPlayer can also look him up itself, so it does not depend on a touch having come first.
 */
#include "game/enemies/trees/skeleton_shield.hpp"

#include <cmath>
#include <cstdio>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void SkeletonShield::describe(engine::TypeBuilder<SkeletonShield>& t) {
    t.field("isShielding", &SkeletonShield::isShielding);
    t.method("PushPlayer", &SkeletonShield::PushPlayer);
}

void SkeletonShield::begin() {
    animator = findInParents<engine::StateAnimator>();
    skeletonMelee = findInParents<SkeletonMelee>();
    pOneScript = world().findFirst<PlayerOneScript>();
    pContr = world().findFirst<PlayersController>();
}

void SkeletonShield::collisionBegin(const engine::Collision& collision) {
    if (collision.otherObject && collision.otherObject->hasTag("PlayerOne")) touched(*collision.otherObject);
}

void SkeletonShield::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) touched(other.object());
}

void SkeletonShield::touched(engine::Object& hero) {
    // Stored before the checks below, so PushPlayer has its target even when this contact starts
    // no bash.
    playerOne = &hero;
    engine::log::info("calling AnimatorToPush Player");
    // A shield bearer without the melee skeleton's host drives its own shield bash.
    if (!skeletonMelee || skeletonMelee->isStoned) return;
    if (animator) animator->setTriggerParam("Attacking2");
}

void SkeletonShield::PushPlayer() {
    if (!playerOne) {
        if (!pOneScript) pOneScript = world().findFirst<PlayerOneScript>();
        if (pOneScript) playerOne = &pOneScript->object();
    }
    if (!playerOne) return;
    engine::log::info("Pushing Player");
    rB = playerOne->get<engine::Body>();
    if (!rB) {
        engine::log::error("SkeletonShield: the hero's body '" + playerOne->path() + "' has no rigid body to push");
        return;
    }
    // Clearing the velocity first makes the shove equally strong however fast the hero arrived;
    // otherwise a run into the shield would use up part of the impulse.
    newVelocity = {0, 0};
    rB->setVelocity(newVelocity);
    // The hero's side decides the sign: hero at x 3 and shield at x 5 gives -10, to the left.
    // Equal positions count as right.
    newForce = {playerOne->position().x >= object().position().x ? kPush : -kPush, 0};
    rB->applyImpulse(newForce);
    if (!pContr) pContr = world().findFirst<PlayersController>();
    if (pContr) pContr->moved = true;
    engine::log::info("PlayerPushed");
    char buf[200];
    std::snprintf(buf, sizeof buf, "The shield of '%s' pushes the hero to the %s (impulse %g)",
                  skeletonMelee ? skeletonMelee->object().name().c_str() : object().name().c_str(),
                  newForce.x > 0 ? "right" : "left", static_cast<double>(std::fabs(newForce.x)));
    engine::log::info(buf);
}

} // namespace game

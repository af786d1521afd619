/*
 * Rebuilds the skeleton's intentions every frame: clear the animator if the last frame set it,
 * refresh the rays, walk or idle, perhaps attack, then pass the flags to the animator and reset
 * them. The flags idle, run, attack1 and attack2 therefore last one frame, while stopMoving and
 * canAttack carry over. The walk must follow the ray check, since it turns on those results.
 */
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"

#include <cmath>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/sensors/sensor_common.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void DummySekeletonAI::describe(engine::TypeBuilder<DummySekeletonAI>& t) {
    t.field("rangeToPlayer", &DummySekeletonAI::rangeToPlayer)
        .field("attackCooldown", &DummySekeletonAI::attackCooldown);
}

void DummySekeletonAI::begin() {
    animator = get<engine::StateAnimator>();
    rayCastsChekers = get<RayCastsCheckers>();
    if (!rayCastsChekers)
        engine::log::error("DummySekeletonAI on '" + object().path() + "': no RayCastsCheckers; it stands still");
    movementDir = {1, 0};
    CheckPlayer();
    canAttack = true;
}

void DummySekeletonAI::frame() {
    if (animIsSet) RestoreAnimBools();
    IsRised();
    CheckAnims();
}

void DummySekeletonAI::RestoreAnimBools() {
    // Passes false for each parameter by name, so a state not asked for again this frame does not
    // linger.
    if (animator)
        for (const engine::AnimParameter& p : animator->parameters())
            animator->setBoolParam(p.name, false);
    animIsSet = false;
}

void DummySekeletonAI::IsRised() {
    // Patrol uses the ray checker without a test of its own and relies on this return.
    if (!rayCastsChekers) return;
    rayCastsChekers->CheckRays();
    if (rayCastsChekers->isGround)
        Patrol();
    else
        idle = true;
    // Refreshed after the walk, so the range test below uses this frame's distance. With no hero
    // that distance is stale, which is why playerOne is tested first.
    CheckPlayer();
    if (playerOne && rayCastsChekers->CanSeePlayer() && rayCastsChekers->FaceingPlayer() &&
        distanceToPlayer < rangeToPlayer)
        Attack();
}

void DummySekeletonAI::CheckPlayer() {
    // The body is replaced on respawn and when the armour goes: look it up again once it is gone.
    PlayerOneScript* body = sensors::currentHero(world(), hero_);
    playerOne = body ? &body->object() : nullptr;
    if (playerOne) distanceToPlayer = std::abs(object().position().x - playerOne->position().x);
}

void DummySekeletonAI::CheckAnims() {
    if (animator) {
        // Idle wins over run, but the attacks are tested separately, so an attack can start in the
        // same frame as a walk.
        if (idle) {
            animator->setBoolParam("Idle", true);
            animIsSet = true;
        } else if (run) {
            animator->setBoolParam("Run", true);
            animIsSet = true;
        }
        if (attack1) {
            animator->setTriggerParam("Attack_1");
            animIsSet = true;
        } else if (attack2) {
            animator->setTriggerParam("Attack_2");
            animIsSet = true;
        }
    }
    CheckAnimAttackToFinish(secondAttackState);
    idle = false;
    run = false;
    attack1 = false;
    attack2 = false;
}

void DummySekeletonAI::CheckAnimAttackToFinish(const std::string& _targetAnimName) {
    // The hold ends as soon as the second attack's state is the current one, not when it finishes.
    if (animator && animator->stateName(0) == _targetAnimName) stopMoving = false;
}

void DummySekeletonAI::Patrol() {
    if (stopMoving) {
        idle = true;
        run = false;
    } else {
        Move();
    }
    const RayCastsCheckers& rays = *rayCastsChekers;
    // Asking for ground behind keeps it from flipping back and forth on a perch with no floor on
    // either side. The test also runs while the skeleton is held still.
    if ((rays.isWall || !rays.isGroundOnFront) && rays.isGroundOnBack) turnAround();
}

void DummySekeletonAI::Attack() {
    if (!canAttack) {
        engine::log::info("Cannot attack, still on cooldown!");
        return;
    }
    // A draw of 1 gives the first attack, which leaves the walk alone. Any other gives the second,
    // whose hold takes effect at the next Patrol because this frame's step is already done.
    if (engine::Random::global().integer(1, 3) == 1) {
        attack1 = true;
    } else {
        attack2 = true;
        stopMoving = true;
    }
    startRoutine(AttackCooldown());
}

engine::Routine DummySekeletonAI::AttackCooldown() {
    // Closes the gate for the whole wait: with a cooldown of 2, an attack at second 5 allows the
    // next from second 7.
    canAttack = false;
    co_await engine::waitGame(attackCooldown);
    canAttack = true;
}

void DummySekeletonAI::Move() {
    run = true;
    const engine::Vec3 p = object().position();
    const float step = walkSpeed * static_cast<float>(world().clock().frameDt());
    // The direction has length 1, so a frame moves at most 1 unit: 0.02 s gives 0.04, while 0.6 s
    // would give 1.2 and is cut to 1.
    const engine::Vec2 to = p.xy() + movementDir * std::min(step, movementDir.length());
    object().setPosition({to.x, to.y, 0});
}

void DummySekeletonAI::turnAround() {
    movementDir = (movementDir - engine::Vec2{1, 0}).sqrLength() < 1e-10f ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
    FaceingDir();
}

void DummySekeletonAI::FaceingDir() {
    // Mirrors by the sign of x and sets the whole scale, so any other size on the object is lost
    // at the first turn.
    object().setLocalScale({movementDir.x < 0 ? -1.f : 1.f, 1, 1});
    isFacingRight = movementDir.x >= 0;
    if (rayCastsChekers) rayCastsChekers->WhereIsFacing(isFacingRight);
}

} // namespace game

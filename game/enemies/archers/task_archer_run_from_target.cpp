/*
 * Keeps the archer facing a hero in close range for a limited time and gives it a way out when its
 * back is to a wall. Evaluate deals with death and a missing host, and turns an exception from
 * hold into a failure with a fresh timer and no target. The hold timer and the wall cooldown
 * persist between evaluations, and hold advances them only while the hero is in its band.
 */
#include "game/enemies/archers/task_archer_run_from_target.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
constexpr float kHoldTime = 3;
constexpr float kWallPause = 5;
// The hold starts a little inside the close-combat reach.
constexpr float kHoldInside = 0.5f;
// Percent chances of the leap away and, failing it, of the lash.
constexpr int kLeapChance = 20;
constexpr int kLashChance = 80;
} // namespace

TaskArcherRunFromTarget::TaskArcherRunFromTarget(engine::Object& transform)
    : ArcherLeaf(transform), isFacingRight(transform.localScale().x > 0) {}

NodeState TaskArcherRunFromTarget::Evaluate() {
    if (IsDead()) return state;
    if (!_archer) return state = NodeState::FAILURE;
    try {
        return state = hold();
    } catch (const std::exception& e) {
        engine::log::error(std::string("TaskArcherRunFromTarget: ") + e.what());
        timeToRunFromPlayer = kHoldTime;
        forgetTarget();
        return state = NodeState::FAILURE;
    }
}

NodeState TaskArcherRunFromTarget::hold() {
    GoblinsArcher& host = *_archer;
    target = MeleeLeaf::target();
    const float x = _transform->position().x;
    // Without a target the distance is taken to targetPosShoot, or to x = 0 when there are no
    // sensors. Between the melee range and 1 short of the arrow range the leaf still reports
    // RUNNING.
    if (!target) {
        Dist = _rayCastsCheckers ? std::abs(x - _rayCastsCheckers->targetPosShoot.x) : std::abs(x);
        if (Dist > host.fovRangeMelee && Dist < host.fovRangeArrow - 1) {
            forgetTarget();
            return NodeState::RUNNING;
        }
        return NodeState::FAILURE;
    }
    Dist = std::abs(x - target->position().x);
    // With meleeRunawayOrAttack at 3 and fovRangeMelee at 6, the hold covers 2.5 to 6. Letting go
    // needs less than 3, so an expired timer takes effect only between 2.5 and 3.
    const bool inBand = Dist > host.meleeRunawayOrAttack - kHoldInside && Dist < host.fovRangeMelee;
    if (!inBand || host.isSteppingBack || host.isRelocating) return NodeState::FAILURE;
    timeToRunFromPlayer -= frameTime();
    faceTowards(target->position(), isFacingRight);
    RunAwayFromPlayer();
    if (Dist < host.meleeRunawayOrAttack && timeToRunFromPlayer < 0) {
        timeToRunFromPlayer = kHoldTime;
        forgetTarget();
        return NodeState::FAILURE;
    }
    return NodeState::RUNNING;
}

void TaskArcherRunFromTarget::RunAwayFromPlayer() {
    GoblinsArcher& host = *_archer;
    // The cooldown starts at 0 and must be below it, so the first call can only count down.
    if (_rayCastsCheckers && _rayCastsCheckers->isBackWall && cooldownAgainstWall < 0) {
        // Leap and lash use separate rolls: with isJumping set, about 20 calls in 100 leap, 64
        // lash and 16 do neither, which sets no pause and leaves the next call free to try again.
        if (roll() < kLeapChance && host.isJumping) {
            isFacingRight = _transform->localScale().x > 0;
            if (_enemyJump) _enemyJump->BerserkJump(isFacingRight);
            engine::log::info("Jumped");
            playClip(host.goblinJump);
            cooldownAgainstWall = kWallPause;
        } else if (roll() < kLashChance) {
            setTrigger("Attacking");
            cooldownAgainstWall = kWallPause;
        }
    }
    host.isJumping = false;
    cooldownAgainstWall -= frameTime();
}

} // namespace game

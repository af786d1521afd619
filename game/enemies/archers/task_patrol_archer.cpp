/*
 * Walks the archer to and fro until the hero is in arrow range and faced. Evaluate works out the
 * distance and discounts a hero behind ground; patrol then steps, jumps at a wall or hands over to
 * turn. movementDir is the source of the direction, and the facing is derived from it each time
 * patrol gets past its pause.
 */
#include "game/enemies/archers/task_patrol_archer.hpp"

#include <cmath>

#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
constexpr int kJumpChance = 30;
// A walking roll at or below this turns the archer for no reason.
constexpr int kWhimTurn = 2;
constexpr float kPatrolSpeed = 2;
} // namespace

TaskPatrolArcher::TaskPatrolArcher(engine::Object& transform)
    : ArcherLeaf(transform), isFacingRight(transform.localScale().x > 0) {}

NodeState TaskPatrolArcher::Evaluate() {
    target = MeleeLeaf::target();
    if (IsDead()) return state;
    if (!_archer) return state = NodeState::FAILURE;
    GoblinsArcher& host = *_archer;
    if (host.noPatrol) {
        setBool("Walking", false);
        return state = NodeState::SUCCESS;
    }

    engine::Object* hero = heroBody();
    Dist = hero ? std::abs(_transform->position().x - hero->position().x) : kNoWall;
    if (hero && (target || Dist < host.fovRangeArrow)) {
        // Only this leaf's copy of the target is dropped; the stored one stays. The distance
        // becomes 100, so a hidden hero is treated like an absent one.
        if (wallDistanceTowards(hero->position(), host.fovRangeArrow) < Dist) {
            target = {};
            Dist = kNoWall;
        }
    }
    if (Dist < host.fovRangeArrow && _rayCastsCheckers && _rayCastsCheckers->FaceingPlayer())
        return state = NodeState::SUCCESS;
    // A target in range but not faced leaves the archer standing, still RUNNING.
    if (Dist > host.fovRangeArrow || !target) patrol();
    return state = NodeState::RUNNING;
}

void TaskPatrolArcher::patrol() {
    GoblinsArcher& host = *_archer;
    if (_waiting) {
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            setBool("Walking", true);
        }
        return;
    }
    isFacingRight = movementDir.x >= 0;
    _transform->setLocalScale({isFacingRight ? 1.f : -1.f, 1, 1});
    if (!_rayCastsCheckers) {
        turn();
        return;
    }
    RayCastsCheckers& eyes = *_rayCastsCheckers;
    eyes.WhereIsFacing(isFacingRight);
    eyes.CheckRays();
    // After a jump isJumping stays up, so meeting the wall again before a step on the ground leads
    // to a turn, not a second jump.
    if (eyes.isGroundOnFront && eyes.isWall) {
        if (!host.isJumping && roll() < kJumpChance) {
            if (_enemyJump) _enemyJump->AddJump(isFacingRight);
            playClip(host.goblinJump);
            host.isJumping = true;
            return;
        }
    } else if (eyes.isGroundOnFront && roll() > kWhimTurn) {
        // With isGround false the archer neither steps nor turns, and isJumping is kept as it is.
        if (eyes.isGroundOnFront && !eyes.isWall && eyes.isGround) {
            moveTowards(_transform->position() + engine::Vec3{movementDir.x, movementDir.y, 0},
                        kPatrolSpeed * frameTime());
            host.isJumping = false;
        }
        return;
    }
    turn();
}

// The scale is untouched here: the archer waits in its old facing and turns round when patrol
// resumes. A direction other than exactly right becomes right.
void TaskPatrolArcher::turn() {
    _archer->isJumping = false;
    _waitCounter = 0;
    _waiting = true;
    setBool("Walking", false);
    movementDir = movementDir == engine::Vec2{1, 0} ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
}

} // namespace game

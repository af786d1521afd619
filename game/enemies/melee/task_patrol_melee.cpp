/*
 * Walks along movementDir and picks between a step, a wall jump and a turn from what the rays
 * report. A turn starts a pause, and until it is over the later evaluations only count time.
 * Facing and rays are renewed after the pause, before the next choice. SUCCESS comes only from a
 * host that doesn't patrol.
 */
#include "game/enemies/melee/task_patrol_melee.hpp"

#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

TaskPatrolMelee::TaskPatrolMelee(engine::Object& transform) : MeleeLeaf(transform) {}

void TaskPatrolMelee::copyTuning() {
    if (_goblin) {
        GoblinsMelee& h = *_goblin;
        isRider = h.isRider;
        isGoblinAxe = h.isGoblinAxe;
        isSteppingBack = h.isSteppingBack;
        noPatrol = h.noPatrol;
        isJumping = h.isJumping;
        cantJump = h.cantJump;
        enemySees = h.goblinSees;
        if (jumpSounds.empty()) jumpSounds = h.goblinJump;
    } else if (_skeleton) {
        SkeletonMelee& h = *_skeleton;
        isRider = false;
        isGoblinAxe = false;
        noPatrol = h.noPatrol;
        isJumping = h.isJumping;
        cantJump = h.cantJump;
        enemySees = h.skeletonSees;
        if (jumpSounds.empty()) jumpSounds = h.skeletonJump;
    }
    if (isRider && !isSteppingBack) setAnimatorSpeed(1);
}

void TaskPatrolMelee::FaceingDir() {
    // A zero x counts as facing right.
    isFacingRight = !(movementDir.x < 0);
    _transform->setLocalScale({isFacingRight ? 1.f : -1.f, 1, 1});
}

// Reverses only the direction. The sprite flips later, in FaceingDir(), once the pause is over.
NodeState TaskPatrolMelee::turn() {
    _waiting = true;
    _waitCounter = 0;
    if (isRider) setBool("Running", false);
    setBool("Walking", false);
    // Anything but exactly right becomes right, so the direction is always one of the two unit
    // vectors after a turn.
    movementDir = movementDir == engine::Vec2{1, 0} ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
    return NodeState::RUNNING;
}

NodeState TaskPatrolMelee::Evaluate() {
    copyTuning();
    if (IsDead()) return state;

    if (noPatrol) {
        setBool("Walking", false);
        return state = NodeState::SUCCESS;
    }
    if (_waiting) {
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            setBool("Walking", true);
        }
        return state = NodeState::RUNNING;
    }

    FaceingDir();
    RayCastsCheckers* eyes = _rayCastsCheckers.get();
    if (eyes) {
        // The checker has to know the facing before it casts, or the rays would test the side just
        // left.
        eyes->WhereIsFacing(isFacingRight);
        eyes->CheckRays();
    }
    // Without a checker both answers are false, which leads to the turn at the end.
    const bool groundAhead = eyes && eyes->isGroundOnFront;
    const bool wallAhead = eyes && eyes->isWall;

    if (groundAhead && wallAhead) {
        // A roll that fails, or a host that may not jump, turns at the wall instead.
        if (!cantJump && !isJumping && !isRider && roll() < 30) {
            if (_enemyJump) _enemyJump->AddJump(isFacingRight);
            if (!jumpSounds.empty()) playRandom(jumpSounds);
            isJumping = true;
            if (isGoblinAxe) setBool("JumpUp", true);
            return state = NodeState::RUNNING;
        }
        return state = turn();
    }
    // A roll of 2 or less turns the enemy even on open ground.
    if (groundAhead && roll() > 2) {
        // Without ground underfoot no step is taken, yet the patrol goes on.
        if (eyes->isGround) {
            const engine::Vec3 p = _transform->position();
            const float step = kPatrolSpeed * frameTime();
            // The goal lies exactly one step away: 2 units a second over 0.02 s gives 0.04.
            moveTowardsX(p.x + movementDir.x * step, step);
            _transform->setPosition({_transform->position().x, p.y + movementDir.y * step, 0});
        }
        return state = NodeState::RUNNING;
    }
    return state = turn();
}

} // namespace game

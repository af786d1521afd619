/*
 * Starts a jump with one impulse, then lets the physics step watch the body's vertical speed to
 * find out when the rise is over. isJumping and isBerserkJumping hold that state between steps: a
 * jump request sets one of them, and physicsStep clears it once the body falls. The jump and throw
 * entry points look up their parts themselves, so they do not depend on begin having run.
 */
#include "game/enemies/trees/enemie_jump.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/goblins_melee.hpp"

namespace game {

void EnemieJump::describe(engine::TypeBuilder<EnemieJump>& t) {
    t.field("jumpForce", &EnemieJump::jumpForce).field("isJumping", &EnemieJump::isJumping);
    t.method("InstanciatedGoblinByBoarDeath", &EnemieJump::InstanciatedGoblinByBoarDeath)
        .method("StopBerserkJumping", &EnemieJump::StopBerserkJumping);
}

void EnemieJump::findParts() {
    if (!rb) rb = get<engine::Body>();
    if (!_goblinsMelee) _goblinsMelee = get<GoblinsMelee>();
    if (!_rayCastsCheckers) _rayCastsCheckers = get<RayCastsCheckers>();
}

void EnemieJump::begin() {
    findParts();
}

void EnemieJump::setJumpUp(bool value) {
    if (auto* animator = get<engine::StateAnimator>()) animator->setBoolParam("JumpUp", value);
}

void EnemieJump::physicsStep() {
    if (!rb) return;
    if (isJumping) {
        if (CheckTopJump()) {
            isJumping = false;
            if (_goblinsMelee && _goblinsMelee->isGoblinAxe) setJumpUp(false);
        } else {
            rb->applyForce({isFacingRight ? kWallJumpPush : -kWallJumpPush, 0});
        }
    }
    if (isBerserkJumping && CheckTopJump()) StopBerserkJumping();
}

void EnemieJump::AddJump(bool _isFacingRight) {
    if (isJumping) return;
    findParts();
    if (!rb) return;
    isFacingRight = _isFacingRight;
    rb->applyImpulse({0, jumpForce});
    // Set only after the body check, so a request without a body leaves no jump pending.
    isJumping = true;
}

void EnemieJump::BerserkJump(bool _isFacingRight) {
    if (isJumping || isBerserkJumping) return;
    findParts();
    if (!rb) return;
    isFacingRight = _isFacingRight;
    // With a jumpForce of 40 the leap gets an upward impulse of 40 - 10 = 30.
    rb->applyImpulse({0, jumpForce - kBerserkDrop});
    isBerserkJumping = true;
}

void EnemieJump::StopBerserkJumping() {
    isBerserkJumping = false;
    setJumpUp(false);
}

bool EnemieJump::CheckTopJump() {
    // Strictly below zero: a body at rest or exactly at the top does not count as falling.
    return rb && rb->velocity().y < 0;
}

// Called on the new goblin right after it is spawned, before its own start.
void EnemieJump::InstanciatedGoblinByBoarDeath() {
    findParts();
    if (!rb) return;
    rb->setVelocity({0, 0});
    // The sign of the scale gives the direction: a scale x of -1 makes the impulse (-25, 25).
    rb->applyImpulse({object().localScale().x * kThrow, kThrow});
}

} // namespace game

// The hero's jumps: the button's press and release, the jump from the ground and from the trolley, the
// cut on an early release, the drop through a one-way platform, the air states with their animation and
// the impulses asked for by the body (hurt, stomp) and by the stuck rescue.
#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/input/action_event.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"

namespace game {

namespace {
// Seconds from leaving a platform downwards until the jump down counts as done.
constexpr double kJumpDownDelay = 0.15;
} // namespace

using G = GlobalVarsInGame;

void PlayersController::Jump(const engine::ActionEvent& context) {
    if (context.started()) {
        if (isAttached) {
            Detach(true);
        } else if (yInput > -1.15f && yInput < -0.85f) {
            // The stick held fully down asks to drop through the platform underfoot instead.
            isJumpingDown = true;
            jumpBufferCounter = 0;
            jumpingDownBuffer = 0;
        } else {
            jumpBufferCounter = jumpBufferTime;
        }
        return;
    }
    if ((context.canceled() && isJumping) || (isOnAir && G::playerOnTrolley)) {
        isJumping = false;
        TopJumping();
    }
}

void PlayersController::JumpAction() {
    if (G::playerOnTrolley && canJump) {
        isTakingoff = true;
        SetAnimBool("takingoff", true);
        canJump = false;
        isJumping = true;
        newForce = {0, jumpForceOnTrolley};
        if (rBTrolley) {
            rBTrolley->setGravityScale(1);
            rBTrolley->setLinearDamping(0);
            rBTrolley->setAngularDamping(0);
            const engine::Vec2 v = rBTrolley->velocity();
            if (v.y < 0) rBTrolley->setVelocity({v.x, 0});
            rBTrolley->applyImpulse(newForce);
        }
        jumpBufferCounter = 0;
        return;
    }
    if (isGliding || G::playerOnTrolley) return;

    isJumping = true;
    if (isGrabbing) return;
    if (lookingUp) {
        lookingUp = false;
        SetAnimBool("lookUp", false);
    }
    isTakingoff = true;
    if (!isOnHangglider) SetAnimBool("takingoff", true);

    // Every jump starts from zero vertical speed, so its height never depends on the motion before it.
    canJump = false;
    newVelocity = {xInput * movementSpeed, 0};
    newForce = {0, jumpForce};
    if (rB) {
        rB->setVelocity(newVelocity);
        rB->applyImpulse(newForce);
    }
    jumpBufferCounter = 0;

    if (isOnHangglider) AdjustGravityAtPeak();
}

void PlayersController::TopJumping() {
    if (G::playerOnTrolley) return;
    try {
        if (rB->velocity().y > 0) {
            rB->setVelocity(newVelocity);
            newForce = {0, 0};
            coyoteTimeCounter = 0;
            if (isOnHangglider) rB->setGravityScale(0.2f);
        }
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlayersController::StopTheJump() {
    if (G::playerOnTrolley || !rB) return;
    if (rB->velocity().y < 0 && isJumping) {
        isJumping = false;
        coyoteTimeCounter = 0;
    }
}

void PlayersController::Landing() {
    StopTheJump();
    const float vy = rB->velocity().y;

    if (isGrounded) {
        if (!isJumping) {
            isTakingoff = false;
            SetAnimBool("takingoff", false);
        }
    } else {
        const bool freeInAir = !isClimbing && !isAttached && !isMovingCrates && !isJumping;
        if (freeInAir && vy < 0) {
            isTakingoff = false;
            isOnAir = true;
            if (G::shroomsCount == 3) {
                SetAnimBool("shroomJump", true);
                SetAnimBool("landing", false);
                isShroomJumping = true;
            } else {
                SetAnimBool("takingoff", false);
                SetAnimBool("landing", true);
                SetAnimBool("landingUp", false);
                SetAnimBool("shroomJump", false);
                isShroomJumping = false;
            }
        } else if (freeInAir && vy > 0) {
            // Thrown up without a jump (a mushroom): the third bounce in a row laughs once.
            isOnAir = true;
            if (G::shroomsCount == 3) {
                if (!hahaOnce) {
                    hahaOnce = true;
                    PlaySound("jumpHaha");
                    isShroomJumping = true;
                }
                SetAnimBool("shroomJump", true);
                SetAnimBool("takingoff", false);
                isTakingoff = false;
            } else {
                hahaOnce = false;
            }
            SetAnimBool("landing", false);
        }
        if (!isAttached && !isClimbing && !isLadderAttached) return;
    }

    SetAnimBool("landing", false);
    SetAnimBool("landingUp", false);
    SetAnimBool("shroomJump", false);
    isShroomJumping = false;
}

void PlayersController::IsDefinitelyJumpingDown() {
    if (!canjumpDown || !isJumpingDown || !platformToJumpDown) return;
    if (auto* platform = platformToJumpDown->get<RotateEffectorPlat>(); platform && playerOne)
        platform->IsGoingDown(*playerOne);
    callLater("JumpDowned", kJumpDownDelay);
}

void PlayersController::JumpDowned() {
    isJumpingDown = false;
    canjumpDown = false;
}

void PlayersController::HurtJumping() {
    if (moved || G::playerOnTrolley || !rB) return;
    newVelocity = {0, 0};
    rB->setVelocity({0, 0});
    const float scale = playerOne ? std::fabs(playerOne->localScale().x) : 1.0f;
    const float push = (isOnWater ? 1.0f : 25.0f) * scale;
    // Knocked back, away from the way he faces.
    newForce = {facingRight ? -push : push, 5};
    rB->applyImpulse(newForce);
}

void PlayersController::StrumpJumping() {
    try {
        newVelocity = {0, 0};
        rB->setVelocity({0, 0});
        newForce = {5 * playerOne->localScale().x, 7};
        rB->applyImpulse(newForce);
        PlaySound("jumpHop");
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlayersController::DealWithPlayerStuck() {
    canJump = true;
    JumpAction();
    if (cc) cc->setMaterial(noFriction);
}

void PlayersController::ButtonTest() {
    JumpAction();
}

} // namespace game

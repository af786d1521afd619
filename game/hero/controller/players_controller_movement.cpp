// The hero on foot: ground and slope checks, the stuck rescue, walking and running with dust and sound,
// the slope friction switch, teetering at a ledge, ducking and looking up or down, and the freeze.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

namespace {
// Seconds until a moved hero gets its movement back.
constexpr double kRestoreMoveDelay = 0.1;
} // namespace

using G = GlobalVarsInGame;

namespace {
// The fallback keeps the probes working when no foot marker is set: they then run at the body's
// own origin.
engine::Vec2 pointOf(const engine::Ref<engine::Object>& o, engine::Vec2 fallback) {
    return o ? o->position().xy() : fallback;
}
} // namespace

// Casts two circles at the feet for isGrounded and isOnSlope, then works in a fixed order: landing
// resets, end of takeoff, coyote countdown, the airborne branch that returns early, and last the
// jump permission. The order matters because each later part reads flags settled by the earlier
// ones.
void PlayersController::CheckGround() {
    const engine::Vec2 bodyPos = playerOne->position().xy();
    const engine::Vec2 feet = pointOf(groundCheck, bodyPos);
    const float dt = static_cast<float>(world().clock().frameDt());
    isGrounded = engine::physics().circleAny(feet, groundCheckRadius, engine::QueryFilter::of(whatIsGround));
    isOnSlope = engine::physics().circleAny(feet, groundCheckRadius, engine::QueryFilter::of(whatIsSlope));

    if (isGrounded) {
        obstacleInFront = false;
        canGrab = true;
        // This step's circles are already cast, so the restored radius counts from the next probe
        // on.
        groundCheckRadius = originalCheckRadius;
        attachedTo = nullptr;
        SetAnimBool("landing", false);
        SetAnimBool("landingUp", false);
        isLadderAttached = false;
        isOnAir = false;
        isStuck = false;
        G::shroomsCount = 0;
        // justLanded is a latch: the touch sound plays on the first grounded step, and the
        // airborne branch below arms it again.
        if (!justLanded) {
            PlaySound("landTouch");
            justLanded = true;
        }
    }

    // The feet can still overlap the ground in the first steps of a jump, so takeoff lasts until
    // the hero stops rising.
    if (rB->velocity().y <= 0) isTakingoff = false;

    // Counting down during takeoff as well, together with the takeoff test at the end, keeps a
    // jump from refilling its own coyote window while the circle still touches the ground.
    if (!isGrounded || isTakingoff) coyoteTimeCounter -= dt;
    if (!isGrounded) {
        if (isLadderAttached || isClimbing || isGrabbing || isAttached) {
            isStuck = false;
            stuckCheckTimer = 0;
        } else {
            // Lodged in mid-air: a vertical speed that does not change for a second earns a forced jump.
            const float vy = rB->velocity().y;
            // This compares the speed with that of the previous step, not with zero. In a free
            // fall gravity changes it each step and the timer starts over; an unchanging speed
            // lets the timer add up to stuckTime.
            if (std::fabs(vy - lastVelocityY) < stuckThreshold) {
                stuckCheckTimer += dt;
                if (stuckCheckTimer >= stuckTime) {
                    isStuck = true;
                    DealWithPlayerStuck();
                }
            } else {
                stuckCheckTimer = 0;
            }
            lastVelocityY = rB->velocity().y;
            // Leaving here spares the rescue jump from the airborne reset below, which would clear
            // canJump and change the collider. In this method isStuck is cleared by landing or by
            // holding on to something.
            if (isStuck) return;
        }
        canWalkOnSlope = false;
        // Only the width goes back to its original value; the current height is kept.
        if (cc) cc->setSize({ccXOriginalSize, cc->size().y});
        canJump = false;
        justLanded = false;
        if (cc) cc->setMaterial(noFriction);
        obstacleInFront = pOneScript && pOneScript->IsObstacleInFront();
        return;
    }

    // With a limit of 45, standing on a 60 degree slope gives no new jump permission and no fresh
    // coyote time. Off the slope the angle may be left from an earlier check, which is why
    // isOnSlope is tested with it.
    if (!isTakingoff && !(isOnSlope && slopeDownAngle > maxSlopeAngleVert)) {
        canJump = true;
        coyoteTimeCounter = coyoteTime;
    }
}

void PlayersController::CheckFallingSimplified() {
    // Relies on isGrounded, so a ground check has to come first in the step.
    isFalling = rB->velocity().y < 0 && !isGrounded;
}

void PlayersController::SlopeCheck() {
    const engine::Vec2 bodyPos = playerOne->position().xy();
    const engine::Vec2 feet = pointOf(groundCheck, bodyPos);
    isGrounded = engine::physics().circleAny(feet, groundCheckRadius, engine::QueryFilter::of(whatIsGround));
    isOnSlope = engine::physics().circleAny(feet, groundCheckRadius, engine::QueryFilter::of(whatIsSlope));
    // The ray starts at the lower edge of the collider: with a height of 2 and the body at y 5, it
    // leaves from y 4. Off a slope nothing is cast, and the angle and the friction material stay
    // as they were.
    if (isGrounded && isOnSlope) SlopeCheckVertical(bodyPos - engine::Vec2(0, boxColliderSize.y / 2));
}

void PlayersController::SlopeCheckVertical(engine::Vec2 checkPos) {
    // A miss leaves the angle at 0, while the normal and canWalkOnSlope keep the values of the
    // last hit.
    slopeDownAngle = 0;
    engine::Hit hit =
        engine::physics().rayFirst(checkPos, {0, -1}, slopeCheckDistance, engine::QueryFilter::of(whatIsSlope));
    if (hit) {
        const engine::Vec2 n = hit.normal;
        // Turns the normal a quarter turn anticlockwise, so on flat ground (0, 1) becomes (-1, 0).
        // The result points left, and ApplyMovement negates xInput to match.
        slopeNormalPerp = engine::Vec2(-n.y, n.x).normalised();
        slopeDownAngle = engine::mathf::angle(n, {0, 1});
        if (slopeDownAngle != lastSlopeAngle) isOnSlope = true;
        lastSlopeAngle = slopeDownAngle;
        canWalkOnSlope = slopeDownAngle <= maxSlopeAngleVert;
    }
    // Standing still on a walkable slope holds the hero in place; anything else lets him slide.
    const bool hold = isOnSlope && canWalkOnSlope && xInput == 0 && !isFalling && !moved;
    if (cc) cc->setMaterial(hold ? fullFriction : noFriction);
}

// The first case that applies decides the step: shock, rope, obstacle, slope, flat ground, air.
// Slope has to come before flat ground, because isGrounded is true for both.
void PlayersController::ApplyMovement() {
    if (isElectrified) return;
    if (lookingUp) {
        // There is no return here: the rope case still runs, and the two ground cases test
        // lookingUp themselves so that they don't overwrite the zero speed.
        newVelocity = {0, 0};
        rB->setVelocity({0, 0});
    }
    if (isAttached) {
        MoveOnRopes();
        return;
    }
    if (obstacleInFront) {
        // Clearing the input stops the push against the obstacle; the body keeps the velocity it
        // already has.
        xInput = 0;
        return;
    }
    if (isGrounded && isOnSlope) {
        if (!canWalkOnSlope || isTakingoff || lookingUp || isGliding) return;
        // Speed is measured along the slope. On one rising to the right with normal (-0.6, 0.8),
        // the direction is (-0.8, -0.6); at speed 5 and xInput 1 this gives (4, 3), still 5 in
        // length.
        newVelocity = slopeNormalPerp * movementSpeed * (-xInput);
        SetAnimBool("walking", xInput != 0);
        // Without input no velocity is written, and holding the hero is left to the friction
        // chosen in SlopeCheckVertical.
        if (newVelocity.sqrLength() < 1e-10f) return;
        rB->setVelocity(newVelocity);
        RunnningSoundAndDust();
        return;
    }
    if (isGrounded) {
        if (isTakingoff || moved || lookingUp || isGliding) return;
        // The vertical speed is passed through, so steering doesn't cancel gravity or a jump.
        rB->setVelocity({movementSpeed * xInput, rB->velocity().y});
        SetAnimBool("walking", xInput != 0);
        SetAnimBool("lookDown", false);
        RunnningSoundAndDust();
        return;
    }
    // The hero steers fully in the air.
    if (isGrabbing || isLadderAttached) return;
    rB->setVelocity({movementSpeed * xInput, rB->velocity().y});
}

void PlayersController::RunnningSoundAndDust() {
    // runningSoundOnce makes the sound and the dust a single burst instead of one for each step;
    // they come again only after the flag is cleared.
    if (!isrunning || xInput == 0 || runningSoundOnce) return;
    runningSoundOnce = true;
    PlaySound("running");
    const engine::Vec3 at = groundCheck ? groundCheck->position() : playerOne->position();
    if (isOnWater) {
        if (dustBubles)
            engine::instantiate(world(), dustBubles, at, engine::Quat::aboutZ(xInput > 0 ? 90.0f : -90.0f),
                                playerOne.get());
    } else if (dust) {
        engine::instantiate(world(), dust, at, engine::Quat{});
    }
}

// Casts a ray down on each side of the hero; ground under just one of them means a ledge. With
// fallingDistance 0.5 and the hero at x 10, a ledge ending at 10.2 is hit at 9.5 and missed at
// 10.5, so the drop is on the right.
void PlayersController::WoobleAtLimit() {
    const engine::Vec2 p = playerOne->position().xy();
    const engine::QueryFilter ground = engine::QueryFilter::of(whatIsGround);
    const bool left = static_cast<bool>(
        engine::physics().rayFirst(p - engine::Vec2(fallingDistance, 0), {0, -1}, distanceUpwards, ground));
    const bool right = static_cast<bool>(
        engine::physics().rayFirst(p + engine::Vec2(fallingDistance, 0), {0, -1}, distanceUpwards, ground));

    if (isOnAir || isTakingoff || isGrabbing || isLedgeClimbing || isOnSlope || (isGrounded && left && right)) {
        SetAnimBool("wooble", false);
        SetAnimBool("woobleRev", false);
        return;
    }
    if (isAttached || !isGrounded) return;

    // "wooble" faces the drop, "woobleRev" turns the back to it; the hero faces right at a negative scale.
    const float scaleX = playerOne->localScale().x;
    if (right && !left) SetAnimBool(scaleX < 0 ? "woobleRev" : "wooble", true);
    if (left && !right) SetAnimBool(scaleX > 0 ? "woobleRev" : "wooble", true);
}

// Holding down or up for over half a second while standing turns a duck or a glance into a camera
// look. With steps of 0.2 seconds the third one, at 0.6, is the first to pass. Both directions
// share timePressingDirection, and moving sideways while ducking restarts it.
void PlayersController::MoveCamera() {
    xInput = std::clamp(xInput, -1.0f, 1.0f);
    yInput = std::clamp(yInput, -1.0f, 1.0f);
    const float dt = static_cast<float>(world().clock().frameDt());

    if (yInput < -0.7f && !isAttached && isGrounded && !isMovingObject) {
        timePressingDirection += dt;
        SetAnimBool("duck", true);
        duck = true;
        if (std::fabs(xInput) > 0.2f) {
            timePressingDirection = 0;
            SetAnimBool("lookDown", false);
            SetAnimBool("walking", true);
            centerCamera = true;
        } else if (std::fabs(xInput) < 0.2f && timePressingDirection > 0.5f && !isMovingObject && G::canLookDown) {
            SetAnimBool("walking", false);
            SetAnimBool("lookDown", true);
            lookingDown = true;
            // A failing camera is logged and the state below is still set, so the hero's flags
            // don't depend on it.
            try {
                if (cameraScript) cameraScript->LookDown();
            } catch (const std::exception& e) {
                engine::log::error(e.what());
            }
            lookedAround = true;
            // moved blocks walking on flat ground and outlasts the look: letting go of the stick
            // doesn't clear it here, RestoreMove does.
            moved = true;
            Freeze();
        }
    } else if (yInput > 0.85f && !isAttached && isGrounded) {
        timePressingDirection += dt;
        SetAnimBool("duck", false);
        SetAnimBool("lookDown", false);
        duck = false;
        if (timePressingDirection > 0.5f && std::fabs(xInput) < 0.2f && !isMovingObject && !isJumping) {
            lookingUp = true;
            lookingDown = false;
            SetAnimBool("lookUp", true);
            SetAnimBool("walking", false);
            try {
                if (cameraScript) cameraScript->LookUp();
            } catch (const std::exception& e) {
                engine::log::error(e.what());
            }
            duck = false;
            lookedAround = true;
        }
    } else if (yInput < 0.85f || std::fabs(xInput) > 0.2f) {
        // Reached when the stick leaves the up range or moves sideways. Up held in mid-air without
        // sideways input matches no case, so the earlier state stays.
        SetAnimBool("lookDown", false);
        SetAnimBool("duck", false);
        SetAnimBool("lookUp", false);
        timePressingDirection = 0;
        centerCamera = true;
        duck = false;
        lookingUp = false;
        lookingDown = false;
    }

    // Also runs during the first half second of holding up, before lookingUp is set, and keeps the
    // camera centred until then.
    if (yInput > -0.65f && !lookingUp) {
        SetAnimBool("lookDown", false);
        SetAnimBool("duck", false);
        duck = false;
        centerCamera = true;
    }
}

// --- The freeze ---

void PlayersController::Freeze() {
    // Only the sideways speed is zeroed. With yInput -1 and movementSpeed 5 the body gets (0, -5).
    newVelocity = {0, yInput * movementSpeed};
    if (rB) rB->setVelocity(newVelocity);
    moved = true;
}

void PlayersController::FreezePlayer() {
    moved = true;
    // RestoreMove resets flags only, so this constraint stays on the body until other constraints
    // are set.
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeX);
    Freeze();
}

void PlayersController::RestoreMove() {
    movedByArrow = false;
    moved = false;
}

engine::Routine PlayersController::RestoreMoveRoutine() {
    co_await engine::waitGame(kRestoreMoveDelay);
    // The hero may have been released during the wait; testing again leaves movedByArrow alone in
    // that case.
    if (moved) RestoreMove();
}

void PlayersController::ForceDuck() {
    SetAnimBool("duck", true);
}

// Brings the scale back to size 1 and keeps the facing: (-1.3, 1.2, 1) becomes (-1, 1, 1). A zero
// x has no facing and is left as it is.
void PlayersController::RestorePlayerLocalscale() {
    if (!playerOne) return;
    const float x = playerOne->localScale().x;
    if (x < 0)
        playerOne->setLocalScale({-1, 1, 1});
    else if (x > 0)
        playerOne->setLocalScale({1, 1, 1});
}

} // namespace game

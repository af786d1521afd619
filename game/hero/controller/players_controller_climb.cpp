// The hero off the ground without a jump: catching a ledge, hanging and climbing up from it; getting on a
// ladder, climbing it with gravity off and getting off; hooking onto a rope link, swinging, climbing from
// link to link and jumping off; and the side effects of a hit on all three.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/state_animator.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/not_for_ledge_grabbing.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

namespace {
// Seconds after a catch before the jump button climbs up.
constexpr float kGrabLedgeDelay = 0.2f;
// How far the climb lifts the body before the jump, and how far below the moving ledge's origin he hangs.
constexpr float kLedgeClimbLift = 0.1f;
constexpr float kMovingLedgeHang = 0.5f;
// Seconds of no ladder handling after being knocked off one.
constexpr double kLadderFallPause = 0.4;
// Seconds after letting go of a rope before it can be grabbed again.
constexpr double kRopeRegrabDelay = 0.3;
// Input thresholds of the ladder and the rope.
constexpr float kLadderClimbInput = 0.15f;
constexpr float kLadderSideInput = 0.4f;
constexpr float kLadderUpright = 0.5f;
constexpr float kRopeSwingInput = 0.5f;
constexpr float kRopeClimbInput = 0.16f;
// The swing force on a red rope, and its fixed launch to the right.
constexpr float kRedRopeForce = 4;
constexpr engine::Vec2 kRedRopeLaunch{15, 11.5f};
// The children above this index of a rope are out of reach.
constexpr int kTopReachableLink = 2;
} // namespace

void PlayersController::describeClimb(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.method("CancelLedge", &P::CancelLedge)
        .method("LedgeJumping", &P::LedgeJumping)
        .method("LadderFall", &P::LadderFall)
        .method("LadderFallFalse", &P::LadderFallFalse)
        .method("PlaySoundLadder", &P::PlaySoundLadder)
        .method("JumpActionFromRope", &P::JumpActionFromRope)
        .method("SoundLianaAttached", &P::SoundLianaAttached)
        .method("Detach", &P::Detach);
    t.routine("DetachPlayer", &P::DetachPlayer);
}

// --- Every step on foot ----------------------------------------------------------------------------

void PlayersController::XtraMoves() {
    if (!ladder && !isMovingObject && !isOnWater && !isOnHangglider) GrabLedge();
    if (!isGrabbing && !isMovingObject && !isOnWater && !isOnHangglider) Ladder();
    grabLedgeTime -= static_cast<float>(world().clock().frameDt());

    if (isHurt) {
        isMovingObject = false;
        isMovingCrates = false;
        if (isGrabbing) CancelLedge();
        canGrab = false;
        if (isAttached) Detach(false);
    }
    if (movedByArrow) {
        moved = true;
        Freeze();
    }
    if (centerCamera && lookedAround) {
        try {
            if (cameraScript) cameraScript->LookNormal();
        } catch (const std::exception& e) {
            engine::log::error(e.what());
        }
        lookedAround = false;
    }
}

// --- Ledge -----------------------------------------------------------------------------------------

void PlayersController::GrabLedge() {
    if (!playerOne || !rB) return;
    const engine::Vec2 p = playerOne->position().xy();
    // The hero faces right at a negative scale, so the rays point along minus the scale.
    const engine::Vec2 dir{playerOne->localScale().x > 0 ? -1.0f : 1.0f, 0};
    const engine::QueryFilter ground = engine::QueryFilter::of(whatIsGround);
    const engine::Hit high = engine::physics().rayFirst({p.x, p.y - highY}, dir, distanceChecker, ground);
    const engine::Hit low = engine::physics().rayFirst({p.x, p.y - lowY}, dir, distanceChecker, ground);

    if (canGrab && low && !high && !isGrabbing && rB->velocity().y < 0 && !isAttached && !isGrounded && !isDead) {
        engine::Object& ledge = *low.object;
        const bool moving = ledge.hasTag("MovingGround");
        if ((ledge.hasTag("Ground") || moving) && !ledge.get<NotForLedgeGrabbing>()) {
            isGrabbing = true;
            isOnMovingGround = moving;
            grabbedLedge = &ledge;
            grabLedgeTime = kGrabLedgeDelay;
            SetAnimBool("walking", false);
            SetAnimBool("landing", false);
            SetAnimBool("grabledge", true);
        }
    }

    if (isGrabbing && !isDead) {
        if (!isOnMovingGround) {
            SetAnimBool("duck", false);
        } else {
            engine::Object* ledge = low ? low.object : grabbedLedge.get();
            if (ledge) rB->moveTo({p.x, ledge->position().y - kMovingLedgeHang});
        }
        rB->setVelocity({0, 0});
        rB->setGravityScale(0);
    }

    if (pOneScript && pOneScript->grabbingArm)
        if (auto* arm = pOneScript->grabbingArm->get<engine::SpriteView>())
            arm->sortingLayer = isGrabbing ? "BackgroundSortingL" : "GroundSL";
}

void PlayersController::CancelLedge() {
    if (rB) rB->setGravityScale(startingGravity);
    isGrabbing = false;
    isOnMovingGround = false;
    SetAnimBool("grabledge", false);
    SetAnimBool("grabclimbing", false);
    // No new catch before the next landing.
    canGrab = false;
    jumpBufferCounter = 0;
}

void PlayersController::LedgeJumping() {
    if (grabLedgeTime >= 0) return;
    CancelLedge();
    if (playerOne) {
        engine::Vec3 p = playerOne->position();
        playerOne->setPosition({p.x, p.y + kLedgeClimbLift, 0});
    }
    JumpAction();
    PlaySound("jumpLedge");
}

// --- Ladder ----------------------------------------------------------------------------------------

void PlayersController::Ladder() {
    if (!rB) return;
    if (isLadderAttached && (std::fabs(xInput) < kLadderSideInput || std::fabs(yInput) > kLadderUpright)) xInput = 0;
    if (ladderFall) return;

    if (ladder && (yInput > kLadderClimbInput || (yInput < -kLadderClimbInput && !isGrounded))) {
        canGrab = false;
        if (animator) animator->setSpeed(isrunning ? 2.0f : 1.5f);
        PlaySoundLadder();
        isLadderAttached = true;
        isClimbing = true;
        SetAnimBool("climbing", true);
        SetAnimBool("duck", false);
        rB->setGravityScale(0);
        rB->setVelocity(engine::Vec2{xInput, yInput} * movementSpeed);
    }
    if (isLadderAttached && yInput >= -kLadderClimbInput && yInput <= kLadderClimbInput) {
        rB->setGravityScale(0);
        rB->setVelocity({xInput * movementSpeed, 0});
        // The climbing pose holds still.
        if (animator) animator->setSpeed(0);
        canGrab = false;
    }
    if ((ladder && isGrounded) || (!ladder && !isAttached)) {
        isLadderAttached = false;
        isClimbing = false;
        if (animator) animator->setSpeed(1);
        SetAnimBool("climbing", false);
        rB->setGravityScale(startingGravity);
    }
}

void PlayersController::LadderFall() {
    isLadderAttached = false;
    ladderFall = true;
    if (animator) animator->setSpeed(1);
    isClimbing = false;
    SetAnimBool("climbing", false);
    if (rB) rB->setGravityScale(startingGravity);
    callLater("LadderFallFalse", kLadderFallPause);
}

void PlayersController::LadderFallFalse() {
    ladderFall = false;
}

void PlayersController::PlaySoundLadder() {
    // Only the moment of getting on sounds, never a knock-off.
    if (!isLadderAttached && !ladderFall) PlaySound("catchLadder");
}

// --- Rope ------------------------------------------------------------------------------------------

void PlayersController::Attach(engine::Body& ropeLink) {
    engine::Object& link = ropeLink.object();
    alreadyJumpingFromRope = false;
    if (link.hasTag("LinkChain")) {
        chain = true;
        redRope = false;
    } else {
        chain = false;
        redRope = link.hasTag("LinkRed");
    }

    if (playerOne)
        if (engine::Object* first = playerOne->child(0)) first->setLayer(ropeLayer);
    currentRopeLink = &ropeLink;
    if (hj) {
        // The hero hangs from the link's origin, wherever he touched it.
        hj->setPartner(&ropeLink);
        hj->setPartnerAnchor({0, 0});
        hj->setEnabled(true);
    }
    isAttached = true;
    attachedTo = link.parent();
    lastAttachedTo = link.parent();

    // The hero's capsule passes through the links of the rope he holds, so that they swing with him instead
    // of pushing him off.
    if (cc && link.parent()) {
        engine::Object& rope = *link.parent();
        for (int i = 0; i < rope.numChildren(); ++i)
            if (auto* c = rope.child(i)->get<engine::Collider>()) {
                engine::physics().ignorePair(*cc, *c, true);
                ropeLinksIgnored.emplace_back(c);
            }
    }

    if (playerOne) {
        const engine::Vec3 at = link.position();
        playerOne->setPosition({at.x, at.y, 0});
    }
    SetAnimBool("attached", true);
    SetAnimBool("takingoff", false);
    SetAnimBool("walking", false);
    isJumping = false;
    SoundLianaAttached();
}

void PlayersController::MoveOnRopes() {
    // A link cut away (or a joint that lost it) leaves nothing to hang from: the hero drops.
    if (!currentRopeLink || !hj || !hj->partner()) {
        Detach(false);
        return;
    }
    if (std::fabs(xInput) > kRopeSwingInput) {
        SetAnimBool("swinging", true);
        rB->applyForce(inputVector * (redRope ? kRedRopeForce : pushRopeForce), engine::ForceSpace::Local);
    }

    int direction = 0;
    if (redRope)
        direction = -1;
    else if (yInput > kRopeClimbInput)
        direction = 1;
    else if (yInput < -kRopeClimbInput)
        direction = -1;
    const double now = world().clock().gameTime();
    if (direction != 0 && now - lastStep > timeBetweenSteps) {
        lastStep = now;
        Slide(direction);
    }

    if (std::fabs(yInput) > kRopeClimbInput) {
        isClimbing = true;
        SetAnimBool("climbLiana", true);
        SetAnimBool("walking", false);
        SetAnimBool("swinging", false);
    } else {
        isClimbing = false;
        SetAnimBool("climbLiana", false);
        if (xInput == 0) SetAnimBool("swinging", false);
    }
}

void PlayersController::Slide(int direction) {
    if (!currentRopeLink || !hj) return;
    engine::Object& held = currentRopeLink->object();
    engine::Object* rope = held.parent();
    if (!rope) return;
    engine::Object* found = rope->findChild(held.name());
    if (!found) return;
    const int index = found->indexInParent();
    int next = -1;
    if (direction < 0 && index + 1 < rope->numChildren()) next = index + 1;
    if (direction > 0 && index - 1 >= kTopReachableLink) next = index - 1;
    if (next < 0) return;
    engine::Body* body = rope->child(next)->get<engine::Body>();
    if (!body) return;
    hj->setPartner(body);
    hj->setPartnerAnchor({0, 0});
    currentRopeLink = hj->partner();
}

void PlayersController::Detach(bool jumping) {
    isAttached = false;
    if (hj) {
        hj->setEnabled(false);
        hj->setPartner(nullptr);
    }
    SetAnimBool("climbing", false);
    SetAnimBool("climbLiana", false);
    SetAnimBool("attached", false);
    SetAnimBool("swinging", false);
    if (jumping && !isGrounded && !alreadyJumpingFromRope) JumpActionFromRope();
    lianaSoundOnce = false;
    startRoutine(DetachPlayer());
}

void PlayersController::JumpActionFromRope() {
    alreadyJumpingFromRope = true;
    isTakingoff = true;
    SetAnimBool("takingoff", true);
    canJump = false;
    if (rB) {
        if (redRope) {
            rB->applyImpulse(kRedRopeLaunch);
        } else {
            const engine::Vec2 v = rB->velocity();
            rB->applyImpulse({std::clamp(20 * v.x, -100.0f, 100.0f), std::clamp(20 * std::fabs(v.y), 5.0f, 10.0f)});
        }
    }
    jumpBufferCounter = 0;
    PlaySound("jumpLedge");
}

void PlayersController::SoundLianaAttached() {
    if (!isAttached || lianaSoundOnce) return;
    PlaySound(chain ? "lianaChain" : "liana");
    lianaSoundOnce = true;
}

engine::Routine PlayersController::DetachPlayer() {
    co_await engine::waitGame(kRopeRegrabDelay);
    attachedTo = nullptr;
    try {
        if (!playerOne) throw engine::MissingReference("DetachPlayer: the hero body is gone");
        engine::Object* first = playerOne->child(0);
        if (!first) throw engine::MissingReference("DetachPlayer: the hero body has no children");
        first->setLayer(playerLayer);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
    // A rope taken again in the meantime keeps its links out of the way.
    if (isAttached) co_return;
    for (const engine::Ref<engine::Collider>& link : ropeLinksIgnored)
        if (link && cc) engine::physics().ignorePair(*cc, *link, false);
    ropeLinksIgnored.clear();
}

} // namespace game

// The hero in water and on the glider: the head probe that notices water, the swimming state with its
// strokes and head-first turn, the boost out of the water, and the glider's attach, glide, flap with its
// cool-down and loss.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/projectiles/hanglider.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// How far the sprites and the body collider sink in the body's frame while swimming.
constexpr float kSwimLowering = 0.5f;
// Gravity scale in water and on the glider.
constexpr float kSwimGravity = 1;
constexpr float kGlideGravity = 0.2f;
// The push out of the water: below the first speed the bigger boost, below the second the smaller.
constexpr float kSlowExit = 2, kSlowExitBoost = 4.5f;
constexpr float kMediumExit = 4, kMediumExitBoost = 2.5f;
// Turning back upright after a stroke, degrees per second; closer than the snap it is set upright.
constexpr float kUprightTurnRate = 180;
constexpr float kUprightSnap = 1;
// Below this speed a hero who stopped stroking turns back upright.
constexpr float kUprightBelowSpeed = 1;
// The head probe looks at this many water colliders at once.
constexpr size_t kHeadProbeSlots = 8;

const std::array<const char*, 3> kSplashSounds = {"splashTovrek", "splashBig", "splashSmall"};
} // namespace

void PlayersController::describeWater(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.field("waterHeadCheckRadius", &P::waterHeadCheckRadius)
        .field("whatIsWater", &P::whatIsWater)
        .field("swimmingSpeed", &P::swimmingSpeed)
        .field("timerStrokes", &P::timerStrokes)
        .field("jumpForceOnHangglider", &P::jumpForceOnHangglider)
        .field("_jumpGliderCooldownTime", &P::_jumpGliderCooldownTime);
    t.method("PreparePlayerToSwim", &P::PreparePlayerToSwim)
        .method("GetOutOfWater", &P::GetOutOfWater)
        .method("DetatchHangGlider", &P::DetatchHangGlider)
        .method("JumpHangglider", &P::JumpHangglider);
}

// --- Water ---

void PlayersController::CheckWater() {
    if (!playerOne) return;
    const engine::Vec2 head = waterHeadCheck ? waterHeadCheck->position().xy() : playerOne->position().xy();
    std::array<engine::Collider*, kHeadProbeSlots> found{};
    const int n = engine::physics().circleInto(head, waterHeadCheckRadius, engine::QueryFilter::of(whatIsWater), found);
    isOnWater = n > 0;
    // Lava and harmful things on the water layers are not water to swim in.
    for (int i = 0; i < n; ++i) {
        const engine::Object& o = found[static_cast<size_t>(i)]->object();
        if (o.hasTag("Hurt") || o.hasTag("LavaMask")) return;
    }

    if (isOnWater && !wasOnWater) {
        wasOnWater = true;
        PlaySound(kSplashSounds[static_cast<size_t>(engine::Random::global().index(3))]);
        if (!G::notSwimmable) {
            if (isOnHangglider) DetatchHangGlider();
            PreparePlayerToSwim();
        }
        canGrab = true;
    } else if (!isOnWater && wasOnWater) {
        if (soundManager) soundManager->Play("swimmingMiddle", true);
        PlaySound("splashOut");
        GetOutOfWater();
        wasOnWater = false;
        if (!G::notSwimmable && rB) {
            const engine::Vec2 v = rB->velocity();
            if (v.y < kSlowExit)
                rB->setVelocity({v.x, v.y + kSlowExitBoost});
            else if (v.y < kMediumExit)
                rB->setVelocity({v.x, v.y + kMediumExitBoost});
        }
    }

    // Water that cannot be swum is walked through.
    if (isOnWater && G::notSwimmable && !G::playerOnTrolley && !isDead && !isOnHangglider) GetOutOfWater();
}

void PlayersController::PreparePlayerToSwim() {
    if (!playerOne) GetPlayer();
    if (!playerOne) return;
    const engine::Vec2 head = waterHeadCheck ? waterHeadCheck->position().xy() : playerOne->position().xy();
    isOnWater = engine::physics().circleAny(head, waterHeadCheckRadius, engine::QueryFilter::of(whatIsWater));
    if (!isOnWater) return;

    isMovingObject = false;
    isMovingCrates = false;
    if (engine::Object* first = playerOne->child(0)) first->setLocalPosition({0, -kSwimLowering, 0});
    if (cc) {
        if (dryOffsetOf != cc) {
            dryOffsetOf = cc;
            dryColliderOffset = cc->offset();
        }
        cc->setOffset({dryColliderOffset.x, dryColliderOffset.y - kSwimLowering});
    }
    RestoreAnims();
    if (rB) rB->setGravityScale(kSwimGravity);
    if (wP) {
        wP->HideEquippedWeaponsOnGrabOrClimb();
        wP->ShowWeaponsOnBack();
    }
    SetAnimBool("swimming", true);
    if (G::itemMenuRadialEnabled) MenuItemsRadialDisable();
    isSwimming = true;
}

void PlayersController::GetOutOfWater() {
    if (!playerOne) return;
    if (engine::Object* first = playerOne->child(0)) first->setLocalPosition({0, 0, 0});
    if (!duck && cc && dryOffsetOf == cc) cc->setOffset(dryColliderOffset);
    isSwimming = false;
    SetAnimBool("swimming", false);
    if (rB) {
        rB->setGravityScale(startingGravity);
        playerOne->setEulerZ(0);
    }
}

void PlayersController::ApplyMovementSwimming() {
    if (isElectrified) return;
    lookingUp = false;
    lookingDown = false;
    movementDirection = {xInput, yInput};
    const bool input = movementDirection.x != 0 || movementDirection.y != 0;
    if (input) {
        if (timeToNextStroke <= 0) {
            isMoving = true;
            PlaySound("swimmingMiddle");
            endSwimmingSound = false;
            timeToNextStroke = timerStrokes;
        }
    } else {
        isMoving = false;
        if (!endSwimmingSound) {
            endSwimmingSound = true;
            if (soundManager) soundManager->Play("swimmingMiddle", true);
            PlaySound("swimmingEnding");
        }
    }
    if (timeToNextStroke > 0) timeToNextStroke -= static_cast<float>(world().clock().frameDt());

    if (isMoving) {
        rB->applyImpulse(movementDirection * swimmingSpeed);
        ApplyRotationDirection();
    } else if (rB->speed() < kUprightBelowSpeed) {
        const float dt = static_cast<float>(world().clock().frameDt());
        const float now = playerOne->eulerZ();
        if (std::fabs(engine::mathf::deltaAngle(now, targetRotation)) < kUprightSnap)
            playerOne->setEulerZ(targetRotation);
        else
            playerOne->setEulerZ(engine::mathf::approachAngle(now, targetRotation, kUprightTurnRate * dt));
    }
}

void PlayersController::ApplyRotationDirection() {
    const engine::Vec2 v = rB->velocity();
    playerOne->setEulerZ(engine::mathf::atan2Deg(v.y, v.x) - 90);
}

// --- The glider ---

void PlayersController::CheckHangGlider() {
    if (!isOnHangglider || isGrounded) {
        isGliding = false;
        rB->setGravityScale(startingGravity);
    } else if (!isJumping) {
        isGliding = true;
        rB->setGravityScale(kGlideGravity);
    }
}

void PlayersController::AttachHangGlider(engine::Object* /*hanglider*/) {
    engine::log::info("Hang glider attached");
    RestoreAnims();
    if (wP) wP->HideEquippedWeapons(false);
    SetAnimBool("isonhangglider", true);
}

void PlayersController::DetatchHangGlider() {
    if (!isOnHangglider) return;
    isOnHangglider = false;
    if (auto glider = world().findFirst<Hanglider>()) world().destroy(&glider->object());
    SetAnimBool("isonhangglider", false);
    if (wP) wP->ShowEquippedWeapon();
}

void PlayersController::ChangePlayerAnimOnGlider(bool goingUp) {
    if (isOnHangglider) SetAnimBool("isonhangglider", true);
    SetAnimBool("hanggliderup", goingUp);
    SetAnimBool("hanggliderdown", !goingUp);
}

void PlayersController::JumpHangglider() {
    if (_isJumpingGliderCooldown || !rB) return;
    canJump = false;
    isJumping = true;
    rB->setVelocity({0, 0});
    rB->applyImpulse({0, jumpForceOnHangglider});
    _isJumpingGliderCooldown = true;
    _jumpGliderCooldownTimer = _jumpGliderCooldownTime;
    jumpBufferCounter = 0;
}

void PlayersController::UpdateCooldownGlider() {
    // Run from the input step and again from the glider step, so a cool-down lasts half its value.
    if (!isOnHangglider || !_isJumpingGliderCooldown) return;
    _jumpGliderCooldownTimer -= static_cast<float>(world().clock().frameDt());
    if (_jumpGliderCooldownTimer <= 0) _isJumpingGliderCooldown = false;
}

void PlayersController::AdjustGravityAtPeak() {
    startRoutine(AdjustGravityAtPeakRoutine());
}

engine::Routine PlayersController::AdjustGravityAtPeakRoutine() {
    co_await engine::until([this] { return !rB || rB->velocity().y <= 0; });
    if (rB) rB->setGravityScale(kGlideGravity);
}

} // namespace game

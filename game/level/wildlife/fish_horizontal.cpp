/*
 * Each frame either chases the hero or patrols, then turns the sprite to match the resulting
 * velocity. The sign of moveSpeed is the patrol heading, and collisions reverse it. The
 * FishBoundaries triggers control canSwimUp, which stops the patrol and runs the death timer while
 * false. A bite clears canChase, and a delayed call followed by a routine sets it again.
 */
#include "game/level/wildlife/fish_horizontal.hpp"

#include <cmath>
#include <numbers>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {
// Out of its water this long, the fish dies.
constexpr float kOutOfWaterSeconds = 10;
constexpr double kBackInWaterDelay = 1;
// After a bite: half a second, then this much more before it may chase again.
constexpr double kBiteRest = 0.5, kBiteRestMore = 3.5;
// The sideways push of the swimming wave.
constexpr float kWavePush = 0.5f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
} // namespace

void FishHorizontal::describe(engine::TypeBuilder<FishHorizontal>& t) {
    t.field("moveSpeed", &FishHorizontal::moveSpeed)
        .field("originalMoveSpeed", &FishHorizontal::originalMoveSpeed)
        .field("chaseSpeed", &FishHorizontal::chaseSpeed)
        .field("detectionRadius", &FishHorizontal::detectionRadius)
        .field("buoyancyForceMin", &FishHorizontal::buoyancyForceMin)
        .field("buoyancyForceMax", &FishHorizontal::buoyancyForceMax)
        .field("freezed", &FishHorizontal::freezed)
        .field("cooldownTime", &FishHorizontal::cooldownTime);
    t.method("RebootChase", &FishHorizontal::RebootChase);
    t.method("BackInWater", &FishHorizontal::BackInWater);
}

void FishHorizontal::begin() {
    rb = get<engine::Body>();
    animator = get<engine::StateAnimator>();
    playerController = world().findFirst<PlayersController>(true);
}

void FishHorizontal::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    // The search runs every frame, but its result counts only if the hero is also in the water and
    // canChase is set.
    engine::Collider* seen = engine::physics().circleFirst(object().position().xy(), detectionRadius,
                                                           engine::QueryFilter::of(engine::Layers::mask({"Player"})));

    // The timer also runs during the one-second wait before BackInWater, but triggerBegin has put
    // it back to 0 by then.
    if (!canSwimUp) {
        destroyTimer += dt;
        if (destroyTimer > kOutOfWaterSeconds) {
            engine::log::info("FishHorizontal: " + object().name() + " died out of the water");
            world().destroy(&object());
            return;
        }
    }
    if (isCooldownActive) {
        cooldownLeft_ -= dt;
        if (cooldownLeft_ <= 0) isCooldownActive = false;
    }
    // Acts once: the flag is dropped as soon as rotation has been locked.
    if (freezed && rb) {
        freezed = false;
        rb->setConstraints(engine::BodyConstraints::FreezeRotation);
    }
    // Covers a controller that begin did not find; it is tried again each frame until there is
    // one.
    if (!playerController) playerController = PlayersController::inst;
    if (seen && playerController && playerController->isOnWater && canChase) {
        player = &seen->object();
        if (rb) {
            rb->setVelocity((player->position().xy() - object().position().xy()).normalised() * chaseSpeed);
            // Rotation is freed for the chase and locked again in the first frame after it, which
            // is what isChasing remembers.
            rb->setConstraints(engine::BodyConstraints::None);
        }
        isChasing = true;
    } else {
        patrol(dt);
        if (isChasing) {
            if (rb) rb->setConstraints(engine::BodyConstraints::FreezeRotation);
            isChasing = false;
        }
    }
    orient();
}

void FishHorizontal::patrol(float dt) {
    if (!canSwimUp || !rb) return;
    const float pace = std::fabs(moveSpeed);
    const float wave = std::sin(time * pace);
    // The rise and fall is a sine scaled by buoyancyTmp. That starts at 0, so the first wave is
    // level.
    rb->setVelocity({moveSpeed, buoyancyTmp * wave});
    rb->applyForce({kWavePush * wave * (moveSpeed < 0 ? -1.0f : 1.0f), 0});
    time += dt;
    // One wave lasts two pi over the pace, about 3.14 seconds at speed 2. The new height is drawn
    // where the sine is back at zero, so the vertical speed does not jump. The test on pace keeps
    // a fish with speed 0 from dividing by zero.
    if (pace > 0 && time > kTwoPi / pace) {
        time = 0;
        buoyancyTmp = engine::Random::global().real(buoyancyForceMin, buoyancyForceMax);
    }
}

// Keeps the fish upright whichever way it moves, by mirroring the x scale instead of rolling it
// onto its back. The patrol heading gives the first guess and the velocity corrects it, since a
// chase may go against moveSpeed. Heading left with velocity (-2, 0), the angle is 180, then 360,
// and the scale stays negative: level, nose left. Chasing right from that heading, (5, 0) gives 0,
// then 180, then 360 with a positive scale.
void FishHorizontal::orient() {
    engine::Vec3 scale = object().localScale();
    float s = scale.x;
    if (moveSpeed < 0) {
        isFacingRight = false;
        if (s > 0) {
            s = -s;
            object().setLocalScale({s, scale.y, scale.z});
        }
    } else {
        isFacingRight = true;
    }
    const engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    angle = engine::mathf::atan2Deg(v.y, v.x);
    if (!isFacingRight && s < 0) angle += 180;
    float sx;
    if (isFacingRight) {
        if (angle > -90 && angle < 90) {
            sx = std::fabs(s);
        } else {
            angle -= 180;
            sx = -std::fabs(s);
        }
    } else if (angle > 90 && angle < 270) {
        angle += 180;
        sx = std::fabs(s);
    } else {
        sx = -std::fabs(s);
    }
    scale = object().localScale();
    object().setLocalScale({sx, scale.y, scale.z});
    object().setEulerZ(angle);
}

void FishHorizontal::turn() {
    moveSpeed = -moveSpeed;
    isCooldownActive = true;
    cooldownLeft_ = cooldownTime;
}

void FishHorizontal::collisionBegin(const engine::Collision& collision) {
    const engine::Object* other = collision.other ? &collision.other->object() : collision.otherObject;
    if (!other) return;
    // Ground reverses the fish every time, a crate only outside the cooldown, so repeated contacts
    // with one crate do not flip it to and fro.
    if (other->hasTag("Ground") || (other->hasTag("Crate") && !isCooldownActive)) {
        turn();
        return;
    }
    isCooldownActive = false;
    if (other->hasTag("PlayerOne") || (collision.otherObject && collision.otherObject->hasTag("PlayerOne"))) {
        if (animator) animator->setTriggerParam("Attack");
        canChase = false;
        engine::log::info("FishHorizontal: " + object().name() + " bites");
        // With the routine's wait this makes four seconds without a chase: 0.5 here and 3.5 there.
        callLater("RebootChase", kBiteRest);
    }
}

void FishHorizontal::RebootChase() {
    startRoutine(allowChaseLater());
}

engine::Routine FishHorizontal::allowChaseLater() {
    co_await engine::waitGame(kBiteRestMore);
    canChase = true;
}

void FishHorizontal::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("FishBoundaries")) return;
    canSwimUp = false;
    // Out again before it swam: the pending return must not set it swimming on dry land.
    cancelCalls("BackInWater");
}

void FishHorizontal::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("FishBoundaries")) return;
    // Drops any reversal made by turn, so the fish sets off again in its original heading.
    moveSpeed = originalMoveSpeed;
    destroyTimer = 0;
    callLater("BackInWater", kBackInWaterDelay);
}

void FishHorizontal::BackInWater() {
    canSwimUp = true;
}

} // namespace game

/*
 * Runs a rolling rock from its squared speed. While it is fast, frame() tags it "Hurt" and scans
 * its surroundings; once slow, it becomes "Ground" and the scan stops. A contact with the hero
 * leads through JumpAndRestartRock() to FadeOut(), which parks a big rock at restartPoint or gives
 * a small one back to the pools. A small rock also fades when its alive time runs out, and a timer
 * returns it in any case; onEnable() then makes it fresh again from what wake() and takeParts()
 * saved.
 */
#include "game/level/hazards/giant_rock.hpp"

#include <array>
#include <span>

#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/hazards/activate_rocks.hpp"
#include "game/level/wildlife/flying_bird.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// Squared speeds: below kSlow the rock is ground to stand on; a drop of more than kImpact in one frame is
// a hard impact.
constexpr float kSlow = 2;
constexpr float kImpact = 25;
// The hero on this layer (on foot) is spared by the scan; the ridden trolley is not.
constexpr int kSparedLayer = 10;
// A small rock goes back to the pools after this long in play, whatever it is doing.
constexpr float kPoolReturnTime = 20;
constexpr engine::Vec3 kMiniShadowScale{0.17f, 0.17f, 0.16f};
// The throw-up after running into the hero.
constexpr engine::Vec2 kMiniThrow{-250, 250};
constexpr engine::Vec2 kBigThrow{0, 1500};
// More overlaps than this in one scan are left for the next frame.
constexpr size_t kScanSlots = 16;

engine::Color withAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

} // namespace

void GiantRock::describe(engine::TypeBuilder<GiantRock>& t) {
    using R = GiantRock;
    // restartPoint and activateRocks are not registered, so they have to be set from code.
    // FadeOut() moves a big rock to restartPoint, whatever it holds by then.
    t.field("detectionRange", &R::detectionRange)
        .field("cratesMasks", &R::cratesMasks)
        .field("layerGround", &R::layerGround)
        .field("audioSourceHit", &R::audioSourceHit)
        .field("audioSourceOther", &R::audioSourceOther)
        .field("fadeOutTime", &R::fadeOutTime)
        .field("rockShadow", &R::rockShadow)
        .field("rolling", &R::rolling)
        .field("stopping", &R::stopping)
        .field("hit", &R::hit)
        .field("miniRockVariant", &R::miniRockVariant)
        .field("miniRockAliveTime", &R::miniRockAliveTime);
}

// The configured time must be saved before onEnable() runs, because onEnable() writes
// aliveTimeSet_ back into miniRockAliveTime: with 0 still in it, a small rock would start to fade
// in its first frame.
void GiantRock::wake() {
    aliveTimeSet_ = miniRockAliveTime;
    takeParts();
}

void GiantRock::begin() {
    takeParts();
    if (rB) oldVelocity = rB->speedSq();
}

// Called from wake(), begin() and onEnable(), and harmless to repeat: parts already found are
// kept, and the colour is read only once. A later reading could take a half-faded colour for the
// rock's own.
void GiantRock::takeParts() {
    if (!rB) rB = get<engine::Body>();
    if (!spriteRenderer) spriteRenderer = get<engine::SpriteView>();
    if (!ImpulseSource) ImpulseSource = get<engine::ShakeEmitter>();
    if (spriteRenderer && !coloursTaken_) {
        rockColour_ = spriteRenderer->color;
        coloursTaken_ = true;
    }
}

void GiantRock::onEnable() {
    takeParts();
    // One shadow for the rock's whole life: a pooled rock keeps the one it made at its first hand-out.
    if (!shadow && rockShadow) {
        if (engine::Object* s = engine::instantiate(world(), rockShadow, object().position())) {
            shadow = s;
            if (miniRockVariant) s->setLocalScale(kMiniShadowScale);
            shadowSpriteRenderer = s->findInChildren<engine::SpriteView>();
            if (shadowSpriteRenderer) shadowColour_ = shadowSpriteRenderer->color;
        }
    } else if (shadow) {
        shadow->setOwnActive(true);
    }
    if (!miniRockVariant) return;
    // Each hand-out is a fresh rock: full alive time, solid, visible.
    miniRockAliveTime = aliveTimeSet_;
    fadeStarted = false;
    playingHit = false;
    if (engine::Collider* c = get<engine::Collider>()) c->setTrigger(false);
    // FadeOut() leaves a small rock and its shadow at alpha 0, so without this a reused rock would
    // roll unseen.
    if (spriteRenderer) spriteRenderer->color = rockColour_;
    if (shadowSpriteRenderer) shadowSpriteRenderer->color = shadowColour_;
    returnRoutine = startRoutine(ReturnAfterTime(kPoolReturnTime));
}

// Each hand-out starts its own return timer, so the old one must end here. If it ran on, a rock
// returned after 5 s and handed out again at 8 s would be taken back at 20 s, only 12 s into its
// new play.
void GiantRock::onDisable() {
    if (returnRoutine.running()) stop(returnRoutine);
    returnRoutine = {};
    if (shadow && !shadow->pendingDestroy()) shadow->setOwnActive(false);
}

void GiantRock::frame() {
    if (!rB) return;
    if (miniRockVariant) {
        miniRockAliveTime -= static_cast<float>(world().clock().frameDt());
        // The time stays at or below zero on the following frames, so fadeStarted keeps them from
        // starting a fade each.
        if (miniRockAliveTime <= 0 && !fadeStarted) {
            fadeStarted = true;
            startRoutine(FadeOut());
        }
    }
    // The shadow is an object of its own and has to be moved along by hand.
    if (shadow) shadow->setPosition(object().position());

    const float speedSq = rB->speedSq();
    // Compares squared speeds: slowing from 6 to 3 drops from 36 to 9, and 27 counts as an impact;
    // from 5 to 0 the drop is exactly 25 and does not. playingHit lets the sound and the shake
    // happen once; onEnable() clears it for a small rock.
    if (oldVelocity - speedSq > kImpact && !playingHit) {
        playingHit = true;
        if (audioSourceHit) {
            audioSourceHit->stop();
            audioSourceHit->loop = false;
            audioSourceHit->clip = hit;
            audioSourceHit->play();
        }
        if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(ImpulseSource.get());
    }
    if (speedSq < kSlow) {
        object().setTag("Ground");
        // The two playing flags clear each other, so each sound starts once per change of state. A
        // rock that slows in the air gets its stopping sound only after it touches ground.
        if (isGrounded && !playingStopping) {
            playingRolling = false;
            playingStopping = true;
            if (audioSourceOther) {
                audioSourceOther->loop = false;
                audioSourceOther->clip = stopping;
                audioSourceOther->play();
            }
        }
        return;
    }
    object().setTag("Hurt");
    if (isGrounded && !playingRolling) {
        playingRolling = true;
        playingStopping = false;
        if (audioSourceOther) {
            audioSourceOther->loop = true;
            audioSourceOther->clip = rolling;
            audioSourceOther->play();
        }
    }
    hazardScan();
    // Reached only on fast frames, so during a slow spell oldVelocity keeps the value of the last
    // fast one.
    oldVelocity = speedSq;
}

void GiantRock::hazardScan() {
    std::array<engine::Collider*, kScanSlots> found{};
    const int n = engine::physics().circleInto(object().position().xy(), detectionRange,
                                               engine::QueryFilter::of(cratesMasks), std::span(found));
    engine::Collider* own = get<engine::Collider>();
    for (int i = 0; i < n; ++i) {
        engine::Collider& other = *found[static_cast<size_t>(i)];
        engine::Object& o = other.object();
        if (&o == &object()) continue;
        if (o.hasTag("PlayerOne")) {
            if (o.layer() == kSparedLayer) continue;
            PlayerOneScript* hero = world().findFirst<PlayerOneScript>().get();
            // Asked again on each fast frame while the hero stays in range; it needs no contact
            // between the colliders.
            if (hero && PlayersController::inst && !PlayersController::inst->isDead) hero->HurtControl(object());
        } else if (o.hasTag("Crate") || o.hasTag("Coin") || o.hasTag("Rope") || o.hasTag("Link") || o.hasTag("Birds")) {
            // The pair is ignored so that the thing does not slow the rock down while it rolls
            // through.
            if (own) engine::physics().ignorePair(other, *own);
            if (Crate* crate = o.get<Crate>()) {
                engine::log::info("The rock '" + object().name() + "' smashes the crate '" + o.name() + "'");
                crate->Break();
            }
            if (o.hasTag("Birds"))
                if (FlyingBird* bird = o.findInParents<FlyingBird>()) bird->itsTimeToFly = true;
        }
    }
}

void GiantRock::collisionBegin(const engine::Collision& col) {
    if (G::playerOnTrolley || !col.otherObject) return;
    engine::Object& other = *col.otherObject;
    if (col.other && layerGround.contains(col.other->object().layer())) isGrounded = true;
    // The tag is the one frame() set last, so a rock slowed by this very contact still counts as
    // rolling. One that was already slow does nothing to the hero.
    if (!object().hasTag("Hurt") || !other.hasTag("PlayerOne")) return;
    engine::log::info("The rock '" + object().name() + "' runs into the hero");
    JumpAndRestartRock();
    if (G::godMode && activateRocks) activateRocks->ShowPlatform();
}

void GiantRock::collisionEnd(const engine::Collision& col) {
    if (col.other && layerGround.contains(col.other->object().layer())) isGrounded = false;
}

void GiantRock::JumpAndRestartRock() {
    if (!rB) return;
    const engine::Vec2 v = rB->velocity();
    // Vertical speed is cleared first, so that the throw does not depend on how fast the rock was
    // falling or rising.
    rB->setVelocity({v.x, 0});
    rB->applyForce(miniRockVariant ? kMiniThrow : kBigThrow);
    // It passes through the hero and the ground while it fades.
    if (engine::Collider* c = get<engine::Collider>()) c->setTrigger(true);
    // Keeps frame() from starting a second fade when a small rock's alive time runs out during
    // this one.
    fadeStarted = true;
    startRoutine(FadeOut());
}

// Alpha falls in a straight line with game time: with fadeOutTime 2, the rock has three quarters
// of its starting alpha after 0.5 s. The shadow follows the rock's alpha, not its own. With a
// fadeOutTime of 0 the loop is skipped, so nothing is divided by zero.
engine::Routine GiantRock::FadeOut() {
    const engine::Color rock = spriteRenderer ? spriteRenderer->color : engine::Color::white();
    const engine::Color shade = shadowSpriteRenderer ? shadowSpriteRenderer->color : engine::Color::white();
    double elapsed = 0;
    while (elapsed < fadeOutTime) {
        const float a = rock.a * static_cast<float>(1 - elapsed / fadeOutTime);
        if (spriteRenderer) spriteRenderer->color = withAlpha(rock, a);
        if (shadowSpriteRenderer) shadowSpriteRenderer->color = withAlpha(shade, a);
        elapsed += world().clock().frameDt();
        co_await engine::nextFrame();
    }
    if (spriteRenderer) spriteRenderer->color = withAlpha(rock, 0);
    if (shadowSpriteRenderer) shadowSpriteRenderer->color = withAlpha(shade, 0);
    if (miniRockVariant) {
        // Back to the pools rather than destroyed, so the stream never runs dry.
        handBack();
        co_return;
    }
    // The rock is moved before it turns solid again, so that it does not become solid on top of
    // the hero or inside the ground it sank into.
    object().setPosition(restartPoint);
    if (engine::Collider* c = get<engine::Collider>()) c->setTrigger(false);
    if (spriteRenderer) spriteRenderer->color = withAlpha(rock, 1);
    if (shadowSpriteRenderer) shadowSpriteRenderer->color = withAlpha(shade, 1);
    if (audioSourceOther) audioSourceOther->stop();
    if (rB) {
        rB->setVelocity({0, 0});
        // Frozen as well as stopped, or gravity would set it moving again from the restart point.
        rB->setConstraints(engine::BodyConstraints::FreezeAll);
    }
    engine::log::info("The rock '" + object().name() + "' waits at its restart point");
}

engine::Routine GiantRock::ReturnAfterTime(float seconds) {
    co_await engine::waitGame(seconds);
    handBack();
}

// Both ways out of play for a small rock, the finished fade and the return timer, end here.
void GiantRock::handBack() {
    if (ProjectilePools::Instance) {
        ProjectilePools::Instance->ReturnMiniRock(this);
    } else {
        engine::log::warning("GiantRock: no pools to hand the small rock '" + object().name() + "' back to");
        object().setOwnActive(false);
    }
}

} // namespace game

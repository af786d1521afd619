/*
 * Runs the boss as a chain of checks made each frame: death, the walk to the next room, stun, the
 * close strike, then the slam, an idle pause or plain movement. Timed actions are routines that
 * hold isActing while they run, which keeps frame() from starting another or steering the boss
 * towards the hero. Hits come in through collisionBegin and countHit, which ends in either a stun
 * or Die. Map09Manager supplies playerIsOnNextRoom and in turn reads hitCount and isDead, both of
 * which RebootBoss clears.
 */
#include "game/enemies/boss/final_boss_behavior.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/boss_rocks_behav.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

namespace {
// Chance per frame of the one-way switch from walking to dashing, and of an idle pause while the hero
// stands out of reach.
constexpr float kDashChance = 0.01f;
// A chance per frame depends on the frame rate: at 60 frames a second, 0.01 succeeds after about
// 1.7 s on average.
constexpr float kIdleChance = 0.01f;
// Slams come at least this long after the previous one began, at most this long.
constexpr float kAttack1MinGap = 10;
constexpr float kAttack1MaxGap = 15;
// The wind-up before a scheduled action, and the recovery after it.
constexpr float kActionWindUpMin = 0.5f;
constexpr float kActionWindUpMax = 1.5f;
constexpr double kActionRecovery = 1;
constexpr double kAttack2Length = 1;
constexpr double kUnHitDelay = 0.1;
constexpr float kDashSoundSpacing = 5;
constexpr float kHitBlinkDuration = 5;
constexpr int kHitBlinkCount = 8;
} // namespace

void FinalBossBehavior::describe(engine::TypeBuilder<FinalBossBehavior>& t) {
    using B = FinalBossBehavior;
    t.field("waypoints", &B::waypoints)
        .field("target", &B::target)
        .field("attack2Range", &B::attack2Range)
        .field("dashSpeed", &B::dashSpeed)
        .field("moveSpeed", &B::moveSpeed)
        .field("stunDuration", &B::stunDuration)
        .field("maxHitsToDie", &B::maxHitsToDie)
        .field("canHurtMaxTime", &B::canHurtMaxTime)
        .field("attack1Explosion", &B::attack1Explosion)
        .field("sparksPosition", &B::sparksPosition)
        .field("hitmaterial", &B::hitmaterial)
        .field("BossRocks", &B::BossRocks)
        .field("bossAttack1", &B::bossAttack1)
        .field("bossAttack2", &B::bossAttack2)
        .field("bossHit", &B::bossHit)
        .field("bossDie", &B::bossDie)
        .field("bossDash", &B::bossDash);
    t.method("RebootBoss", &B::RebootBoss)
        .method("InstantiateSparks", &B::InstantiateSparks)
        .method("ApplyStun", &B::ApplyStun)
        .method("CheckIfDashing", &B::CheckIfDashing)
        .method("UnHit", &B::UnHit)
        .method("ExecuteAttack1", &B::ExecuteAttack1)
        .method("ExecuteAttack2Immediately", &B::ExecuteAttack2Immediately)
        .method("Idle", &B::Idle)
        .method("ThrowRocks", &B::ThrowRocks)
        .method("Die", &B::Die);
}

void FinalBossBehavior::wake() {
    anim = get<engine::StateAnimator>();
    spriteRenderer = get<engine::SpriteView>();
    if (spriteRenderer) defaultMaterial = spriteRenderer->material;
    rb = get<engine::Body>();
    audioSource = get<engine::SoundSource>();
    impulseSource = get<engine::ShakeEmitter>();
}

void FinalBossBehavior::onEnable() {
    // An action cut off while the boss was switched off must not leave it waiting for good.
    isActing = false;
    // Only the handles of slams, pauses and close strikes are kept in this list; stun and blink
    // routines are started without storing one.
    for (auto& h : actions_)
        stop(h);
    actions_.clear();
}

void FinalBossBehavior::begin() {
    findPlayer();
    playersController = world().findFirst<PlayersController>(true);
    map09Manager = world().findFirst<Map09Manager>(true);
}

// Leaves player empty when no hero is found, and frame() then tries again on its next pass.
void FinalBossBehavior::findPlayer() {
    if (auto body = world().findFirst<PlayerOneScript>())
        player = engine::Ref<engine::Object>(body->object());
    else
        player = {};
}

void FinalBossBehavior::frame() {
    if (isDead) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    // The countdown sits above the returns for stun and room change, so a stunned boss still
    // becomes hittable again after canHurtMaxTime.
    if (!canHurt) {
        canHurtTimer -= dt;
        if (canHurtTimer < 0) canHurt = true;
    }
    if (!map09Manager) map09Manager = world().findFirst<Map09Manager>(true);
    // While this flag is set the boss walks between its waypoints instead of fighting; the return
    // keeps it from striking until Map09Manager clears the flag at the start of the next phase.
    if (map09Manager && map09Manager->playerIsOnNextRoom) {
        if (target >= 0 && target < static_cast<int>(waypoints.size()) && waypoints[target]) {
            const float wx = waypoints[target]->position().x;
            walkToWaypoints(wx > object().position().x ? 1.f : -1.f);
        }
        return;
    }
    // Facing is read back from the scale, and only exactly (-1, 1, 1) counts as left. turnTowards
    // relies on this, so the boss's scale has to stay at size one on each axis.
    isFacingRight = !(object().localScale() == engine::Vec3{-1, 1, 1});
    if (!player) findPlayer();
    if (isStunned || hitCount >= maxHitsToDie || !player) {
        setRunDash(false, false);
        return;
    }
    const engine::Vec3 bossPos = object().position();
    const engine::Vec3 heroPos = player->position();
    // Any hero whose origin is higher than the boss's counts as out of reach, however near. That
    // rules out the close strike and makes move() patrol instead of chase.
    playerOutOfReach = heroPos.y > bossPos.y;
    distanceToPlayer = (heroPos.xy() - bossPos.xy()).length();
    if (!playerOutOfReach) turnTowards(heroPos.x);
    // Runs on each frame the hero stays in range; isActing inside the call stops the strike from
    // restarting before it has finished.
    if (!playerOutOfReach && distanceToPlayer <= attack2Range) {
        ExecuteAttack2Immediately();
        return;
    }
    if (!isActing) {
        // The gap is drawn anew each frame, so the slam tends to come soon after the minimum. At
        // 11 s since the last one, a draw from 10 to 15 passes one time in five. The first slam
        // needs no wait, because lastAttack1Time starts at minus infinity.
        const float gap = engine::Random::global().real(kAttack1MinGap, kAttack1MaxGap);
        if (world().clock().gameTime() >= lastAttack1Time + gap) {
            setRunDash(false, false);
            actions_.push_back(startRoutine(ActionRoutine(true)));
        } else if (playerOutOfReach && engine::Random::global().unit() < kIdleChance) {
            setRunDash(false, false);
            actions_.push_back(startRoutine(ActionRoutine(false)));
        } else {
            move();
        }
    }
    dashSoundTimer -= dt;
}

// Called only when no action is running and the hero is known, since it uses player without a
// check.
void FinalBossBehavior::move() {
    const engine::Vec2 toHero = player->position().xy() - object().position().xy();
    // This is the x part of a unit vector, not just a sign, so a hero well below slows the boss.
    // An offset of (3, -4) gives 0.6, and with moveSpeed 2 a velocity of 1.2.
    const float direction = toHero.normalised().x;
    // Rolled before the patrol branch, so the switch to dashing can also happen while the hero is
    // out of reach; it shows once the chase resumes.
    CheckIfDashing();
    if (playerOutOfReach) {
        const bool haveTarget = target >= 0 && target < static_cast<int>(waypoints.size()) && waypoints[target];
        const float wx = haveTarget ? waypoints[target]->position().x : object().position().x;
        walkToWaypoints(wx > object().position().x ? 1.f : -1.f);
        return;
    }
    if (distanceToPlayer > attack2Range && isDashing) {
        setHorizontalVelocity(direction * dashSpeed);
        setRunDash(false, true);
        // The timer starts again only when the source is silent, so a dash that begins during
        // another sound gets its own as soon as that one ends.
        if (audioSource && !audioSource->isPlaying() && dashSoundTimer < 0) {
            dashSoundTimer = kDashSoundSpacing;
            playIfIdle(bossDash);
        }
        return;
    }
    setHorizontalVelocity(direction * moveSpeed);
    setRunDash(true, false);
}

// Patrols between the first two waypoints. Waypoint 0 has to be the left end and waypoint 1 the
// right one, and target must be 0 or 1. The caller works out direction before target can switch
// here, so on the frame of the switch the boss faces the new end but still moves the old way.
void FinalBossBehavior::walkToWaypoints(float direction) {
    if (waypoints.size() < 2 || !waypoints[0] || !waypoints[1]) {
        setHorizontalVelocity(0);
        return;
    }
    const float x = object().position().x;
    if (target == 0 && x <= waypoints[0]->position().x)
        target = 1;
    else if (target == 1 && x >= waypoints[1]->position().x)
        target = 0;
    turnTowards(waypoints[target]->position().x);
    setHorizontalVelocity(direction * moveSpeed);
    setRunDash(true, false);
}

void FinalBossBehavior::turnTowards(float targetX) {
    const float x = object().position().x;
    // Equal x changes nothing, which avoids flipping back and forth when the boss stands right at
    // the target.
    if ((targetX < x && isFacingRight) || (targetX > x && !isFacingRight)) {
        isFacingRight = !isFacingRight;
        engine::Vec3 s = object().localScale();
        s.x = -s.x;
        object().setLocalScale(s);
    }
}

// Keeps the vertical velocity, so walking does not cancel a fall; stopMoving clears both parts.
void FinalBossBehavior::setHorizontalVelocity(float vx) {
    if (rb) rb->setVelocity({vx, rb->velocity().y});
}

void FinalBossBehavior::stopMoving() {
    if (rb) rb->setVelocity({0, 0});
}

// Sets both flags together so that one gait is switched off when the other goes on; callers pass
// at most one true.
void FinalBossBehavior::setRunDash(bool run, bool dash) {
    if (!anim) return;
    anim->setBoolParam("Run", run);
    anim->setBoolParam("Dash", dash);
}

// Drops the clip when something is already playing, so an attack sound never cuts off a hit sound.
// playCutting is the opposite, for hits and death.
void FinalBossBehavior::playIfIdle(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource || !clip || audioSource->isPlaying()) return;
    audioSource->clip = clip;
    audioSource->play();
}

void FinalBossBehavior::playCutting(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource) return;
    // Stops the current sound even when there is no clip to follow it.
    audioSource->stop();
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

void FinalBossBehavior::CheckIfDashing() {
    if (!isDashing && engine::Random::global().unit() < kDashChance) isDashing = true;
}

// Shared course of the slam and the idle pause: a wind-up of 0.5 to 1.5 s, the action, then 1 s of
// recovery. The boss is therefore busy for 1.5 to 2.5 s, during which frame() starts neither
// movement nor a close strike.
engine::Routine FinalBossBehavior::ActionRoutine(bool attack1) {
    isActing = true;
    stopMoving();
    co_await engine::waitGame(engine::Random::global().real(kActionWindUpMin, kActionWindUpMax));
    if (attack1)
        ExecuteAttack1();
    else
        Idle();
    co_await engine::waitGame(kActionRecovery);
    isActing = false;
}

// Starts only the animation and the sound. The sparks, camera shake, ladder drop and falling rocks
// belong to InstantiateSparks, which is registered by name in describe and not called from here.
void FinalBossBehavior::ExecuteAttack1() {
    setRunDash(false, false);
    if (anim) anim->setTriggerParam("Attack1");
    playIfIdle(bossAttack1);
    // Taken after the wind-up, so the gap to the next slam counts from the blow itself and not
    // from the decision to make it.
    lastAttack1Time = world().clock().gameTime();
    engine::log::info("The boss slams the ground");
}

// The length of the pause comes from the waits in ActionRoutine; this only makes sure the boss
// stands still.
void FinalBossBehavior::Idle() {
    stopMoving();
}

void FinalBossBehavior::ExecuteAttack2Immediately() {
    if (isActing) return;
    stopMoving();
    isActing = true;
    setRunDash(false, false);
    if (anim) anim->setTriggerParam("Attack2");
    playIfIdle(bossAttack2);
    engine::log::info("The boss strikes at close range");
    // Keeping the handle lets onEnable stop a strike that was cut off, so its late end cannot
    // clear isActing under a newer action.
    actions_.push_back(startRoutine(Attack2Routine()));
}

// Frees the boss after 1 s; a hero still in range is struck again on the next frame that gets that
// far.
engine::Routine FinalBossBehavior::Attack2Routine() {
    co_await engine::waitGame(kAttack2Length);
    isActing = false;
}

void FinalBossBehavior::InstantiateSparks() {
    if (attack1Explosion) {
        const engine::Vec3 at = sparksPosition ? sparksPosition->position() : object().position();
        engine::instantiate(world(), attack1Explosion, at, engine::Quat::identity());
    }
    if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(impulseSource.get());
    // Looked up again here in case the controller was not found in begin().
    if (!playersController) playersController = world().findFirst<PlayersController>(true);
    if (playersController) playersController->LadderFall();
    ThrowRocks();
}

void FinalBossBehavior::ThrowRocks() {
    for (auto& rock : BossRocks)
        if (rock)
            if (auto* behav = rock->get<BossRocksBehav>()) behav->StartFalling();
}

void FinalBossBehavior::collisionBegin(const engine::Collision& collision) {
    // HurtBossObject drops this tag when it reaches the ground, so an object already lying there
    // no longer counts as a hit.
    if (!collision.otherObject || collision.otherObject->tag() != "HurtBoss") return;
    if (!object().activeInTree() || !canHurt) return;
    countHit();
}

void FinalBossBehavior::countHit() {
    // Cleared first, so that several contacts from one falling object count as a single hit.
    canHurt = false;
    canHurtTimer = canHurtMaxTime;
    if (spriteRenderer) {
        // The hit material goes on before the flag is set, because ownMaterial() works on whatever
        // material the renderer holds at that moment.
        if (hitmaterial) spriteRenderer->material = hitmaterial;
        spriteRenderer->ownMaterial()->setFloat("_IsHit", 1);
    }
    // An UnHit still pending from an earlier hit would end this flash too soon.
    cancelCalls("UnHit");
    callLater("UnHit", kUnHitDelay);
    playCutting(bossHit);
    ++hitCount;
    engine::log::info("The boss is hit: " + std::to_string(hitCount) + " of " + std::to_string(maxHitsToDie));
    // The last hit skips stun and blinking: StunRoutine would set the Stun trigger over the death
    // animation.
    if (hitCount >= maxHitsToDie) {
        Die();
        return;
    }
    ApplyStun();
    ApplyBlinking(kHitBlinkDuration, kHitBlinkCount);
}

void FinalBossBehavior::UnHit() {
    if (!spriteRenderer) return;
    // The flag is cleared while the hit material is still in place; after the next line it would
    // go to the default one.
    spriteRenderer->ownMaterial()->setFloat("_IsHit", 0);
    spriteRenderer->material = defaultMaterial;
}

void FinalBossBehavior::ApplyStun() {
    // A stun during a stun is ignored and does not lengthen the first.
    if (isStunned) return;
    startRoutine(StunRoutine());
}

engine::Routine FinalBossBehavior::StunRoutine() {
    isStunned = true;
    // The tag is changed only for the length of the stun. RebootBoss sets "Hurt" itself, because
    // stopping this routine half-way skips the last lines.
    object().setTag("Untagged");
    setRunDash(false, false);
    if (anim) anim->setTriggerParam("Stun");
    stopMoving();
    co_await engine::waitGame(stunDuration);
    isStunned = false;
    object().setTag("Hurt");
}

void FinalBossBehavior::ApplyBlinking(float blinkDuration, int blinkCount) {
    startRoutine(BlinkRoutine(blinkDuration, blinkCount));
}

engine::Routine FinalBossBehavior::BlinkRoutine(float duration, int count) {
    if (!spriteRenderer) {
        engine::log::error("FinalBossBehavior on '" + object().path() + "': no sprite renderer to blink");
        co_return;
    }
    if (count <= 0) co_return;
    // Each blink is one hidden and one visible half: 5 s and 8 blinks give 5 / 16 = 0.3125 s per
    // half. The count check above keeps the divisor from being zero.
    const double interval = duration / (2.0 * count);
    for (int i = 0; i < count; ++i) {
        if (spriteRenderer) spriteRenderer->setEnabled(false);
        co_await engine::waitGame(interval);
        // Each round ends with the sprite shown, so a routine that runs to its end leaves the boss
        // visible.
        if (spriteRenderer) spriteRenderer->setEnabled(true);
        co_await engine::waitGame(interval);
    }
}

void FinalBossBehavior::Die() {
    // From here on frame() returns at once, so the walking flags and the velocity have to be
    // cleared in this method.
    isDead = true;
    if (anim) {
        anim->setBoolParam("Dash", false);
        anim->setBoolParam("Run", false);
        anim->setBoolParam("Die", true);
    }
    playCutting(bossDie);
    stopMoving();
    object().setLayer(engine::Layers::index("Remains"));
    engine::log::info("The boss is dead");
}

void FinalBossBehavior::RebootBoss() {
    isDead = false;
    isStunned = false;
    hitCount = 0;
    object().setTag("Hurt");
    canHurt = true;
    if (anim) anim->setBoolParam("Die", false);
    // A routine stopped half-way would leave the boss acting, stunned or hidden for good.
    isActing = false;
    // Unlike onEnable, this also ends stun and blinking, which is why isStunned, the tag and the
    // sprite's visibility are all set by hand here.
    stopAllRoutines();
    actions_.clear();
    if (spriteRenderer) spriteRenderer->setEnabled(true);
    engine::log::info("The boss is back on its feet");
}

} // namespace game

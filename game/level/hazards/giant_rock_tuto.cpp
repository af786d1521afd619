/*
 * Rolls a scripted rock up to one hard impact. begin() makes it ignore the hero and the listed
 * obstacles; frame() then sets its layer and sounds by speed and scans for crates while it is
 * fast. The first sharp loss of speed calls impact(), which sets off the burst, the panel and the
 * bow, may start the fade that destroys the rock, and schedules the moment when the hero can touch
 * it again.
 */
#include "game/level/hazards/giant_rock_tuto.hpp"

#include <array>
#include <span>

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/crates/crate.hpp"
#include "game/menus/screens/fade_canvas.hpp"

namespace game {
namespace {

// Squared speeds, compared with speedSq(): below 2 the rock is slow, and a drop of more than 25
// since the last fast frame is the impact.
constexpr float kSlow = 2;
constexpr float kImpact = 25;
constexpr int kFastLayer = 6;
constexpr int kSlowLayer = 7;
constexpr float kBurstGravity = 10;
// The hero may touch the rock again this long after its impact.
constexpr double kCollideAgainDelay = 4;
constexpr size_t kScanSlots = 16;

void play(const engine::Ref<engine::SoundSource>& source, const std::shared_ptr<engine::Clip>& clip, bool loop) {
    if (!source) return;
    source->stop();
    source->loop = loop;
    source->clip = clip;
    source->play();
}

} // namespace

void GiantRockTuto::describe(engine::TypeBuilder<GiantRockTuto>& t) {
    using R = GiantRockTuto;
    t.field("detectionRange", &R::detectionRange)
        .field("cratesMasks", &R::cratesMasks)
        .field("layerGround", &R::layerGround)
        .field("explosion", &R::explosion)
        .field("canvasLever", &R::canvasLever)
        .field("bowToInstantiate", &R::bowToInstantiate)
        .field("bowDispenser", &R::bowDispenser)
        .field("rolling", &R::rolling)
        .field("stopping", &R::stopping)
        .field("hit", &R::hit)
        .field("audioSourceHit", &R::audioSourceHit)
        .field("audioSourceOther", &R::audioSourceOther)
        .field("PlayerOne", &R::PlayerOne)
        .field("ignoreCollision", &R::ignoreCollision)
        .field("vanishAfterKill", &R::vanishAfterKill)
        .field("fadeOutTime", &R::fadeOutTime);
    // impact() schedules this method by its name, so the string here and the one given to
    // callLater() must match.
    t.method("CollideWithplayerAgain", &R::CollideWithplayerAgain);
}

// begin() and CollideWithplayerAgain() both get the collider here, so that the pair switched off
// is the pair switched on again. Null when there is no hero or he has no collider.
engine::Collider* GiantRockTuto::heroCollider() const {
    return PlayerOne ? PlayerOne->findInChildren<engine::Collider>(true) : nullptr;
}

void GiantRockTuto::begin() {
    rB = get<engine::Body>();
    spriteRenderer = get<engine::SpriteView>();
    // A hero set in the scene data wins; the search is only for when none was given.
    if (!PlayerOne)
        if (auto body = world().findFirst<PlayerOneScript>()) PlayerOne = &body->object();
    engine::Collider* own = get<engine::Collider>();
    if (!own) return;
    // It rolls past the hero and whatever the tutorial keeps out of its way.
    if (engine::Collider* hero = heroCollider()) engine::physics().ignorePair(*hero, *own);
    if (ignoreCollision)
        for (engine::Collider* c : ignoreCollision->findAllInChildren<engine::Collider>(true))
            engine::physics().ignorePair(*c, *own);
}

void GiantRockTuto::onDisable() {
    // A fade cut short here never reaches its last step, so the rock is not destroyed by it.
    stopAllRoutines();
}

void GiantRockTuto::frame() {
    if (!rB) return;
    const float speedSq = rB->speedSq();
    // Tested before the slow branch, because that branch returns and a rock stopped dead would
    // miss its impact. From speed 6 to 0 the drop is 36, enough to set it off; from 5 to 0 it is
    // exactly 25 and is not.
    if (oldVelocity - speedSq > kImpact && !playingHit) impact();
    if (speedSq < kSlow) {
        object().setLayer(kSlowLayer);
        if (isGrounded && !playingStopping) {
            playingRolling = false;
            playingStopping = true;
            play(audioSourceOther, stopping, false);
        }
        return;
    }
    object().setLayer(kFastLayer);
    if (isGrounded && !playingRolling) {
        playingRolling = true;
        playingStopping = false;
        play(audioSourceOther, rolling, true);
    }
    hazardScan();
    oldVelocity = speedSq;
}

// Runs once, since playingHit is set first and not cleared again here. It needs rB, which frame()
// has checked before calling.
void GiantRockTuto::impact() {
    playingHit = true;
    play(audioSourceHit, hit, false);
    const engine::Vec3 at = object().position();
    if (explosion) engine::instantiate(world(), explosion, engine::Vec3{at.x, at.y - 1, at.z});
    if (vanishAfterKill) startRoutine(fadeAndVanish());
    rB->setGravityScale(kBurstGravity);
    // frame() changes only the layer, so this tag stays for good.
    object().setTag("Untagged");
    if (canvasLever) {
        canvasLever->ShowUI();
        // The bow depends on the panel: without canvasLever none is handed out, even if its
        // template and dispenser are set.
        if (bowToInstantiate && bowDispenser) engine::instantiate(world(), bowToInstantiate, bowDispenser->position());
    }
    // With vanishAfterKill and the default fadeOutTime of 2 the rock is gone before these 4 s are
    // over, so the call matters for a rock that stays.
    callLater("CollideWithplayerAgain", kCollideAgainDelay);
}

void GiantRockTuto::hazardScan() {
    std::array<engine::Collider*, kScanSlots> found{};
    const int n = engine::physics().circleInto(object().position().xy(), detectionRange,
                                               engine::QueryFilter::of(cratesMasks), std::span(found));
    engine::Collider* own = get<engine::Collider>();
    for (int i = 0; i < n; ++i) {
        engine::Collider& other = *found[static_cast<size_t>(i)];
        engine::Object& o = other.object();
        if (&o == &object()) continue;
        if (!o.hasTag("Crate") && !o.hasTag("Coin") && !o.hasTag("Rope") && !o.hasTag("Link")) continue;
        // Without this a crate could stop the rock, and the sudden loss of speed would count as
        // the impact and set off the burst too early.
        if (own) engine::physics().ignorePair(other, *own);
        if (Crate* crate = o.get<Crate>()) crate->Break();
    }
}

// Alpha falls evenly from its starting value: after 1 s of a 2 s fade, half is left. Without a
// sprite the wait is the same, and the rock is still destroyed at the end.
engine::Routine GiantRockTuto::fadeAndVanish() {
    const engine::Color c = spriteRenderer ? spriteRenderer->color : engine::Color::white();
    double elapsed = 0;
    while (elapsed < fadeOutTime) {
        if (spriteRenderer) spriteRenderer->color.a = c.a * static_cast<float>(1 - elapsed / fadeOutTime);
        elapsed += world().clock().frameDt();
        co_await engine::nextFrame();
    }
    if (spriteRenderer) spriteRenderer->color.a = 0;
    world().destroy(&object());
}

void GiantRockTuto::CollideWithplayerAgain() {
    engine::Collider* own = get<engine::Collider>();
    engine::Collider* hero = heroCollider();
    // The final false undoes the ignoring set in begin(). Only the hero's pair is restored; the
    // objects under ignoreCollision stay ignored.
    if (own && hero) engine::physics().ignorePair(*hero, *own, false);
}

void GiantRockTuto::collisionBegin(const engine::Collision& col) {
    // Ground is judged by layer here; the flag only decides when frame() may start the rolling and
    // stopping sounds.
    if (col.other && layerGround.contains(col.other->object().layer())) isGrounded = true;
}

void GiantRockTuto::collisionEnd(const engine::Collision& col) {
    if (col.other && layerGround.contains(col.other->object().layer())) isGrounded = false;
}

} // namespace game

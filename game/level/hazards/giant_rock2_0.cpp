/*
 * Switches a rolling rock between harmful and harmless by its squared speed, changing tag and
 * layer together in frame(). Contacts only keep isGrounded up to date, which gates the rolling and
 * stopping sounds, and break crates; a crate is broken at any speed, through a solid contact or a
 * trigger.
 */
#include "game/level/hazards/giant_rock2_0.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/level/crates/crate.hpp"

namespace game {
namespace {

// Both limits are squared speeds, to match speedSq(): 2 means about 1.41 units per second.
constexpr float kSlow = 2;
constexpr float kImpact = 25;
constexpr int kFastLayer = 6;
constexpr int kSlowLayer = 7;

// Stopping first makes the new clip replace whatever the source was playing. A missing source is
// silently skipped.
void play(const engine::Ref<engine::SoundSource>& source, const std::shared_ptr<engine::Clip>& clip, bool loop) {
    if (!source) return;
    source->stop();
    source->loop = loop;
    source->clip = clip;
    source->play();
}

void breakCrate(engine::Object* other) {
    if (!other) return;
    if (Crate* crate = other->get<Crate>()) crate->Break();
}

} // namespace

void GiantRock2_0::describe(engine::TypeBuilder<GiantRock2_0>& t) {
    using R = GiantRock2_0;
    t.field("audioSourceHit", &R::audioSourceHit)
        .field("audioSourceOther", &R::audioSourceOther)
        .field("rockShadow", &R::rockShadow)
        .field("rolling", &R::rolling)
        .field("stopping", &R::stopping)
        .field("hit", &R::hit);
}

void GiantRock2_0::begin() {
    rB = get<engine::Body>();
    if (rockShadow) shadow = engine::instantiate(world(), rockShadow, object().position());
}

void GiantRock2_0::frame() {
    if (!rB) return;
    if (shadow) shadow->setPosition(object().position());
    const float speedSq = rB->speedSq();
    // Slowing from 6 to 3 gives 36 - 9 = 27, which is over the limit. playingHit is not cleared
    // again here, so only the first such drop is heard.
    if (oldVelocity - speedSq > kImpact && !playingHit) {
        playingHit = true;
        play(audioSourceHit, hit, false);
    }
    if (speedSq < kSlow) {
        if (fast_) engine::log::info("The rock '" + object().name() + "' has slowed down: harmless now");
        fast_ = false;
        object().setTag("Untagged");
        object().setLayer(kSlowLayer);
        // Each sound's flag clears the other's, so a sound starts once per change and not on every
        // frame. In the air neither starts; the change is heard on landing.
        if (isGrounded && !playingStopping) {
            playingRolling = false;
            playingStopping = true;
            play(audioSourceOther, stopping, false);
        }
        return;
    }
    if (!fast_) engine::log::info("The rock '" + object().name() + "' rolls fast: it hurts");
    fast_ = true;
    object().setTag("Hurt");
    object().setLayer(kFastLayer);
    if (isGrounded && !playingRolling) {
        playingRolling = true;
        playingStopping = false;
        play(audioSourceOther, rolling, true);
    }
    // Skipped on slow frames by the return above, so oldVelocity holds the last fast value
    // meanwhile.
    oldVelocity = speedSq;
}

void GiantRock2_0::collisionBegin(const engine::Collision& col) {
    // Ground is known by its tag, not by its layer, so a GiantRock that has slowed down and tagged
    // itself "Ground" counts too.
    if (col.otherObject && col.otherObject->hasTag("Ground")) isGrounded = true;
    breakCrate(col.otherObject);
}

void GiantRock2_0::collisionEnd(const engine::Collision& col) {
    if (col.otherObject && col.otherObject->hasTag("Ground")) isGrounded = false;
}

void GiantRock2_0::triggerBegin(engine::Collider& other) {
    breakCrate(&other.object());
}

} // namespace game

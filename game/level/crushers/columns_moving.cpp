/*
 * Sorts the column's speed into soft, hard or shattering once a frame and lets the next collision
 * act on that stored class. The frame step also lifts the body's constraints when it falls, runs
 * down the sound cooldown and removes the object after a shatter. Because collisionBegin reads the
 * flags and not the body, an impact is judged by the speed last seen in frame.
 */
#include "game/level/crushers/columns_moving.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// Speeds that split the impacts: below kHit soft, up to kBroke hard, above it shattering.
constexpr float kHit = 8;
constexpr float kBroke = 12;
constexpr float kSoftVolume = 0.5f;
constexpr float kCooldown = 1;

} // namespace

void ColumnsMoving::describe(engine::TypeBuilder<ColumnsMoving>& t) {
    using C = ColumnsMoving;
    t.field("soft", &C::soft).field("hit", &C::hit).field("pebbles", &C::pebbles);
}

void ColumnsMoving::begin() {
    audioSource = get<engine::SoundSource>();
    rb = get<engine::Body>();
}

bool ColumnsMoving::sounding() const {
    return audioSource && audioSource->isPlaying();
}

// Sets the clip and volume on the one shared source, so a new sound takes the place of the former;
// callers test sounding() first.
void ColumnsMoving::play(const std::shared_ptr<engine::Clip>& clip, float volume) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->volume = volume;
    audioSource->play();
}

void ColumnsMoving::frame() {
    if (!rb) return;
    // A column held by constraints is let go as soon as it has a downward velocity.
    if (rb->velocity().y < 0) rb->setConstraints(engine::BodyConstraints::None);
    if (audioCooldown > 0) {
        audioCooldown -= static_cast<float>(world().clock().frameDt());
        // canPlay turns true in the first frame that finds the cooldown used up, not in the one
        // that uses it up.
        canPlay = false;
    } else {
        canPlay = true;
    }
    speed = rb->speed();
    // With the limits 8 and 12, a speed of 5 is soft, 10 is hard and 13 shatters.
    if (speed < kHit) {
        softBool = true;
        hitBool = broke = false;
    } else if (speed < kBroke) {
        hitBool = true;
        softBool = broke = false;
    } else if (speed > kBroke) {
        broke = true;
        softBool = hitBool = false;
    }
    // The object outlives its shattering until the source falls silent; with no source, sounding()
    // is false and it goes at the next frame.
    if (canDestroy && !sounding()) world().destroy(&object());
}

void ColumnsMoving::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject || col.otherObject->hasTag("Medibomb")) return;
    const bool hero = col.otherObject->hasTag("PlayerOne");
    if (hero) {
        // Touching the hero never shatters the column: a fast one is put back to soft and makes
        // the soft sound, while a slow one stays silent.
        if (hitBool || broke) {
            softBool = true;
            hitBool = broke = false;
            if (!sounding() && canPlay) {
                play(soft, kSoftVolume);
                audioCooldown = kCooldown;
            }
        }
        return;
    }
    if (softBool) {
        if (!sounding() && canPlay) {
            play(soft, kSoftVolume);
            audioCooldown = kCooldown;
        }
        return;
    }
    if (hitBool) {
        if (!sounding() && canPlay) {
            play(hit, 1);
            audioCooldown = kCooldown;
        }
        return;
    }
    // canDestroy lets this run once, so the pebbles are not made twice. A source still playing
    // holds the shattering back, since the hit clip must be heard before the object goes.
    if (broke && !sounding() && !canDestroy) {
        for (const engine::TemplateRef& pebble : pebbles)
            if (pebble) engine::instantiate(world(), pebble, object().position(), engine::Quat{});
        // Hidden and without its polygon, the column leaves the place to the pebbles while its
        // component lives on to watch the sound.
        if (auto* sprite = get<engine::SpriteView>()) sprite->setEnabled(false);
        if (auto* polygon = get<engine::PolygonCollider>()) polygon->setEnabled(false);
        play(hit, 1);
        canDestroy = true;
    }
}

} // namespace game

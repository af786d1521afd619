/*
 * Switches collisions between the hero and one lava object off while the hero is in the trigger,
 * and on again when he leaves. With watchIfLavaIsHigher set, triggerStay also compares heights and
 * can restore the collisions early. All three trigger handlers go through ignore(), which keeps
 * ignoring_ in step with the physics pairs.
 */
#include "game/level/chases/ignore_lava_while_on_beam.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

namespace {
// Offsets between the hero's and the lava's reference points in map 7.
constexpr float kHeroOffset = 65.0f;
constexpr float kLavaOffset = 74.2f;
} // namespace

void IgnoreLavaWhileOnBeam::describe(engine::TypeBuilder<IgnoreLavaWhileOnBeam>& t) {
    using I = IgnoreLavaWhileOnBeam;
    t.field("lavaToIgnore", &I::lavaToIgnore)
        .field("deathThreshold", &I::deathThreshold)
        .field("watchIfLavaIsHigher", &I::watchIfLavaIsHigher);
}

void IgnoreLavaWhileOnBeam::begin() {
    // A lava object assigned in the data wins; otherwise the parent is taken as the lava.
    if (!lavaToIgnore && object().parent()) lavaToIgnore = object().parent();
}

void IgnoreLavaWhileOnBeam::ignore(engine::Object& hero, bool on) {
    if (!lavaToIgnore) return;
    // Pairs are switched one by one, so every collider of the hero is matched with every collider
    // of the lava.
    for (engine::Collider* mine : hero.findAllInChildren<engine::Collider>(true))
        for (engine::Collider* lava : lavaToIgnore->findAllInChildren<engine::Collider>(true))
            engine::physics().ignorePair(*mine, *lava, on);
    ignoring_ = on ? engine::Ref<engine::Object>(&hero) : engine::Ref<engine::Object>();
}

void IgnoreLavaWhileOnBeam::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    ignore(other.object(), true);
}

void IgnoreLavaWhileOnBeam::triggerStay(engine::Collider& other) {
    if (!watchIfLavaIsHigher || !lavaToIgnore || !other.object().hasTag("PlayerOne")) return;
    // After an early restore ignoring_ is empty, so later stays end here until the hero enters
    // again.
    if (ignoring_ != engine::Ref<engine::Object>(&other.object())) return;
    const float heroY = other.object().position().y;
    const float lavaY = lavaToIgnore->position().y;
    // With the default threshold of 0.5 this holds once the hero is less than 9.7 above the lava's
    // position: at lava height 0, a hero at 9.6 gives 74.1 < 74.2 and loses his protection, while
    // one at 9.8 gives 74.3 and keeps it.
    if (heroY + kHeroOffset - deathThreshold < lavaY + kLavaOffset) {
        engine::log::info("Lava ha sobrepasado el jugador, muerte inminente");
        ignore(other.object(), false);
    }
}

void IgnoreLavaWhileOnBeam::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    engine::log::info("RestoredColliders");
    ignore(other.object(), false);
}

} // namespace game

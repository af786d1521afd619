/*
 * Decides on trigger entry what the lava does to an object. The hero sets lavaDead and, like the
 * platforms, gets only the effect and the sound; the other exempt objects get nothing; the rest
 * are hidden at once and destroyed after burnCooldown. recentlyBurned joins the two halves:
 * triggerBegin adds records, and frame destroys the objects and drops the records, both reading
 * the same game clock.
 */
#include "game/level/hazards/burn_lava_detector.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// Tags the lava never burns.
constexpr std::array<std::string_view, 7> kUnburnable = {
    "PlayerOne", "PlayerStrumper", "FinishBeam", "Platform", "PlatformFall", "Ground", "DoNotDestroyByLava"};

bool unburnable(const engine::Object& o) {
    // Exempt by name, whatever its tag.
    if (o.name() == "CaveDeepGround") return true;
    return std::find(kUnburnable.begin(), kUnburnable.end(), std::string_view(o.tag())) != kUnburnable.end();
}

} // namespace

void BurnLavaDetector::describe(engine::TypeBuilder<BurnLavaDetector>& t) {
    t.field("burnEffect", &BurnLavaDetector::burnEffect);
    t.field("burnCooldown", &BurnLavaDetector::burnCooldown);
}

void BurnLavaDetector::begin() {
    audioSource = object().get<engine::SoundSource>();
    recentlyBurned.clear();
    // Room for 16 records is taken up front, so adding that many during play needs no allocation.
    recentlyBurned.reserve(16);
}

void BurnLavaDetector::triggerBegin(engine::Collider& other) {
    engine::Object& o = other.object();
    const std::string& tag = o.tag();
    if (tag == "PlayerOne") {
        engine::log::info("LavaDead");
        G::lavaDead = true;
    }
    // These return before the IsBurning test and are never recorded, so each entry plays the
    // effect again and frame does not destroy them.
    if (tag == "Platform" || tag == "PlatformFall" || tag == "PlayerOne") {
        Burn(other);
        return;
    }
    // A burning object may enter again before it is destroyed; skipping it keeps its first start
    // time and avoids a second record.
    if (unburnable(o) || IsBurning(other)) return;
    Burn(other);
    // Held as a Ref so that an object destroyed elsewhere in the meantime shows up as empty in
    // frame.
    recentlyBurned.push_back({engine::Ref<engine::Collider>(&other), app().clock().gameTime()});
    if (auto* sprite = o.get<engine::SpriteView>()) sprite->setEnabled(false);
}

void BurnLavaDetector::frame() {
    const double now = app().clock().gameTime();
    // Removal in place keeps the record's storage, so a steady scene allocates nothing here.
    auto keep = recentlyBurned.begin();
    // Records to keep slide down to the keep position: if only A of A, B, C has run out, B and C
    // take the first two places and the erase below cuts the tail.
    for (auto it = recentlyBurned.begin(); it != recentlyBurned.end(); ++it) {
        const bool gone = !it->collider;
        // The comparison is strict: burned at 10 with a cooldown of 2, an object goes on the first
        // frame later than 12.
        if (!gone && !(now > it->since + burnCooldown)) {
            if (keep != it) *keep = std::move(*it);
            ++keep;
            continue;
        }
        if (gone) {
            engine::log::info("Object already destroyed");
            continue;
        }
        world().destroy(&it->collider->object());
    }
    recentlyBurned.erase(keep, recentlyBurned.end());
}

void BurnLavaDetector::Burn(engine::Collider& other) {
    engine::Vec3 at = other.object().position();
    if (burnEffect) engine::instantiate(world(), burnEffect, at, engine::Quat::identity());
    if (audioSource) audioSource->play();
}

// Compares colliders, not objects, so two colliders on one object count separately.
bool BurnLavaDetector::IsBurning(const engine::Collider& other) const {
    for (const Burning& b : recentlyBurned)
        if (b.collider.get() == &other) return true;
    return false;
}

} // namespace game

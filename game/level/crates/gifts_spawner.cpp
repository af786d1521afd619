/*
 * Makes falling gifts on a repeating call and keeps a list of them for the clean-up. A touch
 * starts the calls, and each one picks a random gift and a random point and prepares the new
 * object to fall. While the global reset flag is up, frame cancels the calls and destroys what the
 * list still holds.
 */
#include "game/level/crates/gifts_spawner.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/floating_item.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
constexpr double kRainPeriod = 0.5;
constexpr float kGiftMass = 0.4f;
} // namespace

void GiftsSpawner::describe(engine::TypeBuilder<GiftsSpawner>& t) {
    t.field("gifts", &GiftsSpawner::gifts).field("spawnPoints", &GiftsSpawner::spawnPoints);
    t.method("SpawnGifts", &GiftsSpawner::SpawnGifts);
}

void GiftsSpawner::begin() {
    tmpGifts.clear();
}

void GiftsSpawner::triggerBegin(engine::Collider&) {
    // The first gift is due without delay. No tag is tested, so any collider that enters starts
    // the rain.
    callRepeating("SpawnGifts", 0, kRainPeriod);
}

void GiftsSpawner::SpawnGifts() {
    engine::Random& random = engine::Random::global();
    const engine::TemplateRef& gift = gifts.at(static_cast<size_t>(random.index(static_cast<int>(gifts.size()))));
    const engine::Ref<engine::Object>& point =
        spawnPoints.at(static_cast<size_t>(random.index(static_cast<int>(spawnPoints.size()))));
    engine::Object* made = engine::instantiate(world(), gift, point->position(), engine::Quat::identity());
    if (!made) return;
    // The hover writes the position every frame and would hold the gift in the air against its
    // fall.
    if (auto* hover = made->findInChildren<FloatingItem>(true)) hover->setEnabled(false);
    if (auto* body = made->findInChildren<engine::Body>(true)) {
        // Gravity does not move a kinematic body, so it has to become dynamic before the mass and
        // gravity scale matter.
        if (body->isKinematic()) body->setType(engine::BodyType::Dynamic);
        body->setMass(kGiftMass);
        body->setGravityScale(1);
    }
    tmpGifts.emplace_back(made);
}

void GiftsSpawner::frame() {
    if (!G::ResetTrapsNThings) return;
    try {
        cancelCalls("SpawnGifts");
        for (const engine::Ref<engine::Object>& gift : tmpGifts)
            if (gift) world().destroy(gift.get());
        // Emptied so that further frames with the flag still up find nothing to destroy.
        tmpGifts.clear();
    } catch (const std::exception& e) {
        engine::log::error(std::string("GiftsSpawner: ") + e.what());
    }
}

} // namespace game

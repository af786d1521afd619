/*
 * Repeats SpawnRock by name after the hero's entry, and each call puts a rock at the next spot and
 * remembers it in tmpRocks. While ResetTrapsNThings is set, frame cancels the repeats, destroys
 * the remembered rocks and returns to the first spot.
 */
#include "game/level/crushers/rock_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {
namespace {

// The first rock a second after the hero's entry, then one every 0.7 s.
constexpr double kFirstRock = 1;
constexpr double kRockPeriod = 0.7;

} // namespace

void RockSpawner::describe(engine::TypeBuilder<RockSpawner>& t) {
    t.field("rockPrefab", &RockSpawner::rockPrefab).field("spawnSpots", &RockSpawner::spawnSpots);
    t.method("SpawnRock", &RockSpawner::SpawnRock);
}

void RockSpawner::begin() {
    nextSpawnPoint = 0;
    tmpRocks.clear();
}

void RockSpawner::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    // Each entry adds one more stream; the reset pulse stops them all.
    callRepeating("SpawnRock", kFirstRock, kRockPeriod);
}

void RockSpawner::SpawnRock() {
    if (spawnSpots.empty() || !rockPrefab) {
        engine::log::error("RockSpawner '" + object().name() + "': no rock template or no spawn spots");
        // Cancelling here keeps a badly set up spawner from logging the same error every 0.7 s.
        cancelCalls("SpawnRock");
        return;
    }
    // The index is a public field and the list may have another size by now, so it is brought into
    // range before use.
    if (nextSpawnPoint < 0 || nextSpawnPoint >= static_cast<int>(spawnSpots.size())) nextSpawnPoint = 0;
    const engine::Ref<engine::Object>& spot = spawnSpots[static_cast<size_t>(nextSpawnPoint)];
    // With three spots the order is 0, 1, 2, 0. The step comes before the empty test below, so a
    // missing spot loses its turn and does not block the others.
    nextSpawnPoint = (nextSpawnPoint + 1) % static_cast<int>(spawnSpots.size());
    if (!spot) return;
    engine::Object* rock = engine::instantiate(world(), rockPrefab, spot->position(), engine::Quat{}, &object());
    if (rock) tmpRocks.emplace_back(rock);
}

void RockSpawner::frame() {
    if (!GlobalVarsInGame::ResetTrapsNThings) return;
    cancelCalls("SpawnRock");
    nextSpawnPoint = 0;
    // With no rocks held there is nothing to clear, so a pulse lasting several frames logs one
    // line, not one per frame.
    if (tmpRocks.empty()) return;
    // A rock may already be gone by other means, which leaves its reference empty.
    for (const engine::Ref<engine::Object>& rock : tmpRocks)
        if (rock) world().destroy(rock.get());
    tmpRocks.clear();
    engine::log::info("The rock stream '" + object().name() + "' is cleared");
}

} // namespace game

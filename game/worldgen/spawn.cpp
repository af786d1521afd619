/*
 * Chooses where the hero starts in a given piece and instantiates him there. FirstSpawn gathers
 * the piece's markers and picks one at random; with none, it hands the piece to the
 * first-free-cell component.
 */
#include "game/worldgen/spawn.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"

namespace game {

void Spawn::describe(engine::TypeBuilder<Spawn>& t) {
    t.field("playerOne", &Spawn::playerOne).field("spawns", &Spawn::spawns);
}

void Spawn::FirstSpawn(engine::TileLayer& currentTileMap) {
    // A template set in scene data wins; otherwise it is taken from a GameManager on the same
    // object.
    if (playerOne.empty())
        if (auto* gm = object().get<GameManager>()) playerOne = gm->playerOne;
    // The markers of this piece only: earlier runs' markers are gone with their pieces.
    spawns.clear();
    currentTileMap.object().walk([&](engine::Object& o) {
        // The walk's root is excluded, so a piece that is itself named "Spawn" does not count as a
        // marker.
        if (&o != &currentTileMap.object() && o.name() == kMarkerName) spawns.emplace_back(&o);
    });
    if (spawns.empty()) {
        engine::log::warning("Spawn: the piece '" + currentTileMap.object().name() +
                             "' has no \"Spawn\" marker; the hero starts on its first free ground cell");
        if (auto first = world().findFirst<FirstGroundTileAvailable>())
            first->FristTile(currentTileMap);
        else
            engine::log::error("Spawn: no FirstGroundTileAvailable in the scene; no hero is placed");
        // Returning here keeps the random index below from being asked to choose among zero
        // markers.
        return;
    }
    const auto& at = spawns[static_cast<size_t>(engine::Random::global().index(static_cast<int>(spawns.size())))];
    engine::instantiate(world(), playerOne, at->position(), engine::Quat::identity());
}

} // namespace game

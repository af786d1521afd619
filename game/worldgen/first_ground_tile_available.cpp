/*
 * Turns the tilemap of a piece into a hero spawn. FristTile gets a free cell from startCell,
 * raises it by the recorded height of the first tilemap, converts it to a world position through
 * the ground tilemap, clears the spot and instantiates the hero there.
 */
#include "game/worldgen/first_ground_tile_available.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/ground_cells.hpp"
#include "game/worldgen/ground_controller.hpp"

namespace game {

void FirstGroundTileAvailable::begin() {
    lookUp();
}

void FirstGroundTileAvailable::lookUp() {
    globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    gC = world().findFirst<GroundController>();
    gameManager = world().findFirst<GameManager>();
    // Without a game manager playerOne keeps its former value; FristTile checks it for emptiness
    // before use.
    if (gameManager) playerOne = gameManager->playerOne;
}

engine::Cell FirstGroundTileAvailable::startCell(const engine::TileLayer& piece) {
    // The tiles are kept in the scan order (z, then y, then x): the first is the left-most of the lowest row.
    if (piece.tiles().empty()) return {};
    // With tiles at heights -4 and -3, the climb tests -4, -3 and then -1, which it returns if
    // free.
    return worldgen::climbToFreeCell(piece, piece.tiles().begin()->first);
}

void FirstGroundTileAvailable::FristTile(engine::TileLayer& currentTileMap) {
    // A generation run before this component started still finds what it needs.
    if (!globalVarsInGame || !gameManager) lookUp();
    if (!gC || !gC->TilemapDefGround || !globalVarsInGame) {
        engine::log::error("FirstGroundTileAvailable: no ground controller with a ground tilemap; no hero is placed");
        return;
    }
    tMapdefGround = gC->TilemapDefGround;
    const engine::Cell start = startCell(currentTileMap);
    // trunc cuts toward zero: a minimum of -7.5 gives -7 and a lift of -6, while 7.5 gives 8.
    const int lift = static_cast<int>(std::trunc(globalVarsInGame->firstTilemapyMin)) + 1;
    worldPos = tMapdefGround->cellCorner({start.x, start.y + lift, 0});
    // Stored in the piece's own cells, without the lift.
    globalVarsInGame->firstTileAvailable = {start.x, start.y, start.z};

    // Clearing comes before the hero is created, since a hero already standing there could be
    // caught in the radius.
    worldgen::clearSpot(world(), {worldPos.x + 0.5f, worldPos.y + 0.5f});
    const engine::Vec3 at{worldPos.x + 0.5f, worldPos.y + 0.5f, 0};
    char buf[96];
    std::snprintf(buf, sizeof buf, "World spawn at cell (%d, %d), position (%g, %g)", start.x, start.y, at.x, at.y);
    engine::log::info(buf);
    if (playerOne.empty()) {
        engine::log::error("FirstGroundTileAvailable: the scene manager names no hero template; no hero is placed");
        return;
    }
    engine::instantiate(world(), playerOne, at, engine::Quat::identity());
}

} // namespace game

/*
 * Finds where a piece ends and puts the world exit there. LastTile drives the whole path: exitCell
 * picks a cell from the piece's tiles, the cell is published in the shared run variables, the spot
 * is cleared and the exit template is instantiated. The scene references are found in begin, and
 * LastTile looks them up again if the run variables are still missing.
 */
#include "game/worldgen/last_ground_tile_available.hpp"

#include <cstdio>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/ground_cells.hpp"
#include "game/worldgen/ground_controller.hpp"

namespace game {

void LastGroundTileAvailable::begin() {
    lookUp();
}

void LastGroundTileAvailable::lookUp() {
    globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    if (engine::Object* o = world().findByName(GroundController::kGridGroundName))
        gridGround = o->get<engine::CellGrid>();
    gC = world().findFirst<GroundController>();
}

engine::Cell LastGroundTileAvailable::exitCell(const engine::TileLayer& piece) {
    engine::Cell found{};
    // Starting at 0 with a strict comparison skips columns at or left of 0: tiles at x = -2, 0, 4,
    // 4 give the first cell met at x = 4.
    int right = 0;
    // Scan order: the first tiled cell met in each new right-most column is that column's lowest.
    for (const auto& [cell, tile] : piece.tiles())
        if (cell.x > right) {
            right = cell.x;
            found = cell;
        }
    return worldgen::climbToFreeCell(piece, found);
}

void LastGroundTileAvailable::LastTile(engine::TileLayer& currentTileMap) {
    if (!globalVarsInGame) lookUp();
    currentPos = exitCell(currentTileMap);
    worldPos = currentTileMap.cellCorner(currentPos);
    if (globalVarsInGame) globalVarsInGame->exitTile = {currentPos.x, currentPos.y, currentPos.z};

    // Half a unit on each axis moves from the cell's corner to its middle when cells are one unit
    // wide: corner (12, 3) gives (12.5, 3.5). Clearing comes before the exit is instantiated, so
    // it works on what stood there earlier.
    worldgen::clearSpot(world(), {worldPos.x + 0.5f, worldPos.y + 0.5f});
    const engine::Vec3 at{worldPos.x + 0.5f, worldPos.y + 0.5f, 0};
    char buf[96];
    std::snprintf(buf, sizeof buf, "World exit at cell (%d, %d), position (%g, %g)", currentPos.x, currentPos.y, at.x,
                  at.y);
    engine::log::info(buf);
    auto exit = engine::DataModule::currentResources().load<engine::Template>(kExitResource);
    // By now the exit cell is already stored in the run variables, so a missing template costs
    // only the exit object.
    if (!exit) {
        engine::log::error(std::string("LastGroundTileAvailable: no resource \"") + kExitResource +
                           "\"; no exit is placed");
        return;
    }
    exit->instantiate(world(), at, engine::Quat::identity());
}

} // namespace game

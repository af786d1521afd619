#pragma once
// The ground controller of a generated world: the target tilemaps the pieces are merged into, one tile
// set at a time, and platforms re-created a while after they went.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/cell.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class GroundController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GroundController>& t);

    static constexpr const char* kGridGroundName = "GridGround";
    static constexpr const char* kDefGroundName = "DefGround";
    static constexpr const char* kDefSlopesName = "DefSlopes";
    static constexpr const char* kSlopesName = "Slopes";
    static constexpr const char* kPlatformsFolder = "Prefabs/Platforms";
    static constexpr double kPlatformRespawnDelay = 2;

    // Scene data.
    engine::Ref<engine::TileLayer> TilemapDefGround;
    int startTilesOnMapAt = 0;
    int slopeWidth = 3;
    std::vector<std::vector<engine::Vec3>> listOfVectorsList;

    engine::Ref<engine::CellGrid> gridGround;

    // Copies the tiles of every piece under "GridGround" into "DefGround" (tilemaps named "Slopes" into
    // "DefSlopes"), keeps the pieces' other objects under the grid and removes the pieces.
    void MergeTilemaps();
    void CreateTiles(engine::TileLayer& currentMap, engine::Cell position, const std::string& tile);
    // Re-creates "Prefabs/Platforms/<objectString>" at the place after 2 s of game time.
    void respawnPlatform(engine::Vec3 originPos, const std::string& objectString);

private:
    engine::Routine platformLater(engine::Vec3 originPos, std::string path);
};

} // namespace game

#pragma once
// Places the exit ("Prefabs/Exit") on the last free ground cell of the last piece: above the lowest tile
// of its right-most tiled column.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/cell.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class GlobalVarsInGame;
class GroundController;

class LastGroundTileAvailable : public engine::Component {
public:
    static constexpr const char* kExitResource = "Prefabs/Exit";

    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<engine::CellGrid> gridGround;
    engine::Ref<GroundController> gC;
    engine::Cell currentPos{};
    engine::Vec3 worldPos{};

    void begin() override;
    void LastTile(engine::TileLayer& currentTileMap);

    // The exit's cell in the piece: the lowest tiled cell of the right-most tiled column right of column
    // 0 (else (0, 0, 0)), climbed to a free one.
    static engine::Cell exitCell(const engine::TileLayer& piece);

private:
    void lookUp();
};

} // namespace game

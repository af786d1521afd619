#pragma once
// The builder of a procedural ground row: middle tiles with random gaps, edge tiles at the ends of each
// run, one-cell gaps closed, background decoration, surface water in the gaps and a deep-water row
// beneath, reaching `mapBorder` cells beyond both ends.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/cell.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

class BackGround;
class GroundController;

class CreateGround : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CreateGround>& t);

    engine::Ref<GroundController> gC;
    engine::Ref<BackGround> backGround;
    int startTilesOnMapAt = 0;
    int heightGround = GlobalVarsInGame::heightGrnd;
    std::vector<engine::Cell> tilesPositionList;

    // Scene data.
    engine::Ref<engine::TileLayer> tileMapGrnd;
    engine::Ref<engine::TileLayer> tileMapWater;
    engine::Ref<engine::TileLayer> tileMapDeepWater;
    engine::Ref<engine::TileLayer> tileMapBackgrnd;
    std::vector<std::string> groundTiles;          // [0] left edge, [1] middle, [2] right edge
    std::vector<std::string> serializedWaterTiles; // [0] deep water, [1] water surface
    std::vector<std::string> serializedBackgroundTiles;
    int mapBorder = 20;
    int lDifficulty = 30;

    void Init();
    void MiddleEath(int MapLength);
    void EndEarth();
    void RefillEarth();
    void PourWater(int mapLenght);

private:
    // The tile of the list, or none (logged) when the scene data gives too few.
    const std::string* tileOf(const std::vector<std::string>& tiles, size_t i, const char* list) const;
    void lay(engine::Cell cell, const std::string& tile);
};

} // namespace game

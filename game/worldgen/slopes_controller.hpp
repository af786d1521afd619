#pragma once
// The slope settings of a generated world, beside the ground controller; it holds settings and finds
// its neighbours, and has no behaviour of its own.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class BoxStairs;
class FloatingThings;
class GroundController;
class PopulateEnemies;

class SlopesController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SlopesController>& t);

    // Scene data.
    int slopeHeight = 0;
    int slopeWidth = 0;
    int slopeSections = 0;
    engine::Ref<engine::TileLayer> tileMapSlopes;
    engine::Ref<engine::TileLayer> tileMapGrnd;
    std::vector<std::string> slopeTiles;
    std::vector<std::string> groundTiles;

    engine::Ref<BoxStairs> boxStairs;
    engine::Ref<FloatingThings> fT;
    engine::Ref<GroundController> gC;
    engine::Ref<PopulateEnemies> pEnemies;
    std::vector<std::vector<engine::Vec3>> listOfVectorsList;

    // Finds each missing reference by type.
    void LoadScripts();
    // Copies the cell lists and the slope width from the ground controller.
    void InitVars();
};

} // namespace game

#pragma once
// Places the hero on the first free ground cell of the first piece: above the left-most tile of its
// lowest tiled row.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class GameManager;
class GlobalVarsInGame;
class GroundController;

class FirstGroundTileAvailable : public engine::Component {
public:
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<GroundController> gC;
    engine::Ref<GameManager> gameManager;
    engine::TemplateRef playerOne;
    engine::Ref<engine::TileLayer> tMapdefGround;
    engine::Vec3 worldPos{};

    void begin() override;
    void FristTile(engine::TileLayer& currentTileMap);

    // The start cell's cell in the piece: the first tiled cell, climbed to a free one; (0, 0, 0) without tiles.
    static engine::Cell startCell(const engine::TileLayer& piece);

private:
    void lookUp();
};

} // namespace game

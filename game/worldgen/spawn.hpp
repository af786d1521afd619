#pragma once
// Places the hero at a random "Spawn" marker of a piece, instead of on its first free ground cell.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class Spawn : public engine::Component {
public:
    static constexpr const char* kMarkerName = "Spawn";

    engine::TemplateRef playerOne;
    std::vector<engine::Ref<engine::Object>> spawns;

    static void describe(engine::TypeBuilder<Spawn>& t);

    void FirstSpawn(engine::TileLayer& currentTileMap);
};

} // namespace game

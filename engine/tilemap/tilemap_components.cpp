/*
 * Registers the tilemap components under fixed names, which are separate strings and do not follow
 * a renamed class.
 */
#include "engine/tilemap/tilemap_components.hpp"

#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_collider.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace engine {

void registerTilemapComponents() {
    registerComponent<CellGrid>("CellGrid");
    registerComponent<TileLayer>("TileLayer");
    registerComponent<TileCollider>("TileCollider");
}

} // namespace engine

#pragma once
// Cell helpers the hero and exit placement share: the climb to the first free cell above a tile, and the
// clearing of a spot before something is placed there.
#include "engine/core/vec.hpp"
#include "engine/tilemap/cell.hpp"

namespace engine {
class TileLayer;
class World;
} // namespace engine

namespace game::worldgen {

// From a tiled cell, tests 1, 3, 6, 10 ... cells above it and returns the first free one; a free cell is
// returned as it is.
engine::Cell climbToFreeCell(const engine::TileLayer& layer, engine::Cell from);
// Destroys the object of every collider within radius 1 of the point whose tag is not "Ground".
void clearSpot(engine::World& world, engine::Vec2 centre);

} // namespace game::worldgen

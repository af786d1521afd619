#pragma once
// Occupied cells merged into runs along x, one row at a time: the boxes a tile collider is made of, in a
// fixed order (z, then y, then x).
#include <map>
#include <string>
#include <vector>

#include "engine/tilemap/cell.hpp"

namespace engine {

struct TileRun {
    int x = 0, y = 0, z = 0; // first cell
    int length = 0;          // cells along x
    constexpr bool operator==(const TileRun&) const = default;
};

// Clears out, then appends the runs of the occupied cells.
void mergeTileRows(const std::map<Cell, std::string, CellOrder>& tiles, std::vector<TileRun>& out);

} // namespace engine

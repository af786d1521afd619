/*
 * Builds the runs in a single pass that looks back only at the last one, which works because
 * CellOrder puts x neighbours next to each other.
 */
#include "engine/tilemap/tile_rows.hpp"

namespace engine {

void mergeTileRows(const std::map<Cell, std::string, CellOrder>& tiles, std::vector<TileRun>& out) {
    out.clear();
    for (const auto& [c, tile] : tiles) {
        if (!out.empty()) {
            TileRun& last = out.back();
            // For x 2, 3, 5 in one row, 3 equals 2 + 1 and extends the run to length 2; 5 is not 4
            // and starts another. Tile names play no part.
            if (last.y == c.y && last.z == c.z && last.x + last.length == c.x) {
                ++last.length;
                continue;
            }
        }
        out.push_back({c.x, c.y, c.z, 1});
    }
}

} // namespace engine

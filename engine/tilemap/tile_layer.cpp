/*
 * Stores tile names in a map ordered by cell and converts between cells and world points. Scene
 * data arrives as two parallel lists, which wake() feeds through place() into the map. Changes to
 * the map raise a version number that readers can compare to learn whether their derived data is
 * out of date. Conversions look up the cell size from the grid on each call, so a changed grid
 * size takes effect without touching the tiles.
 */
#include "engine/tilemap/tile_layer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/tilemap/cell_grid.hpp"

namespace engine {

void TileLayer::describe(TypeBuilder<TileLayer>& t) {
    t.field("tileCells", &TileLayer::tileCells_).field("tileNames", &TileLayer::tileNames_);
}

void TileLayer::wake() {
    takeAuthored();
}

void TileLayer::takeAuthored() {
    if (tileCells_.empty() && tileNames_.empty()) return;
    if (tileCells_.size() != tileNames_.size())
        log::error("TileLayer on '" + object().path() + "': " + std::to_string(tileCells_.size()) + " cells but " +
                   std::to_string(tileNames_.size()) + " tile names; the extra entries are ignored");
    const size_t n = std::min(tileCells_.size(), tileNames_.size());
    for (size_t i = 0; i < n; ++i) {
        Vec3 v = tileCells_[i];
        // Rounded because a cast would cut 2.9999 down to 2. A cell listed twice ends up with its
        // later tile.
        place({static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
               static_cast<int>(std::lround(v.z))},
              tileNames_[i]);
    }
    // Authored once: a copy of this layer already holds the tiles.
    tileCells_.clear();
    tileNames_.clear();
}

const std::string& TileLayer::name() const {
    return object().name();
}

CellBox TileLayer::cellBox() const {
    if (tiles_.empty()) return {};
    Cell lo = tiles_.begin()->first, hi = lo;
    // The map's order puts only the lowest and highest z at its ends; x and y need the full walk.
    for (const auto& [c, tile] : tiles_) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    // hi is itself occupied, hence the + 1: x from 2 to 5 is 4 cells.
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

const std::string& TileLayer::tileAt(Cell cell) const {
    // The result is a reference, so the answer for a free cell must outlive the call.
    static const std::string none;
    auto it = tiles_.find(cell);
    return it == tiles_.end() ? none : it->second;
}

void TileLayer::place(Cell cell, const std::string& tile) {
    auto it = tiles_.find(cell);
    if (tile.empty()) {
        if (it == tiles_.end()) return;
        tiles_.erase(it);
    } else if (it != tiles_.end()) {
        // Placing the same tile again, like clearing a free cell, returns before the version rises
        // and so causes no rebuild.
        if (it->second == tile) return;
        it->second = tile;
    } else {
        tiles_.emplace(cell, tile);
    }
    ++version_;
}

void TileLayer::clearAll() {
    if (tiles_.empty()) return;
    tiles_.clear();
    ++version_;
}

CellGrid* TileLayer::grid() const {
    // A grid on the layer's own object wins over one further up.
    if (auto* g = object().get<CellGrid>()) return g;
    return object().parent() ? object().parent()->findInParents<CellGrid>() : nullptr;
}

Vec2 TileLayer::cellSize() const {
    CellGrid* g = grid();
    return g ? g->cellSize : Vec2{1, 1};
}

// The cell's z is not used: cells that differ only in z share one position, on the layer's local
// plane z = 0.
Vec3 TileLayer::cellCorner(Cell cell) const {
    Vec2 s = cellSize();
    return object().transformPoint({static_cast<float>(cell.x) * s.x, static_cast<float>(cell.y) * s.y, 0});
}

Vec3 TileLayer::cellCentre(Cell cell) const {
    Vec2 s = cellSize();
    return object().transformPoint(
        {(static_cast<float>(cell.x) + 0.5f) * s.x, (static_cast<float>(cell.y) + 0.5f) * s.y, 0});
}

Cell TileLayer::cellAt(Vec3 world) const {
    Vec2 s = cellSize();
    Vec3 local = object().inverseTransformPoint(world);
    // floor keeps negative points in the right cell: with cell size 1, local x -0.5 gives -1,
    // while a cast would give 0. z comes back as 0 whatever the point's depth.
    return {static_cast<int>(std::floor(local.x / s.x)), static_cast<int>(std::floor(local.y / s.y)), 0};
}

} // namespace engine

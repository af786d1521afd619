#pragma once
// A layer of tiles on a grid: which tile asset (by name) sits in each cell. Named by its object; cell
// positions go through the layer object's transform with the parent grid's cell size. Scene data lists
// the tiles as parallel lists of cells and tile names.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/tilemap/cell.hpp"

namespace engine {

class CellGrid;

class TileLayer : public Component {
public:
    static void describe(TypeBuilder<TileLayer>& t);
    void wake() override;

    const std::string& name() const;
    // The smallest box around every occupied cell (empty without tiles).
    CellBox cellBox() const;
    bool occupied(Cell cell) const { return tiles_.count(cell) != 0; }
    // The tile's name; empty when the cell is free.
    const std::string& tileAt(Cell cell) const;
    // An empty name clears the cell.
    void place(Cell cell, const std::string& tile);
    void clearAll();
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    // Occupied cells in row order (z, then y, then x) with their tiles.
    const std::map<Cell, std::string, CellOrder>& tiles() const { return tiles_; }
    // Bumped on every change of the tiles.
    uint64_t version() const { return version_; }

    // The lower-left corner of the cell, in world units.
    Vec3 cellCorner(Cell cell) const;
    Vec3 cellCentre(Cell cell) const;
    // The cell holding a world point.
    Cell cellAt(Vec3 world) const;
    Vec2 cellSize() const;
    CellGrid* grid() const;

private:
    void takeAuthored();

    std::vector<Vec3> tileCells_; // data
    std::vector<std::string> tileNames_;
    std::map<Cell, std::string, CellOrder> tiles_;
    uint64_t version_ = 0;
};

} // namespace engine

#pragma once
// The walkable cells birds and flyers find their way through: a width × height grid of square cells from
// a world origin (lower left), with blocked cells listed in scene data, set from code, or scanned from
// colliders on obstacle layers.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/nav/grid_search.hpp"
#include "engine/nav/path.hpp"

namespace engine {

class PathGrid : public Component {
public:
    Vec2 origin{};
    float cellSize = 1;
    int width = 10;
    int height = 10;
    std::vector<Vec2> blockedCells; // data: cell coordinates
    LayerMask obstacleMask{};       // scanned at start when not empty
    float scanFraction = 0.9f;      // of a cell, the box a scan tests

    static void describe(TypeBuilder<PathGrid>& t);
    void wake() override;
    void begin() override;

    bool walkable(int x, int y) const;
    void setWalkable(int x, int y, bool on);
    // Back to the listed blocks, then blocks every cell whose box overlaps a solid collider on the
    // obstacle layers.
    void scan();
    // Blocks cells for which the test holds (centre and size in world units).
    template <class F> void scanWith(F&& blocked) {
        ensureCells();
        const float s = cellSize * scanFraction;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (blocked(cellCentre2(x, y), Vec2{s, s})) cells_[index(x, y)] = 0;
    }

    // The cell holding a world point, or none outside the grid.
    std::optional<std::pair<int, int>> cellAt(Vec3 world) const;
    Vec3 cellCentre(int x, int y) const;
    // Searches now; out.failed when there is no way.
    void findPath(Vec3 from, Vec3 to, Path& out);

private:
    void ensureCells();
    void resetCells() {
        builtWidth_ = -1;
        ensureCells();
    }
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
    Vec2 cellCentre2(int x, int y) const;
    // The walkable cell nearest the point (clamped into the grid), or -1.
    int nearestWalkable(Vec3 world) const;

    std::vector<uint8_t> cells_;
    int builtWidth_ = -1, builtHeight_ = -1;
    GridSearch search_;
    std::vector<int> scratch_;
};

} // namespace engine

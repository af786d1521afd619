/*
 * Keeps one byte per cell in row order, 1 for walkable and 0 for blocked, and answers path queries
 * over it. ensureCells builds that array from the public fields, so setWalkable and findPath call
 * it before they touch cells. A query maps both world points to walkable cells, runs the grid
 * search between them and turns the resulting cell indices back into waypoints.
 */
#include "engine/nav/path_grid.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

void PathGrid::describe(TypeBuilder<PathGrid>& t) {
    t.field("origin", &PathGrid::origin)
        .field("cellSize", &PathGrid::cellSize)
        .field("width", &PathGrid::width)
        .field("height", &PathGrid::height)
        .field("blockedCells", &PathGrid::blockedCells)
        .field("obstacleMask", &PathGrid::obstacleMask)
        .field("scanFraction", &PathGrid::scanFraction);
    t.method("Scan", &PathGrid::scan);
}

void PathGrid::wake() {
    ensureCells();
}

void PathGrid::begin() {
    if (obstacleMask.bits != 0) scan();
}

void PathGrid::ensureCells() {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // Written as a negated test so that NaN is caught too; cellSize <= 0 would let it through.
    if (!(cellSize > 0)) {
        log::error("PathGrid on '" + object().path() + "': cell size must be positive; using 1");
        cellSize = 1;
    }
    // An unchanged size keeps the cells, so edits by setWalkable and scans survive repeated calls.
    // A new size discards them and starts again from blockedCells.
    if (builtWidth_ == width && builtHeight_ == height) return;
    builtWidth_ = width;
    builtHeight_ = height;
    cells_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 1);
    for (Vec2 c : blockedCells) {
        // Rounds rather than truncates, so 2.9999 means cell 3. Entries outside the grid are
        // skipped.
        int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        if (x >= 0 && y >= 0 && x < width && y < height) cells_[index(x, y)] = 0;
    }
}

bool PathGrid::walkable(int x, int y) const {
    if (x < 0 || y < 0 || x >= builtWidth_ || y >= builtHeight_) return false;
    return cells_[index(x, y)] != 0;
}

void PathGrid::setWalkable(int x, int y, bool on) {
    ensureCells();
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    cells_[index(x, y)] = on ? 1 : 0;
}

std::optional<std::pair<int, int>> PathGrid::cellAt(Vec3 world) const {
    float fx = std::floor((world.x - origin.x) / cellSize), fy = std::floor((world.y - origin.y) / cellSize);
    // The range is checked on floats, before the casts, because converting NaN or a huge float to
    // int is undefined. With origin 0 and cell size 2, x = 5 gives column 2, while x = -0.5 floors
    // to -1 and yields none.
    if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(width) && fy < static_cast<float>(height))) return std::nullopt;
    return std::make_pair(static_cast<int>(fx), static_cast<int>(fy));
}

Vec2 PathGrid::cellCentre2(int x, int y) const {
    return {origin.x + (static_cast<float>(x) + 0.5f) * cellSize, origin.y + (static_cast<float>(y) + 0.5f) * cellSize};
}

Vec3 PathGrid::cellCentre(int x, int y) const {
    Vec2 c = cellCentre2(x, y);
    return {c.x, c.y, 0};
}

int PathGrid::nearestWalkable(Vec3 world) const {
    if (width <= 0 || height <= 0) return -1;
    float fx = std::floor((world.x - origin.x) / cellSize), fy = std::floor((world.y - origin.y) / cellSize);
    if (!(fx == fx) || !(fy == fy)) return -1; // NaN
    // Points outside start from the edge: with origin 0, unit cells and width 10, x = 25 becomes
    // column 9.
    const int cx = fx < 0 ? 0 : fx >= static_cast<float>(width) ? width - 1 : static_cast<int>(fx);
    const int cy = fy < 0 ? 0 : fy >= static_cast<float>(height) ? height - 1 : static_cast<int>(fy);
    if (walkable(cx, cy)) return static_cast<int>(index(cx, cy));
    // Rings of growing radius; the closest centre wins, ties to the first in row order.
    const int maxR = width > height ? width : height;
    for (int r = 1; r <= maxR; ++r) {
        int best = -1;
        float bestD = std::numeric_limits<float>::infinity();
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                // Visits just the border of the square, as its inside was tried at smaller radii:
                // 8 cells at r = 1, 16 at r = 2.
                if (std::abs(x - cx) != r && std::abs(y - cy) != r) continue;
                if (!walkable(x, y)) continue;
                float d = (cellCentre2(x, y) - Vec2{world.x, world.y}).sqrLength();
                if (d < bestD) {
                    bestD = d;
                    best = static_cast<int>(index(x, y));
                }
            }
        if (best >= 0) return best;
    }
    return -1;
}

void PathGrid::findPath(Vec3 from, Vec3 to, Path& out) {
    ensureCells();
    out.failed = true;
    out.waypoints.clear();
    const int start = nearestWalkable(from), goal = nearestWalkable(to);
    if (start < 0 || goal < 0) return;
    if (!search_.find(width, height, cells_, start, goal, scratch_)) return;
    out.failed = false;
    out.waypoints.push_back(from);
    // The first and last cells give way to the exact end points: 5 cells become from, 3 centres
    // and to. Writing i + 1 < size avoids unsigned wrap-around on an empty list.
    for (size_t i = 1; i + 1 < scratch_.size(); ++i)
        out.waypoints.push_back(cellCentre(scratch_[i] % width, scratch_[i] / width));
    out.waypoints.push_back(to);
}

} // namespace engine

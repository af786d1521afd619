/*
 * Each search resets the scratch buffers, takes cells from a heap by estimated total cost, and
 * follows parent links back from the goal. A cell reached again more cheaply is pushed a second
 * time instead of being updated inside the heap, and the closed flags discard the outdated entry
 * when it surfaces.
 */
#include "engine/nav/grid_search.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
constexpr double kDiagonal = 1.4142135623730951;

double octile(int ax, int ay, int bx, int by) {
    // Diagonals cover the shorter axis and straight steps the rest: dx 5 and dy 2 give 3 + 2 ×
    // 1.414, about 5.83.
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    int lo = std::min(dx, dy), hi = std::max(dx, dy);
    return (hi - lo) + kDiagonal * lo;
}

struct Step {
    int dx, dy;
};
// Straight steps first, then diagonals, counter-clockwise from east.
constexpr Step kSteps[8] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
} // namespace

// Heap order: true when a should come out after b.
bool GridSearch::after(const Node& a, const Node& b) {
    // The standard heap functions keep the greatest element in front, so comparing with > brings
    // out the smallest f.
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.seq > b.seq;
}

bool GridSearch::find(int width, int height, const std::vector<uint8_t>& walkable, int start, int goal,
                      std::vector<int>& path) {
    path.clear();
    lastCost_ = 0;
    const int n = width * height;
    if (width <= 0 || height <= 0 || static_cast<int>(walkable.size()) < n || start < 0 || start >= n || goal < 0 ||
        goal >= n || !walkable[static_cast<size_t>(start)] || !walkable[static_cast<size_t>(goal)])
        return false;
    const size_t sz = static_cast<size_t>(n);
    g_.assign(sz, std::numeric_limits<double>::infinity());
    parent_.assign(sz, -1);
    closed_.assign(sz, 0);
    open_.clear();
    seq_ = 0;
    const int gx = goal % width, gy = goal / width;
    auto push = [&](int cell, double g) {
        double h = octile(cell % width, cell / width, gx, gy);
        open_.push_back({g + h, h, seq_++, cell});
        std::push_heap(open_.begin(), open_.end(), after);
    };
    auto free = [&](int x, int y) {
        // Bounds come first: x = -1 would otherwise index the last cell of the row before.
        return x >= 0 && y >= 0 && x < width && y < height && walkable[static_cast<size_t>(y * width + x)];
    };
    g_[static_cast<size_t>(start)] = 0;
    push(start, 0);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), after);
        Node cur = open_.back();
        open_.pop_back();
        const size_t ci = static_cast<size_t>(cur.cell);
        if (closed_[ci]) continue;
        closed_[ci] = 1;
        // Stops when the goal is taken out, not when it is first reached, since a cheaper route
        // may still be waiting in the heap.
        if (cur.cell == goal) break;
        const int x = cur.cell % width, y = cur.cell / width;
        for (const Step& s : kSteps) {
            const int nx = x + s.dx, ny = y + s.dy;
            if (!free(nx, ny)) continue;
            const bool diagonal = s.dx != 0 && s.dy != 0;
            if (diagonal && (!free(x + s.dx, y) || !free(x, y + s.dy))) continue;
            const int next = ny * width + nx;
            const size_t ni = static_cast<size_t>(next);
            if (closed_[ni]) continue;
            const double g = g_[ci] + (diagonal ? kDiagonal : 1.0);
            if (g < g_[ni]) {
                g_[ni] = g;
                parent_[ni] = cur.cell;
                push(next, g);
            }
        }
    }
    if (!closed_[static_cast<size_t>(goal)]) return false;
    // The start keeps parent -1, which ends the walk; when start and goal are the same cell, the
    // path is that one cell at cost 0.
    for (int c = goal; c != -1; c = parent_[static_cast<size_t>(c)])
        path.push_back(c);
    std::reverse(path.begin(), path.end());
    lastCost_ = g_[static_cast<size_t>(goal)];
    return true;
}

} // namespace engine

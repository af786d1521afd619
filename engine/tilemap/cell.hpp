#pragma once
// Integer cell coordinates of a grid, and boxes of them walked x fastest, then y, then z.
#include <vector>

namespace engine {

struct Cell {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Cell&) const = default;
};

// Row order: z, then y, then x.
struct CellOrder {
    constexpr bool operator()(const Cell& a, const Cell& b) const {
        if (a.z != b.z) return a.z < b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    }
};

struct CellBox {
    Cell min;  // inclusive
    Cell size; // cells along each axis; zero somewhere for an empty box

    Cell max() const { return {min.x + size.x, min.y + size.y, min.z + size.z}; } // exclusive
    bool empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    bool contains(Cell c) const {
        Cell m = max();
        return c.x >= min.x && c.x < m.x && c.y >= min.y && c.y < m.y && c.z >= min.z && c.z < m.z;
    }
    template <class F> void forEach(F&& f) const {
        if (empty()) return;
        Cell m = max();
        for (int z = min.z; z < m.z; ++z)
            for (int y = min.y; y < m.y; ++y)
                for (int x = min.x; x < m.x; ++x)
                    f(Cell{x, y, z});
    }
    std::vector<Cell> cells() const {
        std::vector<Cell> out;
        forEach([&](Cell c) { out.push_back(c); });
        return out;
    }
};

} // namespace engine

#pragma once
// An axis-aligned rectangle in world units: renderer bounds, camera views and fence shapes.
#include <span>

#include "engine/core/vec.hpp"

namespace engine {

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    // The smallest rectangle holding every point; a zero rectangle at the origin for none.
    static Rect bounding(std::span<const Vec2> points);

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    // Edges touching count, so a zero-size rectangle on a view edge is in the view.
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    void include(Vec2 p);
};

} // namespace engine

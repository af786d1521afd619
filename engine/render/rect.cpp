/*
 * Grows rectangles around points; bounding() starts from the first point so that the origin is not
 * drawn in.
 */
#include "engine/render/rect.hpp"

#include <algorithm>

namespace engine {

Rect Rect::bounding(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect r{points[0], points[0]};
    for (Vec2 p : points.subspan(1))
        r.include(p);
    return r;
}

void Rect::include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

} // namespace engine

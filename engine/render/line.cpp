/*
 * Edits a line's points by checked index and works out the box around them for the visibility
 * test.
 */
#include "engine/render/line.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

void Line::describe(TypeBuilder<Line>& t) {
    t.inherit<Renderer>();
    t.field("useWorldSpace", &Line::useWorldSpace);
    t.field("loop", &Line::loop);
    t.field("startWidth", &Line::startWidth);
    t.field("endWidth", &Line::endWidth);
    t.field("startColor", &Line::startColor);
    t.field("endColor", &Line::endColor);
    t.field("points", &Line::points);
}

void Line::setPositionCount(int count) {
    // A negative count is taken as 0; cast directly to size_t, -1 would become a huge size.
    points.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

Vec3 Line::position(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : Vec3{};
}

void Line::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        log::error("Line on '" + object().path() + "': no point " + std::to_string(index));
        return;
    }
    points[static_cast<size_t>(index)] = p;
}

Rect Line::bounds() const {
    if (points.empty()) return transformedBounds({}, {});
    // The first point replaces this zero rectangle, or the origin would always be inside the box.
    // World points (2, 3) and (5, 1) give min (2, 1) and max (5, 3).
    Rect r{};
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = useWorldSpace ? points[i].xy() : object().transformPoint(points[i]).xy();
        if (i == 0)
            r = {p, p};
        else
            r.include(p);
    }
    return r;
}

} // namespace engine

/*
 * Holds a spline's points in the object's local space and computes world bounds from them,
 * transforming each point anew on every call.
 */
#include "engine/render/shape_view.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

void ShapeView::describe(TypeBuilder<ShapeView>& t) {
    t.inherit<Renderer>();
    t.field("color", &ShapeView::color);
    t.field("points", &ShapeView::points);
}

Vec2 ShapeView::point(int index) const {
    return index >= 0 && index < pointCount() ? points[static_cast<size_t>(index)] : Vec2{};
}

void ShapeView::setPoint(int index, Vec2 position) {
    // Setting never grows the list; an index equal to pointCount() is already refused and logged.
    if (index < 0 || index >= pointCount()) {
        log::error("ShapeView on '" + object().path() + "': no spline point " + std::to_string(index));
        return;
    }
    points[static_cast<size_t>(index)] = position;
}

Rect ShapeView::bounds() const {
    if (points.empty()) return transformedBounds({}, {});
    Rect world{};
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = object().transformPoint(Vec3{points[i]}).xy();
        // The first point seeds the rectangle; including it into the zero rectangle would stretch
        // the bounds to the world origin.
        if (i == 0)
            world = {p, p};
        else
            world.include(p);
    }
    return world;
}

} // namespace engine

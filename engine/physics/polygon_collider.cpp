/*
 * Checks and stores a polygon's outline and hands it out as one shape with the collider's offset
 * added.
 */
#include "engine/physics/polygon_collider.hpp"

#include <algorithm>

namespace engine {

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    // The points are checked before anything is stored, so one unusable point leaves the old
    // outline whole.
    for (Vec2 p : points)
        if (!usableGeometry("setPoints", {p.x, p.y})) return;
    if (std::equal(points.begin(), points.end(), points_.begin(), points_.end(), same)) return;
    points_ = std::move(points);
    geometryChanged();
}

void PolygonCollider::setWorldPoints(const std::vector<Vec2>& world) {
    std::vector<Vec2> local;
    local.reserve(world.size());
    // shapes() adds the offset again, so it is taken off here: local (3, 1) with offset (1, 0) is
    // stored as (2, 1).
    for (Vec2 p : world)
        local.push_back(toLocal(p) - offset_);
    setPoints(std::move(local));
}

void PolygonCollider::shapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points.reserve(points_.size());
    for (Vec2 p : points_)
        s.points.push_back(p + offset_);
    out.push_back(std::move(s));
}

void PolygonCollider::describe(TypeBuilder<PolygonCollider>& t) {
    describeCommon(t);
    t.field("points", &PolygonCollider::points_).limit(maxExtent);
}

} // namespace engine

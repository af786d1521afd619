/*
 * Keeps the chain's points without the collider's offset and adds the offset only when the shape
 * is asked for.
 */
#include "engine/physics/edge_collider.hpp"

#include <algorithm>

namespace engine {

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    // One unusable point rejects the whole list, and the old points stay.
    for (Vec2 p : points)
        if (!usableGeometry("setPoints", {p.x, p.y})) return;
    if (std::equal(points.begin(), points.end(), points_.begin(), points_.end(), same)) return;
    points_ = std::move(points);
    geometryChanged();
}

void EdgeCollider::setWorldPoints(const std::vector<Vec2>& world) {
    std::vector<Vec2> local;
    local.reserve(world.size());
    // The offset comes off here because shapes adds it back: with offset (1,0), local (3,0) is
    // stored as (2,0).
    for (Vec2 p : world)
        local.push_back(toLocal(p) - offset_);
    setPoints(std::move(local));
}

void EdgeCollider::shapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Edges;
    s.points.reserve(points_.size());
    for (Vec2 p : points_)
        s.points.push_back(p + offset_);
    out.push_back(std::move(s));
}

void EdgeCollider::describe(TypeBuilder<EdgeCollider>& t) {
    describeCommon(t);
    t.field("points", &EdgeCollider::points_).limit(maxExtent);
}

} // namespace engine

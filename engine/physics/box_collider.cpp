/*
 * Hands a rectangle to the physics side as one four-corner polygon, and reports a geometry change
 * only when a setter really alters a usable value.
 */
#include "engine/physics/box_collider.hpp"

#include <algorithm>

namespace engine {

void BoxCollider::setSize(Vec2 size) {
    if (same(size, size_) || !usableGeometry("setSize", {size.x, size.y})) return;
    size_ = size;
    geometryChanged();
}

void BoxCollider::setEdgeRadius(float r) {
    // Compares the clamped radius, so -1 on a radius of 0 counts as no change.
    if (!usableGeometry("setEdgeRadius", {r}) || std::max(0.0f, r) == edgeRadius_) return;
    edgeRadius_ = std::max(0.0f, r);
    geometryChanged();
}

void BoxCollider::shapes(std::vector<ColliderShape>& out) const {
    // The radius widens both half extents: size 2 by 1 with radius 0.1 gives 1.1 and 0.6.
    Vec2 h{size_.x * 0.5f + edgeRadius_, size_.y * 0.5f + edgeRadius_};
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points = {offset_ + Vec2{-h.x, -h.y}, offset_ + Vec2{h.x, -h.y}, offset_ + Vec2{h.x, h.y},
                offset_ + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider::size_).limit(maxExtent);
    t.field("edgeRadius", &BoxCollider::edgeRadius_).limit(maxExtent);
}

} // namespace engine

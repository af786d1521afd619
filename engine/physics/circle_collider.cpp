/*
 * Describes a disc to the simulation as a single circle piece and asks for a rebuild only when the
 * stored radius really changes.
 */
#include "engine/physics/circle_collider.hpp"

#include <algorithm>

namespace engine {

void CircleCollider::setRadius(float r) {
    // The clamped value is what gets compared, so passing -3 when the radius is already 0 changes
    // nothing.
    if (!usableGeometry("setRadius", {r}) || std::max(0.0f, r) == radius_) return;
    radius_ = std::max(0.0f, r);
    geometryChanged();
}

void CircleCollider::shapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.centre = offset_;
    s.radius = radius_;
    out.push_back(std::move(s));
}

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    describeCommon(t);
    t.field("radius", &CircleCollider::radius_).limit(maxExtent);
}

} // namespace engine

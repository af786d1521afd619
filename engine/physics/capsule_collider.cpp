/*
 * Turns a box size and a direction into the pieces the simulation works on: two end circles and
 * the rectangle between them, all shifted by the offset. The setters drop unchanged or unusable
 * values before they ask for a rebuild, and shapes derives the pieces afresh from the current size
 * and direction.
 */
#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::string> enumNames(CapsuleDirection) {
    return {"Vertical", "Horizontal"};
}

void CapsuleCollider::setSize(Vec2 size) {
    if (same(size, size_) || !usableGeometry("setSize", {size.x, size.y})) return;
    size_ = size;
    geometryChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection d) {
    if (d == direction_) return;
    direction_ = d;
    geometryChanged();
}

void CapsuleCollider::shapes(std::vector<ColliderShape>& out) const {
    bool vertical = direction_ == CapsuleDirection::Vertical;
    float w = std::abs(size_.x), h = std::abs(size_.y);
    float across = vertical ? w : h;
    float along = vertical ? h : w;
    float r = across * 0.5f;
    // The default 0.5 by 1 vertical size gives r = 0.25 and half = 0.25, so the circles sit 0.25
    // above and below the offset. When the size is shorter along the axis than across it, half
    // clamps to 0 and one circle remains.
    float half = std::max(0.0f, along * 0.5f - r); // centre to each end circle
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    ColliderShape c1;
    c1.kind = ColliderShape::Kind::Circle;
    c1.radius = r;
    c1.centre = offset_ + axis * half;
    out.push_back(c1);
    if (half <= 1e-4f) return;
    ColliderShape c2 = c1;
    c2.centre = offset_ - axis * half;
    out.push_back(std::move(c2));
    ColliderShape box;
    box.kind = ColliderShape::Kind::Polygon;
    box.points = {offset_ - axis * half - side * r, offset_ - axis * half + side * r, offset_ + axis * half + side * r,
                  offset_ + axis * half - side * r};
    out.push_back(std::move(box));
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describeCommon(t);
    t.field("size", &CapsuleCollider::size_).limit(maxExtent);
    t.field("direction", &CapsuleCollider::direction_);
}

} // namespace engine

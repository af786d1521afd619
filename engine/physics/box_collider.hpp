#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// A rectangle of `size` around the offset, turned with its object.
class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    // Rounded corners grow the box outward.
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeBuilder<BoxCollider>& t);

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

} // namespace engine

#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// A closed outline of points in the object's own coordinates; concave outlines and outlines of more
// than 8 points are split into convex pieces.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // Points given in world coordinates.
    void setWorldPoints(const std::vector<Vec2>& world);

    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeBuilder<PolygonCollider>& t);

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine

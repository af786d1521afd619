#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// An open chain of two-sided segments through `points` (the object's own coordinates).
class EdgeCollider : public Collider {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void setWorldPoints(const std::vector<Vec2>& world);

    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeBuilder<EdgeCollider>& t);

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace engine

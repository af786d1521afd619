#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// A disc of `radius` at the offset; the object's larger scale axis scales it.
class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeBuilder<CircleCollider>& t);

private:
    float radius_ = 0.5f;
};

} // namespace engine

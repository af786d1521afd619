#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };
std::vector<std::string> enumNames(CapsuleDirection);

// A stadium inside the box `size`: two end circles joined by a box (one circle when the box is square).
class CapsuleCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection d);

    void shapes(std::vector<ColliderShape>& out) const override;
    static void describe(TypeBuilder<CapsuleCollider>& t);

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

} // namespace engine

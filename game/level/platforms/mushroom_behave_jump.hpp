#pragma once
// A bounce mushroom: it throws an airborne hero straight up, at most three times before he touches
// ground; after the third bounce it lets him through until the count is back below three.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class CapsuleCollider;
class StateAnimator;
} // namespace engine

namespace game {

class MushroomBehaveJump : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MushroomBehaveJump>& t);

    // Bounces in a row before the mushrooms give way.
    static constexpr int kMaxBounces = 3;

    engine::Ref<engine::StateAnimator> animator;
    float ForceMulti = 10;
    engine::Ref<engine::Body> col_rb;
    bool playerInTheMiddle = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    // The solid part, the one the hero bounces on.
    engine::CapsuleCollider* solid() const;
};

} // namespace game

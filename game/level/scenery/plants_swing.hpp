#pragma once
// A plant that swings when the hero leaves it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class PlantsSwing : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlantsSwing>&) {}

    engine::Ref<engine::StateAnimator> animator;

    void begin() override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game

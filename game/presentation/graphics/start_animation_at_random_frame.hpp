#pragma once
// Looping animations that start at a random point, so that copies side by side do not move in step.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
} // namespace engine

namespace game {

class StartAnimationAtRandomFrame : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StartAnimationAtRandomFrame>& t);

    engine::Ref<engine::StateAnimator> animator;

    void onEnable() override;
    void frame() override;

private:
    bool startNow();
    bool pending_ = false;
};

} // namespace game

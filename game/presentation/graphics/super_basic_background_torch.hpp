#pragma once
// A torch of the far scenery that only burns: lit at start when its flag says so.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
} // namespace engine

namespace game {

class SuperBasicBackgroundTorch : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SuperBasicBackgroundTorch>& t);

    bool isOn = false;
    engine::Ref<engine::StateAnimator> animator;

    void begin() override;
};

} // namespace game

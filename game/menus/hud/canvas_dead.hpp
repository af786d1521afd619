#pragma once
// The death screen: a while after it shows, its animation moves on to the exit (which reloads the map or
// ends the game).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class CanvasDead : public engine::Component {
public:
    // Seconds of game time before the exit.
    float exitTime = 3;
    engine::Ref<engine::StateAnimator> animator;

    static void describe(engine::TypeBuilder<CanvasDead>& t);

    void onEnable() override;
    void CallExit();
};

} // namespace game

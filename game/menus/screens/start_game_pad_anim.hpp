#pragma once
// Hook on a state of the logo sequence: leaving it starts the gamepad recommendation.
#include "engine/anim/state_hook.hpp"

namespace game {

class StartGamePadAnim : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

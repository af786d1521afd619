#pragma once
// Hook on the pause box's opening state: when the box has opened, its panels are shown.
#include "engine/anim/state_hook.hpp"

namespace game {

class StartStatePause : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

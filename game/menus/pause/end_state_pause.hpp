#pragma once
// Hook on the pause box's closing state: when the box has closed, it shrinks away, and the main menu
// comes back unless a control-settings canvas is still open.
#include "engine/anim/state_hook.hpp"

namespace game {

class EndStatePause : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

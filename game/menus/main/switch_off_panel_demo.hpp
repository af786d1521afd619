#pragma once
// Hook on the end-of-demo panel's state: leaving it fades the music out, asks for it again a moment later
// and hides the panel.
#include "engine/anim/state_hook.hpp"

namespace game {

class SwitchOffPanelDemo : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

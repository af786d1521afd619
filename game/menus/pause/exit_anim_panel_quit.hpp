#pragma once
// Hook on the quit panel's exit animation: once it has played, the panel is hidden.
#include "engine/anim/state_hook.hpp"

namespace game {

class exitAnimPanelQuit : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

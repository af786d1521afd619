#pragma once
// Hook on the pop-up box's closing state: the box sounds as it closes, and when it has closed game time
// runs again and the box goes away.
#include "engine/anim/state_hook.hpp"

namespace game {

class PopUpCloseTimeScale : public engine::StateHook {
public:
    void enter(engine::StateContext& ctx) override;
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

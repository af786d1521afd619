#pragma once
// Hook on the pause box's opening state: the box grows to its full size as it opens (closing shrinks it
// to nothing, and a box of no size takes no clicks).
#include "engine/anim/state_hook.hpp"

namespace game {

class PauseBoxOpenScale : public engine::StateHook {
public:
    void enter(engine::StateContext& ctx) override;
};

} // namespace game

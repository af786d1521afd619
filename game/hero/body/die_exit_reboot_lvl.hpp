#pragma once
// Hook on the death screen's closing state: with no life left, easy mode restarts the map and the other
// mode ends the game.
#include "engine/anim/state_hook.hpp"

namespace game {

class DieExitRebootLvl : public engine::StateHook {
public:
    void enter(engine::StateContext& ctx) override;
};

} // namespace game

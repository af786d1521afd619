#pragma once
// Hook on the intro door's breaking state: leaving it lays the ruins.
#include "engine/anim/state_hook.hpp"

namespace game {

class IntroDooranimationBehave : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

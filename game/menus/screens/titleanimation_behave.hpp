#pragma once
// Hook on a title card's last state: leaving it destroys the card.
#include "engine/anim/state_hook.hpp"

namespace game {

class titleanimationBehave : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

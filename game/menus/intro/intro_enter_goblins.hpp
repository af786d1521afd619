#pragma once
// Hook on the goblins' entrance state: leaving it stops them walking.
#include "engine/anim/state_hook.hpp"

namespace game {

class IntroEnterGoblins : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

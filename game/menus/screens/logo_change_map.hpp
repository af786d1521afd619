#pragma once
// Hook on the logo's fade-out state: leaving it hands over to the main menu.
#include "engine/anim/state_hook.hpp"

namespace game {

class LogoChangeMap : public engine::StateHook {
public:
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

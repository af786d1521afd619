#pragma once
// Hook on the main-menu canvas's pressed state: leaving it finds the scene's menu.
#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MenuController;

class CanvasMainBehPressed : public engine::StateHook {
public:
    engine::Ref<MenuController> mCont;
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

#pragma once
// Hook on a main-menu button's state: leaving it finds the scene's menu.
#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MenuController;

class MainMBtnsBehav : public engine::StateHook {
public:
    engine::Ref<MenuController> mCont;
    void exit(engine::StateContext& ctx) override;
};

} // namespace game

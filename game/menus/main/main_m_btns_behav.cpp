/*
 * Searches the world again at each exit from the hooked state, so mCont stays empty until the
 * first one.
 */
#include "game/menus/main/main_m_btns_behav.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/main/menu_controller.hpp"

namespace game {

void MainMBtnsBehav::exit(engine::StateContext& ctx) {
    mCont = ctx.object.world().findFirst<MenuController>();
}

} // namespace game

/*
 * On leaving the state, stores the first MenuController found in the world in mCont.
 */
#include "game/menus/main/canvas_main_beh_pressed.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/main/menu_controller.hpp"

namespace game {

void CanvasMainBehPressed::exit(engine::StateContext& ctx) {
    mCont = ctx.object.world().findFirst<MenuController>();
}

} // namespace game

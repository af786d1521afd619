/*
 * Leaving the state looks up the scene's SettingsController and deactivates its panelQuit; without
 * a controller or panel nothing happens.
 */
#include "game/menus/pause/exit_anim_panel_quit.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/pause/settings_controller.hpp"

namespace game {

void exitAnimPanelQuit::exit(engine::StateContext& ctx) {
    auto settings = ctx.object.world().findFirst<SettingsController>(true);
    if (settings && settings->panelQuit) settings->panelQuit->setOwnActive(false);
}

} // namespace game

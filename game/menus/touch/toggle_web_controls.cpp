/*
 * Keeps the shared flag G::webGLControls in step with a toggle in the settings. At begin it either
 * hides the switch or sets the flag and the toggle to on; from then on each call of the bound
 * method flips the flag and passes the change to the hero's input and the key labels.
 */
#include "game/menus/touch/toggle_web_controls.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/toggle.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/touch/change_txt_on_btn_on_web.hpp"

namespace game {

using G = GlobalVarsInGame;

void ToggleWebControls::describe(engine::TypeBuilder<ToggleWebControls>& t) {
    t.method("ToggleBrowserControls", &ToggleWebControls::ToggleBrowserControls);
}

void ToggleWebControls::begin() {
    playersController = world().findFirst<PlayersController>();
    changeTXTonBtnOnWeb = world().findFirst<ChangeTXTonBtnOnWeb>(true);
    if (app().platform().kind != engine::PlatformKind::Browser) {
        // The parent is switched off, taking everything beneath it along, and the early return
        // leaves the flag untouched.
        if (engine::Object* parent = object().parent()) parent->setOwnActive(false);
        return;
    }
    // On without firing the switch: the browser layout is the start state, not a flip.
    if (auto* toggle = get<engine::Toggle>()) toggle->setSilently(true);
    G::webGLControls = true;
}

void ToggleWebControls::ToggleBrowserControls() {
    G::webGLControls = !G::webGLControls;
    // While a menu is open the in-game input is left alone; only the flag and the labels change.
    if (!G::inMenus && playersController) playersController->EnableInGameInput();
    if (changeTXTonBtnOnWeb) changeTXTonBtnOnWeb->changed = false;
}

} // namespace game

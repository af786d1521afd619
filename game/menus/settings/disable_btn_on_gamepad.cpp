/*
 * Chooses a label key from the input flags on each enable. Having a key is also what locks the
 * button, so it stays usable when neither flag is set.
 */
#include "game/menus/settings/disable_btn_on_gamepad.hpp"

#include "engine/ui/button.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

using G = GlobalVarsInGame;

void DisableBtnOnGamepad::describe(engine::TypeBuilder<DisableBtnOnGamepad>& t) {
    t.field("btnUi", &DisableBtnOnGamepad::btnUi);
}

void DisableBtnOnGamepad::onEnable() {
    if (!btnUi) return;
    const char* key = nullptr;
    // The gamepad is tested first and names the label when both flags are set.
    if (G::gamepadUsed)
        key = "S_UI_Gamepad";
    else if (G::keyboardUsed)
        key = "S_UI_Keyboard";
    btnUi->interactive = key == nullptr;
    if (!key) return;
    // The label shows the key when it next fetches its text.
    if (Translate* label = btnUi->object().findInChildren<Translate>(true)) label->msgParam = key;
}

} // namespace game

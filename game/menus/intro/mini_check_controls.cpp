/*
 * Chooses a text key from the input-device flags and stores it in the Translate on the same
 * object, once, at the start.
 */
#include "game/menus/intro/mini_check_controls.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

using G = GlobalVarsInGame;

// The order decides when several flags are set: a gamepad wins over a keyboard, and touch is the
// fallback when neither is flagged.
std::string MiniCheckControls::PromptKey() {
    if (G::gamepadUsed) return "Intro_PressStart";
    if (G::keyboardUsed && G::webGLControls) return "Intro_PressCaps";
    if (G::keyboardUsed) return "Intro_PressEsc";
    return "Intro_PressTouch";
}

void MiniCheckControls::begin() {
    auto* text = get<Translate>();
    if (!text) {
        engine::log::error("MiniCheckControls: no Translate on '" + object().name() + "'");
        return;
    }
    text->msgParam = PromptKey();
}

} // namespace game

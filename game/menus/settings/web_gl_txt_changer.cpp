/*
 * Chooses one of four translation keys when the component begins and has the Translate on the same
 * object fetch its text. Later changes of input are not followed.
 */
#include "game/menus/settings/web_gl_txt_changer.hpp"

#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

using G = GlobalVarsInGame;

void WebGLTXTChanger::describe(engine::TypeBuilder<WebGLTXTChanger>& t) {
    using W = WebGLTXTChanger;
    t.field("touchTxtParam", &W::touchTxtParam)
        .field("gamePadTxtParam", &W::gamePadTxtParam)
        .field("webGLTxtParam", &W::webGLTxtParam)
        .field("noWebGLTxtParam", &W::noWebGLTxtParam);
}

void WebGLTXTChanger::begin() {
    translate = get<Translate>();
    if (!translate) return;
    // The order decides when several flags are set: a gamepad used in a browser shows the gamepad
    // text, and touch outranks both.
    if (G::touchControlsUsed)
        translate->msgParam = touchTxtParam;
    else if (G::gamepadUsed)
        translate->msgParam = gamePadTxtParam;
    else if (G::webGLControls)
        translate->msgParam = webGLTxtParam;
    else
        translate->msgParam = noWebGLTxtParam;
    translate->GetTxt();
}

} // namespace game

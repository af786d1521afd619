/*
 * Writes the three labels on the first frame and then stays idle; clearing the changed flag makes
 * the next frame write them again.
 */
#include "game/menus/touch/change_txt_on_btn_on_web.hpp"

#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void ChangeTXTonBtnOnWeb::describe(engine::TypeBuilder<ChangeTXTonBtnOnWeb>& t) {
    t.field("BtnRun", &ChangeTXTonBtnOnWeb::BtnRun)
        .field("BtnHit", &ChangeTXTonBtnOnWeb::BtnHit)
        .field("BtnPause", &ChangeTXTonBtnOnWeb::BtnPause);
}

void ChangeTXTonBtnOnWeb::frame() {
    if (changed) return;
    const bool browser = GlobalVarsInGame::webGLControls;
    if (BtnRun) BtnRun->setText(browser ? "CapsLock" : "Shift");
    if (BtnHit) BtnHit->setText(browser ? "Shift" : "Ctrl");
    if (BtnPause) BtnPause->setText(browser ? "Tab" : "Esc");
    // Set even if a widget was unassigned, so one assigned later keeps its own text.
    changed = true;
}

} // namespace game

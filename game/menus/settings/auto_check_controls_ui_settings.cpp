/*
 * Brings the page in line with the global input flags and the quality module. Enabling it looks up
 * the labels inside the buttons, and CheckTxtAndBtns then sets their texts and ends with the check
 * marks. After that, frame() follows only the HDR state; a change of input device shows when
 * CheckTxtAndBtns or ChangeBntUITxt is called again.
 */
#include "game/menus/settings/auto_check_controls_ui_settings.hpp"

#include <array>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/render/quality.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// An unassigned button gives null, which show() skips later.
Translate* labelOf(const engine::Ref<engine::Button>& button) {
    return button ? button->object().findInChildren<Translate>(true) : nullptr;
}

// The key has to be in place before GetTxt, which fetches the text for it.
void show(const engine::Ref<Translate>& label, const char* key) {
    if (!label) return;
    label->msgParam = key;
    label->GetTxt();
}

} // namespace

void AutoCheckControlsUISettings::describe(engine::TypeBuilder<AutoCheckControlsUISettings>& t) {
    using A = AutoCheckControlsUISettings;
    t.field("btnGodMode", &A::btnGodMode)
        .field("btnUi", &A::btnUi)
        .field("btnPersControls", &A::btnPersControls)
        .field("lowCheckBox", &A::lowCheckBox)
        .field("mediumCheckBox", &A::mediumCheckBox)
        .field("highCheckBox", &A::highCheckBox)
        .field("ultraCheckBox", &A::ultraCheckBox)
        .field("HDRCheckBox", &A::HDRCheckBox);
    t.method("CheckTxtAndBtns", &A::CheckTxtAndBtns)
        .method("ChangeBntUITxt", &A::ChangeBntUITxt)
        .method("CheckCheckBoxes", &A::CheckCheckBoxes);
}

void AutoCheckControlsUISettings::takeReferences() {
    tmpbtnGodTranslate = labelOf(btnGodMode);
    tmpbtnUITranslate = labelOf(btnUi);
    tmpbtnPersControlsTranslate = labelOf(btnPersControls);
    toggleQuorlHDR = HDRCheckBox ? HDRCheckBox->object().findInChildren<ToggleQuorlHDR>(true) : nullptr;
}

void AutoCheckControlsUISettings::onEnable() {
    takeReferences();
    CheckTxtAndBtns();
}

void AutoCheckControlsUISettings::CheckTxtAndBtns() {
    // One missing label is enough to look up all of them again, so a button that has no label
    // repeats the search on each call.
    if (!tmpbtnUITranslate || !tmpbtnPersControlsTranslate || !tmpbtnGodTranslate) takeReferences();
    const char* layout = nullptr;
    const char* editor = nullptr;
    bool layoutUsable = false;
    // The keyboard wins when both flags are set, because this branch asks for a gamepad alone.
    if (G::gamepadUsed && !G::keyboardUsed) {
        layout = "S_UI_Gamepad";
        editor = "S_UI_PersControls";
    } else if (G::keyboardUsed) {
        layout = "S_UI_Keyboard";
        editor = "S_UI_PersControls";
    } else if (G::touchControls == 1 || G::touchControls == 2) {
        layout = G::touchControls == 1 ? "S_UI_ARR" : "S_UI_STI";
        editor = "S_Personalized";
        layoutUsable = true;
    }
    // With neither device in use and touchControls other than 1 or 2, layout stays null and both
    // buttons keep their last text and state.
    if (layout) {
        show(tmpbtnPersControlsTranslate, editor);
        show(tmpbtnUITranslate, layout);
        if (btnUi) btnUi->interactive = layoutUsable;
    }
    show(tmpbtnGodTranslate, G::godMode ? "S_ON" : "S_OFF");
    CheckCheckBoxes();
}

void AutoCheckControlsUISettings::ChangeBntUITxt(bool gamePadTxt) {
    if (!tmpbtnUITranslate) takeReferences();
    show(tmpbtnUITranslate, gamePadTxt ? "S_UI_Gamepad" : "S_UI_Keyboard");
}

void AutoCheckControlsUISettings::CheckCheckBoxes() {
    const int level = app().module<engine::Quality>().level();
    const std::array<engine::Toggle*, 4> toggles{lowCheckBox.get(), mediumCheckBox.get(), highCheckBox.get(),
                                                 ultraCheckBox.get()};
    // A level outside 0 to 3 has no toggle, so the marks stay as they are.
    if (level >= 0 && level < static_cast<int>(toggles.size())) {
        // Like a player's change: the level's handlers run.
        for (size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]) toggles[i]->setChecked(static_cast<int>(i) == level);
    }
    if (HDRCheckBox && toggleQuorlHDR) HDRCheckBox->setChecked(toggleQuorlHDR->GetHDR());
}

void AutoCheckControlsUISettings::frame() {
    // HDR can change without this page's toggle, so the mark is compared on each frame.
    if (!toggleQuorlHDR || !toggleQuorlHDR->live() || !HDRCheckBox) return;
    const bool hdr = toggleQuorlHDR->GetHDR();
    // setChecked runs only on a difference; calling it regardless would set the toggle again on
    // each frame.
    if (hdr != HDRCheckBox->checked()) HDRCheckBox->setChecked(hdr);
}

} // namespace game

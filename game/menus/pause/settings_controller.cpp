/*
 * Handles the pause menu's buttons by switching panels on and off, firing animator triggers and
 * writing global flags. Sub-menus replace the main panel and come back through
 * BtnReturnToMenuPause. Confirmation panels open through openPanel; backFromPanel dismisses them,
 * while the confirmed paths call leaveMenu and then the manager, or quit the application.
 * Separately, frame() follows the input device to keep the controls menu's labels in step. Panel
 * references may be empty, since the helpers skip them, and the manager is looked up on demand.
 */
#include "game/menus/pause/settings_controller.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/screens/default_selected_btn_panel.hpp"
#include "game/menus/settings/auto_check_controls_ui_settings.hpp"
#include "game/menus/touch/personalize_controls.hpp"
#include "game/menus/touch/setting_game_pad_controls.hpp"
#include "game/menus/touch/setting_kboard_controls.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setOwnActive(shown);
}

void fire(const engine::Ref<engine::StateAnimator>& anim, const char* trigger) {
    if (anim) anim->setTriggerParam(trigger);
}

// Gives an empty reference when the panel is absent or has no animator, and fire() then does
// nothing.
engine::Ref<engine::StateAnimator> animatorOf(const engine::Ref<engine::Object>& panel) {
    return panel ? engine::Ref<engine::StateAnimator>(panel->get<engine::StateAnimator>()) : nullptr;
}

constexpr const char* kNoControlsMenu = "SettingTouchControls Not found";

} // namespace

void SettingsController::describe(engine::TypeBuilder<SettingsController>& t) {
    t.field("btngodMode", &SettingsController::btngodMode)
        .field("canvasPause", &SettingsController::canvasPause)
        .field("panelPause", &SettingsController::panelPause)
        .field("panelQuit", &SettingsController::panelQuit)
        .field("panelReloadLvl", &SettingsController::panelReloadLvl)
        .field("panelGoToMainMenu", &SettingsController::panelGoToMainMenu)
        .field("soundMenu", &SettingsController::soundMenu)
        .field("languageMenu", &SettingsController::languageMenu)
        .field("controlsMenu", &SettingsController::controlsMenu)
        .field("advert", &SettingsController::advert)
        .field("canvasControlSettingsAndr", &SettingsController::canvasControlSettingsAndr)
        .field("canvasControlSettingsGpad", &SettingsController::canvasControlSettingsGpad)
        .field("canvasControlSettingsKbrd", &SettingsController::canvasControlSettingsKbrd)
        .field("btnPersonalizeCtl", &SettingsController::btnPersonalizeCtl)
        .field("CanvasControls", &SettingsController::CanvasControls)
        .method("BtnContinue", &SettingsController::BtnContinue)
        .method("BtnReturnToMenuPause", &SettingsController::BtnReturnToMenuPause)
        .method("BtnGodMode", &SettingsController::BtnGodMode)
        .method("BtnSoundMenu", &SettingsController::BtnSoundMenu)
        .method("BtnLangMenu", &SettingsController::BtnLangMenu)
        .method("BtnControlMenu", &SettingsController::BtnControlMenu)
        .method("BtnControls", &SettingsController::BtnControls)
        .method("PersonalizeControls", &SettingsController::PersonalizeControls)
        .method("Advert", &SettingsController::Advert)
        .method("BtnQuit", &SettingsController::BtnQuit)
        .method("BtnReloadLevel", &SettingsController::BtnReloadLevel)
        .method("BtnGoToMainMenu", &SettingsController::BtnGoToMainMenu)
        .method("BtnQuitFinishApp", &SettingsController::BtnQuitFinishApp)
        .method("BtnNoExit", &SettingsController::BtnNoExit)
        .method("BtnNoReload", &SettingsController::BtnNoReload)
        .method("BtnConfirmReload", &SettingsController::BtnConfirmReload)
        .method("BtnNotGoMainMenu", &SettingsController::BtnNotGoMainMenu)
        .method("BtnGoMainMenu", &SettingsController::BtnGoMainMenu);
}

void SettingsController::wake() {
    // The manager is expected on this same object; manager() widens the search to the world if it
    // is not.
    gM = get<GameManager>();
    globalVarsInGame = world().findFirst<GlobalVarsInGame>(true);
    animationPanelQuit = animatorOf(panelQuit);
    // The main menu's options box has no reload or main-menu panel: those references stay empty.
    animationPanelReload = animatorOf(panelReloadLvl);
    animationGoToMainMenu = animatorOf(panelGoToMainMenu);
}

// Tries the cached reference, then this object, then the whole world, and keeps what it finds.
// Null means the error has already been logged, so callers just skip their action.
GameManager* SettingsController::manager() {
    if (!gM) gM = get<GameManager>();
    if (!gM) gM = world().findFirst<GameManager>();
    if (!gM) engine::log::error("SettingsController: no GameManager in the scene");
    return gM.get();
}

void SettingsController::frame() {
    // The scheme is followed only while the controls menu and the pause canvas are both active. A
    // device change made at another time is picked up from the flags on the first frame after both
    // are shown.
    if (!controlsMenu || !controlsMenu->activeInTree() || !canvasPause || !canvasPause->activeInTree()) return;
    if (G::gamepadUsed) showGamePadScheme = true;
    // Checked second, so the keyboard wins when both flags are set; with neither set the last
    // scheme stays.
    if (G::keyboardUsed) showGamePadScheme = false;
    if (showGamePadScheme != prevShowGamePadScheme) {
        if (auto labels = world().findFirst<AutoCheckControlsUISettings>(true))
            labels->ChangeBntUITxt(showGamePadScheme);
        else
            engine::log::warning(kNoControlsMenu);
    }
    // Stored even when no labels were found, so the warning comes once per change and not every
    // frame.
    prevShowGamePadScheme = showGamePadScheme;
}

void SettingsController::BtnContinue() {
    if (GameManager* m = manager()) m->UnpauseBtn();
}

// Hides all three, so callers need not know which one is open.
void SettingsController::hideSubMenus() {
    setShown(soundMenu, false);
    setShown(languageMenu, false);
    setShown(controlsMenu, false);
}

void SettingsController::BtnReturnToMenuPause() {
    G::youAreInMenuPause = true;
    hideSubMenus();
    setShown(panelPause, true);
    // Volumes and the language chosen in the sub-menus survive even if the game is killed now.
    app().prefs().save();
}

// youAreInMenuPause is off while a sub-menu is up; BtnReturnToMenuPause sets it again.
void SettingsController::openSubMenu(const engine::Ref<engine::Object>& menu) {
    G::youAreInMenuPause = false;
    setShown(panelPause, false);
    setShown(menu, true);
}

void SettingsController::BtnSoundMenu() {
    openSubMenu(soundMenu);
}

void SettingsController::BtnLangMenu() {
    openSubMenu(languageMenu);
}

void SettingsController::BtnControlMenu() {
    openSubMenu(controlsMenu);
}

// The flag flips and is logged even without a button reference; only the label update needs one.
void SettingsController::BtnGodMode() {
    G::godMode = !G::godMode;
    engine::log::info(G::godMode ? "god mode on" : "god mode off");
    if (!btngodMode) return;
    if (Translate* label = btngodMode->object().findInChildren<Translate>(true)) {
        label->msgParam = G::godMode ? "S_ON" : "S_OFF";
        label->GetTxt();
    }
}

void SettingsController::BtnControls() {
    if (!G::touchControlsUsed) return;
    // The else keeps a 1 that has just become 2 from being turned straight back. A value other
    // than 1 or 2 is left alone.
    if (G::touchControls == 1)
        G::touchControls = 2;
    else if (G::touchControls == 2)
        G::touchControls = 1;
    auto labels = world().findFirst<AutoCheckControlsUISettings>(true);
    auto controls = world().findFirst<game::PersonalizeControls>(true);
    // The on-screen controls are still refreshed when only the labels are missing.
    if (!labels || !controls) {
        engine::log::warning(kNoControlsMenu);
        if (controls) controls->ShowHideUIControls();
        return;
    }
    labels->CheckTxtAndBtns();
    controls->ShowHideUIControls();
}

// Picks the layout editor for the input device in use. Touch takes precedence; gamepad and
// keyboard flagged together give null, as does no device at all.
engine::Object* SettingsController::editorFor() {
    // Points at the member itself, so that the lookup below fills the field and later calls skip
    // the search.
    engine::Ref<engine::Object>* field = nullptr;
    if (G::touchControlsUsed)
        field = &canvasControlSettingsAndr;
    else if (G::gamepadUsed && G::keyboardUsed)
        return nullptr;
    else if (G::gamepadUsed)
        field = &canvasControlSettingsGpad;
    else if (G::keyboardUsed)
        field = &canvasControlSettingsKbrd;
    else
        return nullptr;
    if (!*field) {
        engine::Object* parent = world().findByName("CanvasContSetParent");
        if (!parent) {
            engine::log::error("SettingsController: no CanvasContSetParent in the scene");
            return nullptr;
        }
        engine::Component* editor = nullptr;
        if (field == &canvasControlSettingsAndr)
            editor = parent->findInChildren<SettingTouchControls>(true);
        else if (field == &canvasControlSettingsGpad)
            editor = parent->findInChildren<SettingGamePadControls>(true);
        else
            editor = parent->findInChildren<SettingKboardControls>(true);
        // When no editor is found the field stays empty, so null is returned and the next call
        // searches again.
        if (editor) *field = &editor->object();
    }
    return field->get();
}

// The touch editor is opened through its own Show, the others by plain activation. With no editor
// to open, the box is still unpaused and time stopped.
void SettingsController::PersonalizeControls() {
    if (engine::Object* editor = editorFor()) {
        if (auto* touchEditor = editor->get<SettingTouchControls>())
            touchEditor->Show(true);
        else
            editor->setOwnActive(true);
    }
    // The editor is used with the pause box closed and game time still stopped.
    if (GameManager* m = manager()) {
        m->UnpauseBtn();
        // Has to follow UnpauseBtn, so that stopping time has the last word.
        m->PauseTime();
    }
}

void SettingsController::Advert() {
    // An unset language counts as not English, so the notice is shown.
    if (G::lang && *G::lang == "ENG") return;
    // Stays set until Advert::CloseAdv clears it.
    G::advert = true;
    setShown(panelPause, false);
    setShown(advert, true);
}

// Swaps the main panel for a confirmation panel; unlike openSubMenu, it leaves youAreInMenuPause
// as it was.
void SettingsController::openPanel(const engine::Ref<engine::Object>& panel,
                                   const engine::Ref<engine::StateAnimator>& anim) {
    setShown(panelPause, false);
    setShown(panel, true);
    // A panel shown for the first time gets its animator now.
    engine::Ref<engine::StateAnimator> a = anim ? anim : animatorOf(panel);
    fire(a, "enabled");
}

void SettingsController::BtnQuit() {
    openPanel(panelQuit, animationPanelQuit);
}

void SettingsController::BtnReloadLevel() {
    openPanel(panelReloadLvl, animationPanelReload);
}

void SettingsController::BtnGoToMainMenu() {
    openPanel(panelGoToMainMenu, animationGoToMainMenu);
}

void SettingsController::BtnQuitFinishApp() {
    engine::log::info("quit the application");
    app().quit();
}

// The main panel returns at once, while the dismissed one stays active for kPanelHideDelay so that
// its exit animation can be seen before the routine hides it.
void SettingsController::backFromPanel(const engine::Ref<engine::Object>& panel,
                                       const engine::Ref<engine::StateAnimator>& anim) {
    fire(anim, "exitAnim");
    G::youAreInMenuPause = true;
    hideSubMenus();
    setShown(panelPause, true);
    // Comes after the main panel is shown again; a panel without a DefaultSelectedBtnPanel leaves
    // the focus alone.
    if (panelPause)
        if (auto* focus = panelPause->get<DefaultSelectedBtnPanel>()) focus->SelectIt();
    if (panel) startRoutine(hidePanelLater(panel));
}

// The reference is taken by value because a reference parameter could dangle once the routine
// suspends. It must be set on entry, as the name is read before the wait.
engine::Routine SettingsController::hidePanelLater(engine::Ref<engine::Object> panel) {
    engine::log::info("Hiding " + panel->name() + " after its exit animation");
    // Real time: the menu is open, so game time stands still.
    co_await engine::waitReal(kPanelHideDelay);
    engine::log::info("Disabling canvas");
    // Checked again after the wait, since the panel may be gone by then.
    if (panel) panel->setOwnActive(false);
}

void SettingsController::BtnNoExit() {
    backFromPanel(panelQuit, animationPanelQuit);
}

void SettingsController::BtnNoReload() {
    backFromPanel(panelReloadLvl, animationPanelReload);
}

void SettingsController::BtnNotGoMainMenu() {
    backFromPanel(panelGoToMainMenu, animationGoToMainMenu);
}

// Unlike backFromPanel, it keeps the main panel hidden and starts no delayed hide of the
// confirmation panel.
void SettingsController::leaveMenu(const engine::Ref<engine::StateAnimator>& anim) {
    fire(anim, "exitAnim");
    G::youAreInMenuPause = true;
    hideSubMenus();
    setShown(panelPause, false);
    app().clock().setTimeScale(1);
}

void SettingsController::BtnConfirmReload() {
    leaveMenu(animationPanelReload);
    if (GameManager* m = manager()) m->RebootLvl();
}

// The way to the main menu is the manager's GameOver, called after leaveMenu just as RebootLvl is
// in BtnConfirmReload.
void SettingsController::BtnGoMainMenu() {
    leaveMenu(animationGoToMainMenu);
    if (GameManager* m = manager()) m->GameOver();
}

} // namespace game

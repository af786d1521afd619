/*
 * Turns the selected button into one of four bools on the menu canvas's state machine. Selections
 * come in through NewSelected, which adds the sound and restarts the countdown, or straight into
 * Selection. Selection compares the object with the four button references and runs the matching
 * Sel method, at once or as a delayed call, and that method has highlight write all four bools.
 * OnStart takes the delayed way with the button the navigator remembers.
 */
#include "game/menus/main/selected_menu.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/main/navigator_ui_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// The wait before a highlight that is not asked for at once: the menu's buttons are still scaling in.
constexpr double kLateHighlightDelay = 2.0;

// The Sel methods must pass one of these names: highlight compares against this list, so a name
// that is not in it would clear all four bools.
constexpr std::array<const char*, 4> kHighlightBools = {"selTuto", "selStart", "selOpt", "selQuit"};

} // namespace

void SelectedMenu::describe(engine::TypeBuilder<SelectedMenu>& t) {
    t.field("cMainMenu", &SelectedMenu::cMainMenu)
        .field("btnTuto", &SelectedMenu::btnTuto)
        .field("btnStart", &SelectedMenu::btnStart)
        .field("btnOpt", &SelectedMenu::btnOpt)
        .field("btnQuit", &SelectedMenu::btnQuit)
        .field("navContr", &SelectedMenu::navContr);
    t.method("NewSelected", &SelectedMenu::NewSelected)
        .method("SelTuto", &SelectedMenu::SelTuto)
        .method("SelStart", &SelectedMenu::SelStart)
        .method("SelOpt", &SelectedMenu::SelOpt)
        .method("SelQuit", &SelectedMenu::SelQuit)
        .method("AmplifySelectedBtn", &SelectedMenu::AmplifySelectedBtn)
        .method("OnStart", &SelectedMenu::OnStart);
}

void SelectedMenu::begin() {
    lookUp();
    // Scene loads are caught by begin itself: this component lives with its scene.
}

// References that are already set are kept, but the animator is fetched anew whenever cMainMenu is
// set. A missing one is logged here and looked for again in highlight.
void SelectedMenu::lookUp() {
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!navContr) navContr = world().findFirst<NavigatorUIController>();
    if (cMainMenu) animMainCanvas = engine::Ref<engine::StateAnimator>(cMainMenu->get<engine::StateAnimator>());
    if (!animMainCanvas) engine::log::error("SelectedMenu: the main-menu canvas has no state machine");
}

// The way in for a real change of selection. Callers that only want the highlight refreshed use
// Selection, which neither plays the sound nor touches the countdown.
void SelectedMenu::NewSelected(engine::Ref<engine::Object> gameObject) {
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("menuMove", false);
    G::selectedCountDown = G::selectedTime;
    Selection(gameObject, true);
}

void SelectedMenu::Selection(engine::Ref<engine::Object> currentSel, bool now) {
    _currentSel = currentSel;
    // An empty reference stops here, so it cannot match a button field that was left unset.
    if (!currentSel) return;
    const char* method = currentSel == btnTuto    ? "SelTuto"
                         : currentSel == btnStart ? "SelStart"
                         : currentSel == btnOpt   ? "SelOpt"
                         : currentSel == btnQuit  ? "SelQuit"
                                                  : nullptr;
    // An object that is none of the four buttons leaves the highlight as it is, although
    // _currentSel already points to it.
    if (!method) return;
    if (!now) {
        // The delayed call is given a method name and no argument, so each button needs a Sel
        // method of its own.
        callLater(method, kLateHighlightDelay);
        return;
    }
    if (currentSel == btnTuto)
        SelTuto();
    else if (currentSel == btnStart)
        SelStart();
    else if (currentSel == btnOpt)
        SelOpt();
    else
        SelQuit();
}

bool SelectedMenu::highlight(const char* on) {
    if (!animMainCanvas && cMainMenu)
        animMainCanvas = engine::Ref<engine::StateAnimator>(cMainMenu->get<engine::StateAnimator>());
    if (!animMainCanvas) return false;
    // Writes all four each time, so the previous highlight is cleared without having to be
    // remembered. For "selOpt" the values are false, false, true, false. The string_view makes
    // this a comparison of text, not of pointers.
    for (const char* name : kHighlightBools)
        animMainCanvas->setBoolParam(name, std::string_view(name) == on);
    return true;
}

void SelectedMenu::SelTuto() {
    if (!highlight("selTuto")) engine::log::error("SelectedMenu.SelTuto: no main-menu state machine");
}

void SelectedMenu::SelStart() {
    if (!highlight("selStart")) engine::log::error("SelectedMenu.SelStart: no main-menu state machine");
}

void SelectedMenu::SelOpt() {
    highlight("selOpt");
}

void SelectedMenu::SelQuit() {
    highlight("selQuit");
}

// Prefers the last selected button and falls back to the first one when nothing has been
// remembered. Passing false delays the highlight by kLateHighlightDelay.
void SelectedMenu::OnStart() {
    if (!navContr) navContr = world().findFirst<NavigatorUIController>();
    if (!navContr) {
        engine::log::error("SelectedMenu.OnStart: no NavigatorUIController in the scene");
        return;
    }
    tmpSelected = navContr->lastSel ? navContr->lastSel : navContr->firstSel;
    Selection(tmpSelected, false);
}

} // namespace game

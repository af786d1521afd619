/*
 * Runs the title menu from its opening to the scene change. onEnable locks navigation, starts the
 * scale-in and books two delayed calls that give navigation back and pick the first button.
 * Tutorial and start presses go through leaveFor, which lets one load through, scales the buttons
 * out and books a load method; that method resets the game-wide state and then asks for the scene.
 * Options and quit take their own shorter paths. Delayed calls name their target by string, so
 * renaming such a method means changing its strings too.
 */
#include "game/menus/main/menu_controller.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/main/selected_menu.hpp"
#include "game/menus/main/show_off_btn_main_menu.hpp"
#include "game/menus/main/show_up_btn_main_menu.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// Navigation stays off while the buttons scale in.
constexpr double kNavigationLock = 2.0;
// The buttons scale out before the menu is left.
constexpr double kLeaveDelay = 1.0;
// Game time that ExitApp waits after the press, so the scale-out can be seen before the program
// ends.
constexpr double kQuitDelay = 0.4;

// The entries in `buttons` are holders, and the Button is searched for beneath them. An empty
// entry or a holder without a Button gives null, which the callers skip.
engine::Button* buttonOf(const engine::Ref<engine::Object>& holder) {
    return holder ? holder->findInChildren<engine::Button>(true) : nullptr;
}

} // namespace

void MenuController::describe(engine::TypeBuilder<MenuController>& t) {
    t.field("buttons", &MenuController::buttons)
        .field("canvasDemo", &MenuController::canvasDemo)
        .field("isLoading", &MenuController::isLoading);
    t.method("BtnTuto", &MenuController::BtnTuto)
        .method("BtnStart", &MenuController::BtnStart)
        .method("BtnOptions", &MenuController::BtnOptions)
        .method("BtnFinishApp", &MenuController::BtnFinishApp)
        .method("ShowButtons", &MenuController::ShowButtons)
        .method("ShowOffButtons", &MenuController::ShowOffButtons)
        .method("DisableBtnNavControls", &MenuController::DisableBtnNavControls)
        .method("EnableBtnNavDelayed", &MenuController::EnableBtnNavDelayed)
        .method("FirstSelectedButton", &MenuController::FirstSelectedButton)
        .method("LoadTuto", &MenuController::LoadTuto)
        .method("LoadChooseMenu", &MenuController::LoadChooseMenu)
        .method("Options", &MenuController::Options)
        .method("ShowDemoEnding", &MenuController::ShowDemoEnding);
}

// Runs at each enabling, so the lock and the scale-in repeat whenever the menu comes back, not
// just at scene start.
void MenuController::onEnable() {
    if (G::endDemo) {
        // Without its canvas the menu opens as usual rather than leaving an empty screen.
        if (canvasDemo) {
            // This deactivates the menu's own object, so the lookups, the lock and the delayed
            // calls below are not wanted.
            ShowDemoEnding(true);
            return;
        }
        engine::log::error("MenuController: the demo has ended but there is no end-of-demo canvas");
    }
    soundManager = world().findFirst<SoundManager>();
    loadingScene = world().findFirst<LoadingScene>();
    DisableBtnNavControls();
    ShowButtons();
    callLater("EnableBtnNavDelayed", kNavigationLock);
    callLater("FirstSelectedButton", kNavigationLock);
}

// Ties a button's object name to the member that keeps its navigation. Locking and unlocking both
// go through here, so they agree on the slot; a name outside these four gives null and that
// button's navigation is left alone.
engine::Navigation* MenuController::savedNavigationOf(const std::string& buttonName) {
    if (buttonName == "BtnTuto") return &customNavTuto;
    if (buttonName == "BtnStart") return &customNavStart;
    if (buttonName == "BtnOptions") return &customNavOptions;
    if (buttonName == "BtnQuit") return &customNavExit;
    return nullptr;
}

void MenuController::DisableBtnNavControls() {
    for (const engine::Ref<engine::Object>& holder : buttons) {
        engine::Button* button = buttonOf(holder);
        if (!button) continue;
        engine::Navigation* saved = savedNavigationOf(button->object().name());
        if (!saved) continue;
        // A second opening while still locked must not save the empty navigation over the real one.
        if (button->navigationMode != engine::NavigationMode::None) *saved = button->navigation();
        // Mode None with four empty neighbours: no direction leads away from the button until the
        // saved navigation is put back.
        button->setNavigation(engine::Navigation{engine::NavigationMode::None, false, {}, {}, {}, {}});
    }
}

// Needs a DisableBtnNavControls before it, because it writes the saved members back whatever they
// hold.
void MenuController::EnableBtnNavDelayed() {
    for (const engine::Ref<engine::Object>& holder : buttons) {
        engine::Button* button = buttonOf(holder);
        if (!button) continue;
        if (engine::Navigation* saved = savedNavigationOf(button->object().name())) button->setNavigation(*saved);
    }
}

// Picks the start button once the tutorial is done and the tutorial button until then. Buttons are
// found by object name across the world, not through `buttons`, and the Button must sit on the
// named object itself. A miss is logged and leaves the selection as it was.
void MenuController::FirstSelectedButton() {
    auto selectNamed = [this](const char* name) -> engine::Button* {
        engine::Object* o = world().findByName(name);
        engine::Button* button = o ? o->get<engine::Button>() : nullptr;
        if (!button) {
            engine::log::error(std::string("MenuController: no button '") + name + "' to select");
            return nullptr;
        }
        // Undoes the `interactive = false` set at the end of this method while the tutorial was
        // still unfinished; it comes before the select so the button is usable when it becomes the
        // selection.
        if (std::string_view(name) == "BtnStart") button->interactive = true;
        engine::Ui& ui = app().module<engine::Ui>();
        // Already the selection (the navigator's default): selecting again tells nobody, so the
        // highlight is given its button here.
        if (ui.selected() == o) {
            if (engine::Ref<SelectedMenu> highlight = world().findFirst<SelectedMenu>())
                highlight->Selection(engine::Ref<engine::Object>(o), true);
        }
        ui.select(o);
        return button;
    };
    if (G::tutorialIsDone) {
        selectNamed("BtnStart");
        return;
    }
    selectNamed("BtnTuto");
    // The game starts from the tutorial until it has been finished once.
    if (engine::Object* start = world().findByName("BtnStart"))
        if (auto* button = start->get<engine::Button>()) button->interactive = false;
}

// Only starts the animations and returns at once; each button's own component runs its routine and
// ignores the call while that is still going.
void MenuController::ShowButtons() {
    for (const engine::Ref<engine::Object>& holder : buttons)
        if (holder)
            if (auto* up = holder->findInChildren<showUpBtnMainMenu>(true)) up->ShowButtons();
}

void MenuController::ShowOffButtons() {
    for (const engine::Ref<engine::Object>& holder : buttons)
        if (holder)
            if (auto* off = holder->findInChildren<showOffBtnMainMenu>(true)) off->ShowOffButtons();
}

// Shared way out for the buttons that load a scene. `loadMethod` is the name of the method to run
// after kLeaveDelay, one second in which the buttons scale out.
void MenuController::leaveFor(const char* loadMethod) {
    // One load per scene: a second press while the first is under way starts nothing.
    if (isLoading) return;
    // Set before the delay starts, not when the load does, so a second press during that second is
    // already turned away.
    isLoading = true;
    ShowOffButtons();
    // Tries again in case onEnable found none. Without a SoundManager the press is silent but the
    // load still goes ahead.
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("buttons", false);
    callLater(loadMethod, kLeaveDelay);
}

void MenuController::BtnTuto() {
    leaveFor("LoadTuto");
}

void MenuController::BtnStart() {
    leaveFor("LoadChooseMenu");
}

// Leaves isLoading alone, since no scene load begins here: the menu is only hidden and can be used
// again when it returns.
void MenuController::BtnOptions() {
    ShowOffButtons();
    callLater("Options", kLeaveDelay);
}

void MenuController::BtnFinishApp() {
    ShowOffButtons();
    startRoutine(ExitApp());
}

// A routine rather than a plain call, so frames keep running during the wait and the buttons can
// move before the quit.
engine::Routine MenuController::ExitApp() {
    co_await engine::waitGame(kQuitDelay);
    engine::log::info("Quit");
    app().quit();
}

// Called before the scene load is asked for, so the reset is done before the next scene can read
// the state. The registered instance is preferred and a world search is the fallback; with
// neither, the error is logged and the caller still loads its scene.
void MenuController::restoreForNewBeginning(bool tutorial) {
    GlobalVarsInGame* globals = G::inst ? G::inst.get() : world().findFirst<GlobalVarsInGame>().get();
    if (!globals) {
        engine::log::error("MenuController: no GlobalVarsInGame; the game-wide state was not reset");
        return;
    }
    globals->resetFor(tutorial ? ResetMoment::TutorialStart : ResetMoment::ChooseMenuStart);
}

// The loading screen is optional: when neither onEnable nor the search here finds one, the world
// loads the scene directly, so the player still gets there.
void MenuController::loadThroughLoadingScreen(const std::string& sceneName) {
    if (!loadingScene) loadingScene = world().findFirst<LoadingScene>();
    if (loadingScene) {
        loadingScene->LoadScene(sceneName);
        return;
    }
    engine::log::error("MenuController: no LoadingScene in the scene; loading '" + sceneName + "' directly");
    world().load(sceneName);
}

void MenuController::LoadTuto() {
    restoreForNewBeginning(true);
    loadThroughLoadingScreen("Tutorial");
}

void MenuController::LoadChooseMenu() {
    restoreForNewBeginning(false);
    loadThroughLoadingScreen("ChooseMenu");
}

void MenuController::Options() {
    if (engine::Ref<GameManager> gm = world().findFirst<GameManager>())
        gm->PauseBtn();
    else
        engine::log::error("MenuController: no GameManager to open the options");
    // Deactivating the whole object means the next activation goes through onEnable again, with
    // its navigation lock and scale-in.
    object().setOwnActive(false);
}

void MenuController::ShowDemoEnding(bool) {
    if (canvasDemo) canvasDemo->setOwnActive(true);
    object().setOwnActive(false);
}

} // namespace game

// The hero's menu inputs: the pause input opens and closes the pause menu (and leaves an open
// control-settings panel for it), the back input steps back inside the menu, the pop-up input closes an
// open hint. The physics step stops while paused, so the handlers that must work then are attached from
// the scene manager's per-frame update as well.
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/pause/settings_controller.hpp"
#include "game/menus/screens/pop_up_system.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/menus/touch/setting_game_pad_controls.hpp"
#include "game/menus/touch/setting_kboard_controls.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;
using engine::ActionPhase;

const std::string& sceneName(engine::World& world) {
    return world.activeScene().name;
}

} // namespace

// Attaches the menu input outside the level-complete scene and while nobody speaks, and the back
// input only when a menu is open. The touch joystick is switched off with the menu.
void PlayersController::PauseMenu() {
    const std::string& scene = sceneName(world());
    if (scene != "CompleteLevel" && !G::isSpeaking) {
        // An exception here is logged and the method goes on, so the back input is still attached
        // without the menu action.
        try {
            engine::InputAction& menu = RequireAction("MenuSettings");
            menu.subscribe(ActionPhase::Started, *this, &PlayersController::MenuSet);
            menu.subscribe(ActionPhase::Canceled, *this, &PlayersController::MenuSet);
        } catch (const std::exception& e) {
            engine::log::error(e.what());
        }
    }
    if (!G::inMenus) return;
    if (playerInput)
        if (engine::InputAction* back = playerInput->action("ContinuePauseMenu"))
            back->subscribe(ActionPhase::Started, *this, &PlayersController::ContinuePause);
    if (scene != "CompleteLevel" && fJoystick) fJoystick->setEnabled(false);
}

// Attaches by the current flags but detaches nothing when they drop, so the handlers have to check
// the game state again when they fire.
void PlayersController::CheckTimeScaledActions() {
    if (!playerInput) return;
    if (G::inMenus)
        if (engine::InputAction* back = playerInput->action("ContinuePauseMenu"))
            back->subscribe(ActionPhase::Started, *this, &PlayersController::ContinuePause);
    if (G::popUpOpened)
        if (engine::InputAction* close = playerInput->action("PopUp"))
            close->subscribe(ActionPhase::Started, *this, &PlayersController::PopUpClose);
}

// The press acts in any scene this is attached in. The release matters only in the intro, where it
// calls off the skip that the press began.
void PlayersController::MenuSet(const engine::ActionEvent& context) {
    if (context.phase == ActionPhase::Started)
        StartButton();
    else if (context.phase == ActionPhase::Canceled && sceneName(world()) == "Intro")
        CancelSkipIntro();
}

void PlayersController::CloseSettingControls() {
    // Taking the common base class lets one helper serve three panel types. A missing panel gives
    // a warning and the others are still closed.
    auto close = [this](engine::Component* panel, const char* what) {
        if (panel)
            panel->object().setOwnActive(false);
        else
            engine::log::warning(std::string("PlayersController: no ") + what + " to close");
    };
    close(world().findFirst<SettingGamePadControls>(true).get(), "SettingGamePadControls");
    close(world().findFirst<SettingKboardControls>(true).get(), "SettingKboardControls");
    close(world().findFirst<SettingTouchControls>(true).get(), "SettingTouchControls");
}

void PlayersController::ContinuePause(const engine::ActionEvent& context) {
    // Only the press counts, so one push of the button steps back once; in the intro and during an
    // advert it does nothing.
    if (context.phase != ActionPhase::Started || sceneName(world()) == "Intro" || G::advert) return;
    // Three levels are told apart. With the control settings closed, the pause menu itself resumes
    // the game and a page below it returns to the pause menu; with them open, the code further
    // down leaves the panel through GameManager.
    if (!G::settingControlCanvasOpened) {
        auto settings = world().findFirst<SettingsController>(true);
        if (!settings) {
            engine::log::error("PlayersController: no SettingsController in the scene");
            return;
        }
        if (G::youAreInMenuPause)
            settings->BtnContinue();
        else
            settings->BtnReturnToMenuPause();
        return;
    }
    // Each lookup stands alone: without a GameManager the gamepad panel is still hidden.
    if (auto manager = world().findFirst<GameManager>()) manager->PauseBtn();
    if (auto gamepadPanel = world().findFirst<SettingGamePadControls>(true)) gamepadPanel->object().setOwnActive(false);
}

void PlayersController::PopUpClose(const engine::ActionEvent& context) {
    // The handler can outlive the hint it was attached for, so popUpOpened is tested again at the
    // press.
    if (context.phase != ActionPhase::Started || !G::popUpOpened) return;
    if (auto system = world().findFirst<PopUpSystem>(true))
        system->ClosePopUp();
    else
        engine::log::error("PlayersController: no PopUpSystem to close the hint");
}

} // namespace game

// The scene manager's per-frame work: the input device in use, what must go on while game time stands
// still, the aggressive animals and the trolley camera.
#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/touch/personalize_controls.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "game/presentation/camera/change_camera_on_trolley.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// How far the left stick must be pushed before a pad counts as the device in use.
constexpr float kStickUseThreshold = 0.1f;

// Compared squared, so a stick resting exactly at the threshold never counts through rounding.
bool pushedBeyond(engine::Vec2 stick, float threshold) {
    return stick.x * stick.x + stick.y * stick.y > threshold * threshold;
}

} // namespace

void GameManager::frame() {
    if (DeadGodCoolDown > 0) DeadGodCoolDown -= static_cast<float>(app().clock().frameDt());
    DetectGamepad();
    DetectKeyboard();
    if (G::TimePaused) {
        if (pContr) pContr->CheckTimeScaledActions();
        if (G::settingControlCanvasOpened && !settingTouchControlsLoaded) {
            // Once per opening, as soon as the layout editor is shown.
            if (auto editor = world().findFirst<SettingTouchControls>(); editor && editor->enabled()) {
                editor->LoadDelayedPositions();
                settingTouchControlsLoaded = true;
            }
        } else if (!G::settingControlCanvasOpened && settingTouchControlsLoaded) {
            settingTouchControlsLoaded = false;
        }
    }
    CheckAgressiveness();
    if (G::playerOnTrolley != previousPlayerOnTrolley && cameraTrolley) {
        ChangeCameraIfPlayerIsOnTrolley();
        previousPlayerOnTrolley = G::playerOnTrolley;
    }
}

void GameManager::DetectGamepad() {
    if (!pContr) pContr = world().findFirst<PlayersController>();
    G::vJoystickOn = G::touchControls == 2;

    engine::Input& input = app().module<engine::Input>();
    engine::Gamepad& pad = input.currentGamepad();
    // The on-screen controls are always a gamepad of their own; only a second pad is a real one.
    bool realGamepad = input.gamepads().size() >= 2 && pad.name() != engine::Input::virtualGamepadName;
    if (realGamepad) {
        if (!previousGamepadDetected || firstTimeLookGPad) {
            G::gamepadConnected = true;
            if (pad.anyControlPressed() || pushedBeyond(pad.leftStick(), kStickUseThreshold)) {
                G::gamepadUsed = true;
                G::keyboardUsed = false;
                G::touchControlsUsed = false;
            } else {
                G::gamepadUsed = false;
            }
            CheckPersControls();
        }
    } else if (previousGamepadDetected || firstTimeLookGPad) {
        G::gamepadConnected = false;
    }
    firstTimeLookGPad = false;
    previousGamepadDetected = G::gamepadUsed;
}

void GameManager::DetectKeyboard() {
    keyboard = engine::Keyboard::current();
    if (!keyboard) return;
    if (keyboard->anyKeyHeld()) {
        G::touchControlsUsed = false;
        G::gamepadUsed = false;
        G::keyboardUsed = true;
        CheckPersControls();
    }
}

void GameManager::CheckPersControls() {
    personalizeControls = world().findFirst<PersonalizeControls>();
    if (personalizeControls) personalizeControls->ShowHideUIControls();
}

void GameManager::CheckAgressiveness() {
    if (!G::agressiveAnimals || !mapWihoutNumber || !firstTimeCheck) return;
    firstTimeCheck = false;
    // Map sections start inactive, so the animals in them are reached as well.
    for (AnimalsAITree* animal : world().findAll<AnimalsAITree>(true))
        animal->isAgressive = true;
}

void GameManager::ChangeCameraIfPlayerIsOnTrolley() {
    if (!cameraTrolley) return;
    if (G::playerOnTrolley)
        cameraTrolley->TrolleyCameraOn();
    else
        cameraTrolley->TrolleyCameraOff();
}

} // namespace game

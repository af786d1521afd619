// The hero's input: the action map in use, switching in-game input on and off, the handlers attached to
// the action phases, and the per-step poll of the stick, the jump button and the run buttons.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/input/gamepad.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/player_controls.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/player_one_input_action.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;
using engine::ActionPhase;

namespace {
constexpr const char* touchMap = "PlayerActionMapTouch";
constexpr const char* webMap = "PlayerActionMapTouchWebGL";
} // namespace

engine::InputAction& PlayersController::RequireAction(const char* name) const {
    engine::InputAction* a = playerInput ? playerInput->action(name) : nullptr;
    if (!a) throw std::runtime_error(std::string("input action not found: ") + name);
    return *a;
}

// --- Switching input ---

void PlayersController::EnableInGameInput() {
    PlayerOneInputAction* actions = G::playerInputActions.get();
    const char* mapName = nullptr;
    if (G::webGLControls) {
        if (actions) actions->PlayerActionMapTouch().Disable();
        mapName = webMap;
    } else {
        if (actions) actions->PlayerActionMapTouchWebGL().Disable();
        mapName = touchMap;
    }
    if (playerInput) {
        // Selecting the map turns the component's input on again, also after it was switched off.
        playerInput->switchMap(mapName);
        playerInput->inputOn();
    }
    if (!playerInputEnabled && actions) {
        actions->Enable();
        playerInputEnabled = true;
    }
}

void PlayersController::DisableInGameInput() {
    playerInputEnabled = false;
    if (PlayerOneInputAction* actions = G::playerInputActions.get()) actions->Disable();
    if (playerInput) playerInput->inputOff();
}

void PlayersController::DisableInGameInputButMenus() {
    try {
        for (const char* name : {"Run", "Jump", "Movements", "Hit", "Shield"})
            RequireAction(name).disable();
        if (G::isSpeaking)
            for (const char* name : {"MenuSettings", "ContinuePauseMenu", "PopUp", "MenuItems"})
                RequireAction(name).disable();
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlayersController::EnableInGameInputAfterMenus() {
    try {
        for (const char* name :
             {"Run", "Jump", "Movements", "Hit", "Shield", "MenuSettings", "ContinuePauseMenu", "PopUp", "MenuItems"})
            RequireAction(name).enable();
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

// --- The per-step poll ---

void PlayersController::CheckInput() {
    if (G::webGLControls)
        CheckIfRunningWebControls();
    else
        CheckIfRunning();

    if (!G::playerInputActions || !playerInput) return;
    engine::InputAction* movements = playerInput->action("Movements");
    engine::InputAction* jump = playerInput->action("Jump");
    if (!movements || !jump) return;

    inputVector = movements->readVec2();
    jumpReadVal = jump->readFloat();
    xInput = inputVector.x;
    yInput = inputVector.y;

    // Dead zone, then a walk that rises toward full from the raw tilt each step; a run is full at once.
    const float x = inputVector.x;
    if (std::fabs(x) > 0.2f) {
        const float target = x < 0 ? -1.0f : 1.0f;
        const float maxStep = static_cast<float>(world().clock().fixedStep()) * accelerationRate;
        xInput = isrunning ? target : engine::mathf::approach(x, target, maxStep);
    } else {
        xInput = 0;
    }

    if (G::playerOnTrolley) {
        if (playerOne) playerOne->setLocalScale({-1, 1, 1});
        facingRight = true;
    } else {
        const bool mayTurn = !isGrabbing && !(isMovingObject && !isMovingCrates) && (!isOnWater || G::notSwimmable);
        if (xInput < 0 && mayTurn) {
            FaceBody(false);
            facingRight = false;
        } else if (xInput > 0 && mayTurn) {
            FaceBody(true);
            facingRight = true;
        }
    }

    if (isMovingObject) AnimPushNGrab();

    const float dt = static_cast<float>(world().clock().frameDt());
    if (jumpReadVal == 0) {
        jumpBufferCounter -= dt;
        if (jumpingDownBuffer > 0.2f) {
            isJumpingDown = false;
            canjumpDown = false;
        }
        if (jumpingDownBuffer < 0.5f) jumpingDownBuffer += dt;
    }

    if (jumpReadVal != 0 && isGrabbing && playerOne) {
        engine::Vec3 s = playerOne->localScale();
        s.x = engine::mathf::roundHalfEvenFloat(s.x);
        playerOne->setLocalScale(s);
        if ((s.x > 0 && xInput >= 0.8f) || (s.x <= 0 && xInput <= -0.8f) || yInput <= -0.3f)
            CancelLedge();
        else
            LedgeJumping();
    }

    Actions();

    if (coyoteTimeCounter > 0 && jumpBufferCounter > 0 && !isSwimming)
        JumpAction();
    else if (isOnHangglider && isGliding && !_isJumpingGliderCooldown && jumpBufferCounter > 0 && xInput != 0)
        JumpHangglider();

    UpdateCooldownGlider();
}

void PlayersController::FaceBody(bool right) {
    if (!playerOne) return;
    float x = std::fabs(playerOne->localScale().x);
    if (right) x = -x;
    // Under a mirrored parent the local sign flips, so that the facing in the world stays the same.
    if (engine::Object* parent = playerOne->parent(); parent && parent->lossyScale().x < 0) x = -x;
    playerOne->setLocalScale({x, 1, 1});
}

namespace {
// Run is held on the gamepad's west button, or on the keyboard key the layout uses for it.
bool runHeld(bool (engine::Keyboard::*key)() const) {
    const engine::Keyboard* keyboard = engine::Keyboard::current();
    const engine::Gamepad* pad = engine::Gamepad::current();
    return (keyboard && (keyboard->*key)()) || (pad && pad->pressed(engine::controls::ButtonWest));
}
} // namespace

void PlayersController::ApplyRunning(bool held) {
    if (held) {
        if (!isMovingCrates) {
            isrunning = true;
            movementSpeed = runningSpeed;
        }
    } else {
        movementSpeed = isMovingCrates ? grabbingSpeed : walkSpeed;
        isrunning = false;
        runningSoundOnce = false;
    }
}

void PlayersController::CheckIfRunning() {
    ApplyRunning(runHeld(&engine::Keyboard::shiftHeld));
}

void PlayersController::CheckIfRunningWebControls() {
    ApplyRunning(runHeld(&engine::Keyboard::capsLockHeld));
}

// --- Handlers ---

void PlayersController::RunCall(const engine::ActionEvent&) {
    if (isMovingCrates) return;
    isrunning = true;
    runningSoundOnce = false;
    movementSpeed = runningSpeed;
}

void PlayersController::StopRunCall(const engine::ActionEvent&) {
    StopRunning();
}

void PlayersController::StopRunning() {
    isrunning = false;
    runningSoundOnce = false;
    movementSpeed = isMovingCrates ? grabbingSpeed : walkSpeed;
}

void PlayersController::Actions() {
    if (G::inMenus || !playerInput) return;
    using P = PlayersController;
    auto attach = [this](const char* name, ActionPhase phase, void (P::*handler)(const engine::ActionEvent&)) {
        if (engine::InputAction* a = playerInput->action(name)) a->subscribe(phase, *this, handler);
    };
    auto detach = [this](const char* name, ActionPhase phase, void (P::*handler)(const engine::ActionEvent&)) {
        if (engine::InputAction* a = playerInput->action(name)) a->unsubscribe(phase, *this, handler);
    };

    attach("Jump", ActionPhase::Started, &P::Jump);
    attach("Run", ActionPhase::Started, &P::RunCall);
    attach("Run", ActionPhase::Canceled, &P::StopRunCall);
    attach("Jump", ActionPhase::Canceled, &P::Jump);
    attach("Hit", ActionPhase::Canceled, &P::CancelBombShortCut);
    attach("Hit", ActionPhase::Canceled, &P::StopMovingPushNGrab);
    attach("Shield", ActionPhase::Started, &P::Shield);
    attach("Shield", ActionPhase::Canceled, &P::Shield);
    attach("RightStick", ActionPhase::Performed, &P::OnRightStickMoved);
    attach("RightStick", ActionPhase::Canceled, &P::OnRightStickReleased);

    // Under water the hero neither fights nor changes his equipment.
    auto both = [&](const char* name, ActionPhase phase, void (P::*handler)(const engine::ActionEvent&)) {
        if (isSwimming)
            detach(name, phase, handler);
        else
            attach(name, phase, handler);
    };
    both("Hit", ActionPhase::Started, &P::Attack);
    both("MenuItems", ActionPhase::Started, &P::MenuItemsEnableDisable);
    both("NextWeapon", ActionPhase::Started, &P::NextWeapon);
    both("NextWeapon", ActionPhase::Canceled, &P::NextWeapon);
    both("PreviousWeapon", ActionPhase::Started, &P::PreviousWeapon);
    both("PreviousWeapon", ActionPhase::Canceled, &P::PreviousWeapon);
    both("SwordShortCut", ActionPhase::Started, &P::SwordShortCut);
    both("SwordShortCut", ActionPhase::Canceled, &P::SwordShortCut);
}

void PlayersController::DisableActions() {
    if (!playerInput) return;
    using P = PlayersController;
    auto detach = [this](const char* name, std::initializer_list<ActionPhase> phases,
                         void (P::*handler)(const engine::ActionEvent&)) {
        engine::InputAction* a = playerInput->action(name);
        if (!a) return;
        for (ActionPhase phase : phases)
            a->unsubscribe(phase, *this, handler);
    };
    const auto all = {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled};
    const auto startedCanceled = {ActionPhase::Started, ActionPhase::Canceled};

    detach("ContinuePauseMenu", all, &P::ContinuePause);
    detach("MenuSettings", all, &P::MenuSet);
    detach("PopUp", all, &P::PopUpClose);
    detach("Jump", all, &P::Jump);
    detach("Run", {ActionPhase::Started}, &P::RunCall);
    detach("Run", {ActionPhase::Canceled}, &P::StopRunCall);
    detach("Hit", {ActionPhase::Started, ActionPhase::Performed}, &P::Attack);
    detach("Hit", {ActionPhase::Canceled}, &P::CancelBombShortCut);
    detach("Hit", {ActionPhase::Canceled}, &P::StopMovingPushNGrab);
    detach("Shield", startedCanceled, &P::Shield);
    detach("MenuItems", all, &P::MenuItemsEnableDisable);
    detach("NextWeapon", startedCanceled, &P::NextWeapon);
    detach("PreviousWeapon", startedCanceled, &P::PreviousWeapon);
    detach("SwordShortCut", startedCanceled, &P::SwordShortCut);
    detach("RightStick", {ActionPhase::Performed}, &P::OnRightStickMoved);
    detach("RightStick", {ActionPhase::Canceled}, &P::OnRightStickReleased);
}

} // namespace game

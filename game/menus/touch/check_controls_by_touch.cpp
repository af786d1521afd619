/*
 * Listens for fingers while enabled and turns each touch into a switch of the global input flags.
 * The list of fingers follows the down and up events by serial number.
 */
#include "game/menus/touch/check_controls_by_touch.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/touch/personalize_controls.hpp"

namespace game {

using G = GlobalVarsInGame;

void CheckControlsByTouch::onEnable() {
    personalizeControls = world().findFirst<PersonalizeControls>();
    // Enabling twice must not add the handlers twice, and the touchscreen's enable and disable
    // calls stay paired.
    if (subscribed_) return;
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.enable();
    touch.fingerDown().add(*this, &CheckControlsByTouch::FingerDown);
    touch.fingerUp().add(*this, &CheckControlsByTouch::FingerUp);
    subscribed_ = true;
}

void CheckControlsByTouch::onDisable() {
    if (!subscribed_) return;
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.fingerDown().remove(*this, &CheckControlsByTouch::FingerDown);
    touch.fingerUp().remove(*this, &CheckControlsByTouch::FingerUp);
    touch.disable();
    subscribed_ = false;
    // Fingers lifted from here on are not reported, so their serials would stay in the list.
    fingers.clear();
}

void CheckControlsByTouch::FingerDown(const engine::FingerEvent& e) {
    fingers.push_back(e.touchSerial);
    // The flags change before the refresh, which then runs with touch mode already set.
    G::gamepadUsed = false;
    G::keyboardUsed = false;
    G::touchControlsUsed = true;
    // The lookup on enable may have found none.
    if (!personalizeControls) personalizeControls = world().findFirst<PersonalizeControls>();
    if (personalizeControls) personalizeControls->ShowHideUIControls();
}

void CheckControlsByTouch::FingerUp(const engine::FingerEvent& e) {
    // A serial that is not in the list changes nothing.
    std::erase(fingers, e.touchSerial);
}

} // namespace game

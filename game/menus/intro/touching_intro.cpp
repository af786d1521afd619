/*
 * Turns finger events into calls on the hero controller: down calls StartButton, up calls
 * CancelSkipIntro. The handlers are attached while the component is enabled, and the touchscreen
 * is switched on and off along with them.
 */
#include "game/menus/intro/touching_intro.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

// Nothing is set from scene data: the controller is found when the handler is enabled.
void TouchingIntro::describe(engine::TypeBuilder<TouchingIntro>&) {}

void TouchingIntro::onEnable() {
    playersController = world().findFirst<PlayersController>();
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.enable();
    touch.fingerDown().add(*this, &TouchingIntro::FingerDown);
    touch.fingerUp().add(*this, &TouchingIntro::FingerUp);
}

// Mirrors onEnable: both handlers come off before the touchscreen is disabled, so no later event
// reaches this component. The finger list is emptied because lifts that happen from now on go
// unheard.
void TouchingIntro::onDisable() {
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.fingerDown().remove(*this, &TouchingIntro::FingerDown);
    touch.fingerUp().remove(*this, &TouchingIntro::FingerUp);
    touch.disable();
    fingers.clear();
}

void TouchingIntro::FingerDown(const engine::FingerEvent& e) {
    fingers.push_back(e.touchSerial);
    // The controller may not have existed when this was enabled, so the search is repeated until
    // one turns up.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->StartButton();
}

void TouchingIntro::FingerUp(const engine::FingerEvent& e) {
    std::erase(fingers, e.touchSerial);
    if (!playersController) playersController = world().findFirst<PlayersController>();
    // Any finger lifted ends the hold, even with another still down.
    if (playersController) playersController->CancelSkipIntro();
}

} // namespace game

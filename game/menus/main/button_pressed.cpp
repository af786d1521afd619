/*
 * Runs a press animation as a routine on the button's holder, with isScaling as the lock that
 * keeps a second press from starting another while one runs.
 */
#include "game/menus/main/button_pressed.hpp"

#include "game/menus/main/menu_scaling.hpp"

namespace game {

using namespace menu_scaling;

void ButtonPressed::describe(engine::TypeBuilder<ButtonPressed>& t) {
    t.field("isScaling", &ButtonPressed::isScaling)
        .field("scaleSpeed", &ButtonPressed::scaleSpeed)
        .field("minScale", &ButtonPressed::minScale)
        .field("maxScale", &ButtonPressed::maxScale)
        .field("delayBetweenScales", &ButtonPressed::delayBetweenScales)
        .field("delayBeforeStarting", &ButtonPressed::delayBeforeStarting);
    t.method("Pressed", &ButtonPressed::Pressed);
}

void ButtonPressed::onDisable() {
    // A stopped routine never reaches its last line, so the flag is cleared here; left set, it
    // would make Pressed ignore later presses.
    stop(scaleRoutine);
    isScaling = false;
}

void ButtonPressed::Pressed() {
    if (isScaling) return;
    scaleRoutine = startRoutine(press());
}

engine::Routine ButtonPressed::press() {
    isScaling = true;
    co_await engine::waitGame(delayBeforeStarting);
    engine::Ref<engine::Object> holder(&holderOf(object()));
    co_await scaleLinear(holder, uniformScale(*holder), minScale, scaleSpeed);
    co_await engine::waitGame(delayBetweenScales);
    // The holder may have gone during the waits, so it is checked again after each. The swell
    // starts from the scale the holder has now; with the defaults it grows from 0.7 to 1.5, then
    // drops back to 0.7.
    if (holder) co_await scaleLinear(holder, uniformScale(*holder), maxScale, scaleSpeed);
    // The swell ends small again, in the frame after it peaks.
    if (holder) setUniformScale(*holder, minScale);
    isScaling = false;
}

} // namespace game

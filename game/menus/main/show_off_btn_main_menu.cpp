/*
 * Shrinks the button's holder to nothing in a single routine, with isScaling turning away calls
 * while it runs. onDisable must clear the flag as well as stop the routine, since a routine cut
 * short never reaches its last line and later calls would be refused.
 */
#include "game/menus/main/show_off_btn_main_menu.hpp"

#include "game/menus/main/menu_scaling.hpp"

namespace game {

using namespace menu_scaling;

void showOffBtnMainMenu::describe(engine::TypeBuilder<showOffBtnMainMenu>& t) {
    t.field("isScaling", &showOffBtnMainMenu::isScaling)
        .field("scaleSpeed", &showOffBtnMainMenu::scaleSpeed)
        .field("delayBeforeStarting", &showOffBtnMainMenu::delayBeforeStarting);
    t.method("ShowOffButtons", &showOffBtnMainMenu::ShowOffButtons);
}

void showOffBtnMainMenu::onDisable() {
    stop(scaleRoutine);
    isScaling = false;
}

void showOffBtnMainMenu::ShowOffButtons() {
    if (isScaling) return;
    scaleRoutine = startRoutine(scaleOut());
}

engine::Routine showOffBtnMainMenu::scaleOut() {
    isScaling = true;
    co_await engine::waitGame(delayBeforeStarting);
    engine::Ref<engine::Object> holder(&holderOf(object()));
    // The starting size is read after the delay, so the shrink begins from whatever the holder
    // shows at that moment.
    co_await scaleLinear(holder, uniformScale(*holder), 0, scaleSpeed);
    isScaling = false;
}

} // namespace game

/*
 * Plays a button holder's entrance as one routine of two linear phases with a pause between.
 * isScaling covers the delays too, and onDisable clears it because a stopped routine cannot do so
 * itself.
 */
#include "game/menus/main/show_up_btn_main_menu.hpp"

#include "game/menus/main/menu_scaling.hpp"

namespace game {

using namespace menu_scaling;

void showUpBtnMainMenu::describe(engine::TypeBuilder<showUpBtnMainMenu>& t) {
    t.field("isScaling", &showUpBtnMainMenu::isScaling)
        .field("scaleSpeed", &showUpBtnMainMenu::scaleSpeed)
        .field("minScale", &showUpBtnMainMenu::minScale)
        .field("maxScale", &showUpBtnMainMenu::maxScale)
        .field("delayBetweenScales", &showUpBtnMainMenu::delayBetweenScales)
        .field("delayBeforeStarting", &showUpBtnMainMenu::delayBeforeStarting);
    t.method("ShowButtons", &showUpBtnMainMenu::ShowButtons);
}

void showUpBtnMainMenu::onDisable() {
    stop(scaleRoutine);
    isScaling = false;
}

void showUpBtnMainMenu::ShowButtons() {
    if (isScaling) return;
    scaleRoutine = startRoutine(scaleIn());
}

engine::Routine showUpBtnMainMenu::scaleIn() {
    // Set at once, so a second call in the same frame starts nothing.
    isScaling = true;
    co_await engine::waitGame(delayBeforeStarting);
    engine::Ref<engine::Object> holder(&holderOf(object()));
    // Each phase lasts 1 / scaleSpeed seconds whatever the distance: at speed 4 both the rise from
    // 0 to 1 and the settling from 1 to 0.7 take 0.25 s.
    co_await scaleLinear(holder, 0, maxScale, scaleSpeed);
    co_await engine::waitGame(delayBetweenScales);
    // The holder may have gone during the pause, and its scale is read only after this check.
    if (holder) co_await scaleLinear(holder, uniformScale(*holder), minScale, scaleSpeed);
    isScaling = false;
}

} // namespace game

#include "game/menus/main/navigator_ui_controller.hpp"

#include "engine/app/application.hpp"
#include "engine/ui/ui.hpp"

namespace game {

void NavigatorUIController::describe(engine::TypeBuilder<NavigatorUIController>& t) {
    t.field("firstSel", &NavigatorUIController::firstSel)
        .field("lastSel", &NavigatorUIController::lastSel)
        .field("cMain", &NavigatorUIController::cMain);
    t.method("SelectRemembered", &NavigatorUIController::SelectRemembered);
}

void NavigatorUIController::onEnable() {
    // Enabling runs while the canvas's children are still being switched on: the selection waits for the
    // delayed-call pass, so the selected button's highlight can start its animation.
    callLater("SelectRemembered", 0);
}

void NavigatorUIController::SelectRemembered() {
    // Hidden again before the call came (the end-of-demo canvas took the screen): nothing to select.
    if (!object().activeInTree()) return;
    app().module<engine::Ui>().select(lastSel ? lastSel.get() : firstSel.get());
}

void NavigatorUIController::onDisable() {
    if (!cMain || cMain.get() != &object()) return;
    // With nothing selected the button remembered before stays the one to come back to.
    if (engine::Object* selected = app().module<engine::Ui>().selected())
        lastSel = engine::Ref<engine::Object>(selected);
}

} // namespace game

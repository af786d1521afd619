/*
 * Puts the UI focus on firstSelected and tells the SettingsSelectedMenu, when there is one, which
 * widget is now selected. SelectIt() does both on enabling and leaves refocus() running to repeat
 * the focus. ForceSelec() does the same once for a widget of the caller's choice, while
 * DelayCurrentSelect() moves the focus alone, at once.
 */
#include "game/menus/screens/default_selected_btn_panel.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui.hpp"
#include "game/menus/main/navigator_ui_controller.hpp"
#include "game/menus/settings/settings_selected_menu.hpp"

namespace game {

void DefaultSelectedBtnPanel::describe(engine::TypeBuilder<DefaultSelectedBtnPanel>& t) {
    t.field("firstSelected", &DefaultSelectedBtnPanel::firstSelected)
        .field("onSelectedSettings", &DefaultSelectedBtnPanel::onSelectedSettings)
        .method("SelectIt", &DefaultSelectedBtnPanel::SelectIt)
        .method("ForceSelec", &DefaultSelectedBtnPanel::ForceSelec)
        .method("DelayCurrentSelect", &DefaultSelectedBtnPanel::DelayCurrentSelect);
}

void DefaultSelectedBtnPanel::onEnable() {
    SelectIt();
}

void DefaultSelectedBtnPanel::begin() {
    navContr = world().findFirst<NavigatorUIController>();
}

void DefaultSelectedBtnPanel::focus(engine::Object* target) {
    app().module<engine::Ui>().select(target);
}

void DefaultSelectedBtnPanel::SelectIt() {
    // Enabling runs before start-up, so the first enabling finds the highlighter here.
    if (!onSelectedSettings) onSelectedSettings = world().findFirst<SettingsSelectedMenu>();
    focus(firstSelected.get());
    if (onSelectedSettings) onSelectedSettings->NewSelected(firstSelected);
    // The routine is not awaited, so SelectIt() returns while the second focus is still pending.
    startRoutine(refocus());
}

engine::Routine DefaultSelectedBtnPanel::refocus() {
    co_await engine::waitReal(0.1);
    // firstSelected is read again after the wait, so a widget assigned meanwhile gets this focus.
    focus(firstSelected.get());
}

// Leaves firstSelected unchanged, so the next enabling returns to the panel's own widget.
void DefaultSelectedBtnPanel::ForceSelec(engine::Ref<engine::Object> forcedSelected) {
    focus(forcedSelected.get());
    if (onSelectedSettings) onSelectedSettings->NewSelected(forcedSelected);
}

void DefaultSelectedBtnPanel::DelayCurrentSelect() {
    focus(firstSelected.get());
}

} // namespace game

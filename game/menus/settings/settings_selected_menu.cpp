/*
 * Turns the name of the focused object into a bool parameter of the animator. OnStart takes the
 * object from the UI module and NewSelected gets it from the caller; both pass through Selection
 * to ActiveBtn, which clears the old highlight and sets the new one. A button therefore needs an
 * object name equal to its parameter's name.
 */
#include "game/menus/settings/settings_selected_menu.hpp"

#include <stdexcept>

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui.hpp"

namespace game {

namespace {
// The pause box's own open trigger shares the animator and is never part of the highlight.
constexpr const char* kOpenTrigger = "ShowP";
} // namespace

void SettingsSelectedMenu::describe(engine::TypeBuilder<SettingsSelectedMenu>& t) {
    t.field("animator", &SettingsSelectedMenu::animator)
        .field("btnGodUI", &SettingsSelectedMenu::btnGodUI)
        .field("btnControlsUI", &SettingsSelectedMenu::btnControlsUI)
        .field("btnENG", &SettingsSelectedMenu::btnENG)
        .field("btnCAT", &SettingsSelectedMenu::btnCAT)
        .field("btnESP", &SettingsSelectedMenu::btnESP)
        .field("btnZHO", &SettingsSelectedMenu::btnZHO)
        .field("btnContinue", &SettingsSelectedMenu::btnContinue)
        .method("OnStart", &SettingsSelectedMenu::OnStart)
        .method("NewSelected", &SettingsSelectedMenu::NewSelected);
}

void SettingsSelectedMenu::OnStart() {
    try {
        engine::Object* focused = app().module<engine::Ui>().selected();
        // Thrown only to reach the handler below, so a missing focus ends as one log line like
        // other standard exceptions on this path.
        if (!focused) throw std::runtime_error("nothing has the focus");
        Selection(engine::Ref<engine::Object>(focused), false);
    } catch (const std::exception& e) {
        engine::log::info(std::string("Exception: ") + e.what());
    }
}

void SettingsSelectedMenu::NewSelected(engine::Ref<engine::Object> selected) {
    Selection(selected, false);
}

void SettingsSelectedMenu::Selection(engine::Ref<engine::Object> currentSel, bool /*now*/) {
    // Without an object the last highlight stays on.
    if (!currentSel) return;
    ActiveBtn(currentSel->name());
}

void SettingsSelectedMenu::ActiveBtn(const std::string& name) {
    if (!animator) {
        engine::log::warning("SettingsSelectedMenu: no animator to highlight " + name);
        return;
    }
    // All parameters but the open trigger are cleared, whichever button was lit before. A
    // parameter added to this animator for another purpose would be cleared too.
    for (const engine::AnimParameter& p : animator->parameters())
        if (p.name != kOpenTrigger) animator->setBoolParam(p.name, false);
    // A focused object named "ShowP" must not fire the trigger. A name without a parameter leaves
    // no highlight on.
    if (name != kOpenTrigger && animator->hasParameter(name))
        animator->setBoolParam(name, true);
    else
        engine::log::info("SettingsSelectedMenu: no highlight named " + name);
}

} // namespace game

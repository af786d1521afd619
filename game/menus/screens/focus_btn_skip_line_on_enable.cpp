/*
 * Finds a button among the children and runs it through select, clear and select again, then
 * checks the result with the Ui module.
 */
#include "game/menus/screens/focus_btn_skip_line_on_enable.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui.hpp"

namespace game {

void FocusBtnSkipLineOnEnable::describe(engine::TypeBuilder<FocusBtnSkipLineOnEnable>&) {}

void FocusBtnSkipLineOnEnable::onEnable() {
    targetButton = nullptr;
    // The search starts at the children, so a button on this object itself is not taken, and it
    // stops at the first hit.
    for (int i = 0; i < object().numChildren() && !targetButton; ++i)
        targetButton = object().child(i)->findInChildren<engine::Button>();
    if (!targetButton) return;
    engine::Ui& ui = app().module<engine::Ui>();
    targetButton->select();
    ui.clearSelection();
    engine::Object* target = &targetButton->object();
    ui.select(target);
    // The log line appears only when this second try was needed.
    if (ui.selected() != target) {
        ui.select(target);
        engine::log::info("Button " + target->name() + " has been selected.");
    }
}

} // namespace game

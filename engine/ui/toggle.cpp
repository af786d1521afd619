/*
 * Routes clicks, submits and calls from code through one setter, which stores the new state before
 * firing the event.
 */
#include "engine/ui/toggle.hpp"

namespace engine {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeSelectable(t);
    describeEvent(t, "onChanged", &Toggle::changed_);
    t.field("checked", &Toggle::checked_);
    t.method("SetChecked", &Toggle::setChecked);
}

void Toggle::setChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    changed_.fire(on);
}

} // namespace engine

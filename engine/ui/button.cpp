/*
 * Registers the button's event and method for scene data, and fires the click only while usable.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::describe(TypeBuilder<Button>& t) {
    describeSelectable(t);
    describeEvent(t, "onClick", &Button::clicked_);
    t.method("Press", &Button::press);
}

void Button::press() {
    if (!usable()) return;
    clicked_.fire();
}

} // namespace engine

/*
 * Keeps titleObject's active state in step with this component: on when enabled, off when
 * disabled. Without a titleObject, each switch only logs a warning.
 */
#include "game/menus/screens/title_enabler.hpp"

#include "engine/core/log.hpp"

namespace game {

void TitleEnabler::describe(engine::TypeBuilder<TitleEnabler>& t) {
    t.field("titleObject", &TitleEnabler::titleObject);
}

void TitleEnabler::onEnable() {
    show(true);
}

void TitleEnabler::onDisable() {
    show(false);
}

void TitleEnabler::show(bool on) {
    if (!titleObject) {
        engine::log::warning("Title object is not assigned in the inspector.");
        return;
    }
    titleObject->setOwnActive(on);
}

} // namespace game

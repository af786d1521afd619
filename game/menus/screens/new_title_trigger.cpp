/*
 * Fires the "NewTitleAndroid" trigger on each enabling, using the assigned animator or else the
 * one on the same object.
 */
#include "game/menus/screens/new_title_trigger.hpp"

#include "engine/core/object.hpp"

namespace game {

void NewTitleTrigger::describe(engine::TypeBuilder<NewTitleTrigger>& t) {
    t.field("animator", &NewTitleTrigger::animator);
}

void NewTitleTrigger::onEnable() {
    if (!animator) animator = get<engine::StateAnimator>();
    if (animator) animator->setTriggerParam("NewTitleAndroid");
}

} // namespace game

/*
 * Keeps the rail controller's timeToChangeRailway flag up while the ridden trolley overlaps this
 * trigger and takes it down on leaving. The trigger callbacks share one setter, and the controller
 * reads the flag in its own frame.
 */
#include "game/level/mine/railway_activate_window.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/mine/mine_roles.hpp"
#include "game/level/mine/railway_controller.hpp"

namespace game {

void RailwayActivateWindow::begin() {
    trolleyLayer = mine::trolleyLayer();
    railwayController = world().findFirst<RailwayController>();
}

void RailwayActivateWindow::triggerBegin(engine::Collider& other) {
    Set(other, true);
}
void RailwayActivateWindow::triggerStay(engine::Collider& other) {
    Set(other, true);
}
void RailwayActivateWindow::triggerEnd(engine::Collider& other) {
    Set(other, false);
}

// The filter covers leaving too, so another object passing out of the area cannot clear the flag.
void RailwayActivateWindow::Set(engine::Collider& other, bool inside) {
    if (!railwayController || !mine::isTaggedPlayerOneOn(other.object(), trolleyLayer)) return;
    railwayController->timeToChangeRailway = inside;
}

} // namespace game

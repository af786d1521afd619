/*
 * Looks up the controller and the door with its own doorID at begin, then passes that id to the
 * controller when the hero enters while the door counts as open.
 */
#include "game/level/doors_traps/shut_that_door.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"

namespace game {

void ShutThatDoor::describe(engine::TypeBuilder<ShutThatDoor>& t) {
    t.field("doorID", &ShutThatDoor::doorID);
}

void ShutThatDoor::begin() {
    leversNTrapsController = world().findFirst<LeversNTrapsController>();
    // The last door of that id in scene order wins.
    for (AutomaticDoor* door : world().findAll<AutomaticDoor>(true))
        if (door->doorID == doorID) automaticDoor = door;
}

void ShutThatDoor::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    // CloseTheDoor clears isOpened at once, not on arrival, so a door already on its way shut is
    // not switched again.
    if (!automaticDoor || !automaticDoor->isOpened || !leversNTrapsController) return;
    leversNTrapsController->ADoorFinder(doorID);
}

} // namespace game

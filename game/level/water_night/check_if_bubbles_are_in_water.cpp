/*
 * Destroys its own object in the first frame in which the controller's isOnWater is false; without
 * a controller the trail stays.
 */
#include "game/level/water_night/check_if_bubbles_are_in_water.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void CheckIfBubblesAreInWater::begin() {
    playersController = world().findFirst<PlayersController>();
}

void CheckIfBubblesAreInWater::frame() {
    if (!playersController) return;
    if (!playersController->isOnWater) world().destroy(&object());
}

} // namespace game

/*
 * Sets the hero's speed aboard to his stored walking or running speed plus a fixed bonus, so a
 * stored 5 gives 6.5.
 */
#include "game/level/platforms/platform_rotatory_grabber.hpp"

#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/circle_movement.hpp"

namespace game {

namespace {
constexpr float kCirclingBonus = 1.5f;
} // namespace

void PlatformRotatoryGrabber::findMover() {
    circleMovement = findInParents<CircleMovement>();
}

float PlatformRotatoryGrabber::speedAboard(const PlayersController& pc) {
    return storedSpeed(pc) + kCirclingBonus;
}

} // namespace game

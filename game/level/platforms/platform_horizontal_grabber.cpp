/*
 * Works out the hero's speed aboard from the mover's direction and speed, copied afresh on each
 * call because the mover turns.
 */
#include "game/level/platforms/platform_horizontal_grabber.hpp"

#include <cmath>

#include "engine/physics/body.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/platform_horizontal_move.hpp"

namespace game {

void PlatformHorizontalGrabber::findMover() {
    platformHorizontalMove = findInParents<PlatformHorizontalMove>();
}

float PlatformHorizontalGrabber::speedAboard(const PlayersController& pc) {
    if (platformHorizontalMove) {
        dir = platformHorizontalMove->direction;
        speed = platformHorizontalMove->speed;
    }
    const float vx = pc.rB ? pc.rB->velocity().x : 0.0f;
    // With the platform going right at 3 and the hero walking left at a stored speed of 5, the
    // result is 5 + 3 + 1 = 9.
    const bool against = (dir == 1 && vx < 0) || (dir == -1 && vx > 0);
    // Against the platform the bonus is its whole speed whichever way it goes.
    return against ? storedSpeed(pc) + std::abs(speed) + 1 : playerMov;
}

} // namespace game

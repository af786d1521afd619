/*
 * Looks up the wall when play begins and tells it to advance when the hero enters the trigger.
 */
#include "game/level/chases/ground_starter_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"

namespace game {

void GroundStarterDetector::describe(engine::TypeBuilder<GroundStarterDetector>& t) {
    (void)t;
}

void GroundStarterDetector::begin() {
    movingWallToRight = world().findFirst<MovingWallToRight>();
}

void GroundStarterDetector::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // Retries the lookup if begin() found no wall. Crossing again during the advance changes
    // nothing, because StartMovingWallNow returns while its routine runs.
    if (!movingWallToRight) movingWallToRight = world().findFirst<MovingWallToRight>();
    if (movingWallToRight) movingWallToRight->StartMovingWallNow();
}

} // namespace game

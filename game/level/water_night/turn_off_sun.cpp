/*
 * Deactivates the sun object when a collider tagged PlayerOne enters; an unset sun is skipped.
 */
#include "game/level/water_night/turn_off_sun.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void TurnOffSun::describe(engine::TypeBuilder<TurnOffSun>& t) {
    t.field("sun", &TurnOffSun::sun);
}

void TurnOffSun::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && sun) sun->setOwnActive(false);
}

} // namespace game

/*
 * Keeps playerIsIlluminated true while the hero's collider is inside and clears it on exit; all
 * three trigger callbacks go through light.
 */
#include "game/level/water_night/light_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void LightDetector::light(engine::Collider& other, bool lit) {
    if (object().hasTag("CheckPoint") || !other.object().hasTag("PlayerOne")) return;
    G::playerIsIlluminated = lit;
}

void LightDetector::triggerBegin(engine::Collider& other) {
    light(other, true);
}

// Setting it again restores the flag when the hero leaves another, overlapping light zone.
void LightDetector::triggerStay(engine::Collider& other) {
    light(other, true);
}

void LightDetector::triggerEnd(engine::Collider& other) {
    light(other, false);
}

} // namespace game

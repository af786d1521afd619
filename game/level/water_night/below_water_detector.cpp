/*
 * Keeps two flags on the WaterScript among its parents: one for PlayerOne, one shared by
 * everything else. A stay sets them and an exit clears them.
 */
#include "game/level/water_night/below_water_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/water_night/water_script.hpp"

namespace game {

WaterScript* BelowWaterDetector::water() const {
    return object().findInParents<WaterScript>();
}

void BelowWaterDetector::triggerStay(engine::Collider& other) {
    WaterScript* w = water();
    if (!w) return;
    if (other.object().hasTag("PlayerOne"))
        w->playerBelowWater = true;
    else
        w->somethingBelowWater = true;
}

// If one of two objects leaves, the shared flag drops until the other's next stay sets it again.
void BelowWaterDetector::triggerEnd(engine::Collider& other) {
    WaterScript* w = water();
    if (!w) return;
    if (other.object().hasTag("PlayerOne"))
        w->playerBelowWater = false;
    else
        w->somethingBelowWater = false;
}

} // namespace game

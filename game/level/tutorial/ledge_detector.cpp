/*
 * Passes LedgeAchieved as the member pointer that tutoZoneReached calls on the parent director
 * when PlayerOne enters.
 */
#include "game/level/tutorial/ledge_detector.hpp"

#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void LedgeDetector::describe(engine::TypeBuilder<LedgeDetector>&) {}

void LedgeDetector::triggerBegin(engine::Collider& other) {
    tutoZoneReached(*this, other, &TutoManager::LedgeAchieved);
}

} // namespace game

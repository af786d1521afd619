/*
 * Passes the hero's presence in this trigger up to the grabber on a parent, which refuses to board
 * him without it.
 */
#include "game/level/mine/trolley_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/mine/trolley_grabber.hpp"

namespace game {

void TrolleyDetector::triggerBegin(engine::Collider& other) {
    Report(other, true);
}
void TrolleyDetector::triggerStay(engine::Collider& other) {
    Report(other, true);
}
void TrolleyDetector::triggerEnd(engine::Collider& other) {
    Report(other, false);
}

// The grabber is looked up afresh on each report; with none among the parents, the report is
// dropped.
void TrolleyDetector::Report(engine::Collider& other, bool seen) {
    if (other.object().tag() != "PlayerOne") return;
    if (auto* grabber = findInParents<TrolleyGrabber>()) grabber->playerDetected = seen;
}

} // namespace game

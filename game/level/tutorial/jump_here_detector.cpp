/*
 * Runs HideJumpHere when PlayerOne enters; the tag test and the search for the director sit in
 * tutoZoneReached.
 */
#include "game/level/tutorial/jump_here_detector.hpp"

#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void jumpHereDetector::describe(engine::TypeBuilder<jumpHereDetector>&) {}

void jumpHereDetector::triggerBegin(engine::Collider& other) {
    tutoZoneReached(*this, other, &TutoManager::HideJumpHere);
}

} // namespace game

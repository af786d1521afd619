/*
 * Forwards PlayerOne's entry to LastJoke on the director found among the parents, again at each
 * new entry.
 */
#include "game/level/tutorial/joke_detector.hpp"

#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void JokeDetector::describe(engine::TypeBuilder<JokeDetector>&) {}

void JokeDetector::triggerBegin(engine::Collider& other) {
    tutoZoneReached(*this, other, &TutoManager::LastJoke);
}

} // namespace game

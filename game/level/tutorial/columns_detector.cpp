/*
 * Turns a trigger entry into a call of ColumnsAchieved; tutoZoneReached drops every object not
 * tagged PlayerOne.
 */
#include "game/level/tutorial/columns_detector.hpp"

#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void ColumnsDetector::describe(engine::TypeBuilder<ColumnsDetector>&) {}

void ColumnsDetector::triggerBegin(engine::Collider& other) {
    tutoZoneReached(*this, other, &TutoManager::ColumnsAchieved);
}

} // namespace game

/*
 * Mirrors the zone's occupancy into activateLookUpCanvas on the first TutoManager of the world,
 * which reads it in its frame(). No tag is tested.
 */
#include "game/level/tutorial/look_up_detector_tuto.hpp"

#include "engine/scene/world.hpp"
#include "game/level/tutorial/tuto_manager.hpp"

namespace game {

void LookUpDetectorTuto::describe(engine::TypeBuilder<LookUpDetectorTuto>&) {}

void LookUpDetectorTuto::begin() {
    tutoManager = world().findFirst<TutoManager>();
}

void LookUpDetectorTuto::triggerBegin(engine::Collider&) {
    setInside(true);
}

// When one of two colliders leaves, the flag drops; the stay of the other raises it again.
void LookUpDetectorTuto::triggerStay(engine::Collider&) {
    setInside(true);
}

void LookUpDetectorTuto::triggerEnd(engine::Collider&) {
    setInside(false);
}

void LookUpDetectorTuto::setInside(bool inside) {
    if (tutoManager) tutoManager->activateLookUpCanvas = inside;
}

} // namespace game

/*
 * Ends the torch lesson only if torchIsOn holds, tested on entry and again during the stay.
 */
#include "game/level/tutorial/torch_lighter_detector.hpp"

#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void TorchLighterDetector::describe(engine::TypeBuilder<TorchLighterDetector>&) {}

void TorchLighterDetector::triggerBegin(engine::Collider& other) {
    check(other);
}

// Catches a torch lit after the entry; while it burns, each further stay calls TorchLighter again.
void TorchLighterDetector::triggerStay(engine::Collider& other) {
    check(other);
}

void TorchLighterDetector::check(const engine::Collider& other) const {
    if (GlobalVarsInGame::torchIsOn) tutoZoneReached(*this, other, &TutoManager::TorchLighter);
}

} // namespace game

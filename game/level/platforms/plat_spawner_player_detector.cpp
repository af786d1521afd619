/*
 * Passes the hero's presence in this trigger on to the spawner found among its parents; entry and
 * stay both go through detect.
 */
#include "game/level/platforms/plat_spawner_player_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/platforms/plat_spawner.hpp"

namespace game {

void PlatSpawnerPlayerDetector::begin() {
    platSpawner = findInParents<PlatSpawner>();
}

void PlatSpawnerPlayerDetector::triggerBegin(engine::Collider& other) {
    detect(other);
}

void PlatSpawnerPlayerDetector::triggerStay(engine::Collider& other) {
    // Sets the flag again if it was cleared while he is still inside.
    detect(other);
}

void PlatSpawnerPlayerDetector::detect(engine::Collider& other) {
    if (platSpawner && other.object().hasTag("PlayerOne")) platSpawner->isDetected = true;
}

} // namespace game

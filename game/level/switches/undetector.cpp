/*
 * Solves a puzzle spot when its collider enters this trigger and unsolves it when the collider
 * leaves.
 */
#include "game/level/switches/undetector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/switches/aligned_detector.hpp"

namespace game {
namespace {

// Returns null for an object with another tag and for a tagged one without a detector, so both
// callbacks ignore them.
AlignedDetector* spotOf(engine::Collider& other) {
    if (other.object().tag() != "ObjectiveSpot") return nullptr;
    return other.object().get<AlignedDetector>();
}

} // namespace

void Undetector::triggerBegin(engine::Collider& other) {
    if (AlignedDetector* spot = spotOf(other)) spot->Detected();
}

void Undetector::triggerEnd(engine::Collider& other) {
    if (AlignedDetector* spot = spotOf(other)) {
        spot->Undetected();
        spot->detected = false;
    }
}

} // namespace game

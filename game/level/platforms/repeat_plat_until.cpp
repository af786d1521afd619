/*
 * Ends a spawner's repeat when the hero enters this trigger, then clears isDetected and
 * instantiated so that neither stays set from the last round.
 */
#include "game/level/platforms/repeat_plat_until.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/platforms/plat_spawner.hpp"

namespace game {

void RepeatPlatUntil::begin() {
    platSpawner = findInParents<PlatSpawner>();
}

void RepeatPlatUntil::triggerBegin(engine::Collider& other) {
    if (!platSpawner || !other.object().hasTag("PlayerOne")) return;
    platSpawner->CancelRepeat();
    platSpawner->isDetected = false;
    platSpawner->instantiated = false;
}

} // namespace game

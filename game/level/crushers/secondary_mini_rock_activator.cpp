/*
 * Hands the hero's entry on to the MiniRockSpawnerActivator found upward from here;
 * ActivateMiniRocks ignores a call while its stream runs, so entering again adds nothing.
 */
#include "game/level/crushers/secondary_mini_rock_activator.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/crushers/mini_rock_spawner_activator.hpp"

namespace game {

void secondaryMiniRockActivator::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (auto* activator = findInParents<MiniRockSpawnerActivator>()) activator->ActivateMiniRocks();
}

} // namespace game

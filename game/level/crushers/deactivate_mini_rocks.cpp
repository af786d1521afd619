/*
 * Finds the scene's first MiniRockSpawnerActivator at begin and tells it to stop when an object
 * tagged PlayerOne enters the trigger; if none was found, the entry does nothing.
 */
#include "game/level/crushers/deactivate_mini_rocks.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/crushers/mini_rock_spawner_activator.hpp"

namespace game {

void DeactivateMiniRocks::begin() {
    miniRockSpawnerActivator = world().findFirst<MiniRockSpawnerActivator>();
}

void DeactivateMiniRocks::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && miniRockSpawnerActivator)
        miniRockSpawnerActivator->DeactivateMiniRockSpawner();
}

} // namespace game

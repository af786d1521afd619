/*
 * Runs a named repeating call that takes a rock from the pools and moves it to the spawn point.
 * The activated flag guards the stream: starting sets it, stopping clears it, so the stream can be
 * started again later.
 */
#include "game/level/crushers/mini_rock_spawner_activator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/pools/projectile_pools.hpp"

namespace game {
namespace {

constexpr double kRockPeriod = 2;

} // namespace

void MiniRockSpawnerActivator::describe(engine::TypeBuilder<MiniRockSpawnerActivator>& t) {
    using M = MiniRockSpawnerActivator;
    t.field("miniRockSpawner", &M::miniRockSpawner).field("projectilePools", &M::projectilePools);
    // The repeat is started and cancelled by the string "SpawnMiniRocks", so this name and those
    // strings must stay alike.
    t.method("ActivateMiniRocks", &M::ActivateMiniRocks)
        .method("DeactivateMiniRockSpawner", &M::DeactivateMiniRockSpawner)
        .method("SpawnMiniRocks", &M::SpawnMiniRocks);
}

void MiniRockSpawnerActivator::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && !activated) ActivateMiniRocks();
}

void MiniRockSpawnerActivator::ActivateMiniRocks() {
    // Other triggers call this directly, so the guard stands here too; without it a second call
    // would add another repeat.
    if (activated) return;
    // The delay of 0 asks for the first rock without the 2 s wait.
    callRepeating("SpawnMiniRocks", 0, kRockPeriod);
    activated = true;
    engine::log::info("The small-rock stream '" + object().name() + "' starts");
}

void MiniRockSpawnerActivator::DeactivateMiniRockSpawner() {
    cancelCalls("SpawnMiniRocks");
    if (activated) engine::log::info("The small-rock stream '" + object().name() + "' stops");
    activated = false;
}

void MiniRockSpawnerActivator::SpawnMiniRocks() {
    // A reference left unset is filled from the shared instance at the first drop and kept.
    if (!projectilePools) projectilePools = ProjectilePools::Instance;
    GiantRock* rock = projectilePools ? projectilePools->GetMiniRock() : nullptr;
    // An empty pool costs this one drop; the repeat goes on and tries again 2 s later.
    if (!rock) {
        engine::log::warning("No mini rock available in the pool.");
        return;
    }
    if (miniRockSpawner) rock->object().setPosition(miniRockSpawner->position());
    engine::log::info("The small-rock stream '" + object().name() + "' drops a rock");
}

} // namespace game

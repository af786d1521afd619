/*
 * Turns two request flags into a repeating call that takes platforms from the pool. Other code
 * sets startFalling or stopCoruoutine, and frame() acts on the flag and clears it. Each call
 * places one platform at the spawner and may override its speed.
 */
#include "game/level/chases/platform_lava_fall_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/level/chases/platform_lava_fall.hpp"

namespace game {

void PlatformLavaFallSpawner::describe(engine::TypeBuilder<PlatformLavaFallSpawner>& t) {
    using S = PlatformLavaFallSpawner;
    t.field("startFalling", &S::startFalling)
        .field("spawnRate", &S::spawnRate)
        .field("spawnTime", &S::spawnTime)
        .field("fallVelocity", &S::fallVelocity)
        .field("stopCoruoutine", &S::stopCoruoutine)
        .field("projectilePools", &S::projectilePools);
    t.method("SpawnPlatform", &S::SpawnPlatform);
}

void PlatformLavaFallSpawner::frame() {
    // The start is handled before the stop, so if both flags are set in one frame the stop wins.
    if (startFalling) {
        // A rate of 0 would repeat without end in one frame; one second is the slowest sane pace.
        callRepeating("SpawnPlatform", spawnTime, spawnRate > 0 ? spawnRate : 1);
        startFalling = false;
    }
    if (stopCoruoutine) {
        cancelCalls("SpawnPlatform");
        stopCoruoutine = false;
    }
}

void PlatformLavaFallSpawner::SpawnPlatform() {
    if (!projectilePools) projectilePools = ProjectilePools::Instance;
    PlatformLavaFall* platform = projectilePools ? projectilePools->GetPlatformLavaFall() : nullptr;
    // An empty pool costs only this drop; the repeating call goes on.
    if (!platform) {
        engine::log::warning("No Platforms available in pool.");
        return;
    }
    platform->object().setPosition(object().position());
    // Zero leaves the platform's own speed settings alone. Writing the fields here is early
    // enough, because the platform reads them in its first frame.
    if (fallVelocity != 0) {
        platform->randomVelocity = false;
        platform->manualVelocity = fallVelocity;
    }
}

} // namespace game

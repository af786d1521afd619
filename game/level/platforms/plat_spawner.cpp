/*
 * Takes platforms from a pool, places them and overwrites some of their settings. Without
 * waitToDetector, begin starts the repeating calls; with it, frame waits for isDetected, which is
 * not set here, and then acts once, with instantiated as the latch.
 */
#include "game/level/platforms/plat_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/level/platforms/new_plat_move.hpp"

namespace game {

void PlatSpawner::describe(engine::TypeBuilder<PlatSpawner>& t) {
    using P = PlatSpawner;
    t.field("SpawnPoint", &P::SpawnPoint)
        .field("ColliderToIgnorePlat", &P::ColliderToIgnorePlat)
        .field("ColliderToIgnorePlat2", &P::ColliderToIgnorePlat2)
        .field("moveSpeed", &P::moveSpeed)
        .field("horizontal", &P::horizontal)
        .field("waitToDetector", &P::waitToDetector)
        .field("repeat", &P::repeat)
        .field("isDetected", &P::isDetected)
        .field("instantiated", &P::instantiated)
        .field("notChangeOnCollision", &P::notChangeOnCollision)
        .field("timeToSpawn", &P::timeToSpawn)
        .field("ProjectilePools", &P::projectilePools);
    // The name CreatePlatform is also written out in startRepeating and CancelRepeat, so a rename
    // must change all three.
    t.method("CreatePlatform", &P::CreatePlatform).method("CancelRepeat", &P::CancelRepeat);
}

void PlatSpawner::startRepeating() {
    callRepeating("CreatePlatform", 0, timeToSpawn);
}

void PlatSpawner::begin() {
    if (!SpawnPoint)
        engine::log::error("PlatSpawner '" + object().path() + "': no SpawnPoint, its platforms start here");
    if (!waitToDetector) startRepeating();
}

void PlatSpawner::frame() {
    if (!waitToDetector || !isDetected || instantiated) return;
    if (repeat)
        startRepeating();
    else
        CreatePlatform();
    instantiated = true;
}

void PlatSpawner::CreatePlatform() {
    NewPlatMove* plat = projectilePools ? projectilePools->GetNewPlatMove() : nullptr;
    // An empty pool costs only this one platform; the repeating calls go on.
    if (!plat) {
        engine::log::warning("No Platforms available in pool.");
        return;
    }
    // PlaceAt also makes the spawn point the reference for the platform's range limits or circle.
    plat->PlaceAt(SpawnPoint ? SpawnPoint->position() : object().position());
    if (auto* own = plat->get<engine::Collider>()) {
        if (ColliderToIgnorePlat) engine::physics().ignorePair(*own, *ColliderToIgnorePlat, true);
        if (ColliderToIgnorePlat2) engine::physics().ignorePair(*own, *ColliderToIgnorePlat2, true);
    }
    plat->moveSpeed = moveSpeed;
    plat->horizontalMovement = horizontal;
    // The flag can only switch reversing off; when it is false, the platform keeps its own
    // setting.
    if (notChangeOnCollision) plat->changeOnCollision = false;
}

// Leaves instantiated as it is, so frame does not start the calls again after a detected start.
void PlatSpawner::CancelRepeat() {
    cancelCalls("CreatePlatform");
}

} // namespace game

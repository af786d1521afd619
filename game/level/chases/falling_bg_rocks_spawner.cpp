/*
 * Drops rocks at random for as long as canSpawn is set. frame() watches that flag and starts or
 * stops a single spawning routine, which calls SpawnRock() and then waits out the interval.
 * SpawnRock() can also be called by itself for one extra rock.
 */
#include "game/level/chases/falling_bg_rocks_spawner.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FallingBGRocksSpawner::describe(engine::TypeBuilder<FallingBGRocksSpawner>& t) {
    using F = FallingBGRocksSpawner;
    t.field("FallingRock", &F::FallingRock)
        .field("FallingRock2", &F::FallingRock2)
        .field("maxRangeX", &F::maxRangeX)
        .field("minRangeX", &F::minRangeX)
        .field("maxSize", &F::maxSize)
        .field("minSize", &F::minSize)
        .field("spawnInterval", &F::spawnInterval)
        .field("canSpawn", &F::canSpawn)
        .field("minRotation", &F::minRotation)
        .field("maxRotation", &F::maxRotation)
        .field("minTorque", &F::minTorque)
        .field("maxTorque", &F::maxTorque);
    t.method("SpawnRock", &F::SpawnRock);
}

void FallingBGRocksSpawner::frame() {
    // The running check keeps it to one routine; without it each frame would start another. The
    // first rock falls at once, since the routine waits after spawning.
    if (canSpawn && !spawning.running()) {
        spawning = startRoutine(SpawnRocks());
    } else if (!canSpawn && spawning.running()) {
        stop(spawning);
        spawning = {};
    }
}

engine::Routine FallingBGRocksSpawner::SpawnRocks() {
    for (;;) {
        SpawnRock();
        // A zero interval would drop a rock every frame; that is the fastest it goes.
        co_await engine::waitGame(spawnInterval > 0 ? spawnInterval : 0.01);
    }
}

void FallingBGRocksSpawner::SpawnRock() {
    engine::Random& random = engine::Random::global();
    const engine::Vec3 at = object().position();
    // The range is relative to the spawner: at x 100 with limits -5 and 5, rocks start between 95
    // and 105.
    const float x = random.real(at.x + minRangeX, at.x + maxRangeX);
    const engine::TemplateRef& kind = random.unit() < 0.5f ? FallingRock : FallingRock2;
    const float angle = random.real(minRotation, maxRotation);
    const float size = random.real(minSize, maxSize);
    const float torque = random.real(minTorque, maxTorque);
    if (!kind) return;
    engine::Object* rock = engine::instantiate(world(), kind, engine::Vec3{x, at.y, 0}, engine::Quat::aboutZ(angle));
    if (!rock) return;
    rock->setLocalScale({size, size, 1});
    engine::Body* body = rock->get<engine::Body>();
    // A template without a body gets one here, so that the spin has something to act on.
    if (!body) body = &rock->add<engine::Body>();
    body->applyAngularImpulse(torque);
}

} // namespace game

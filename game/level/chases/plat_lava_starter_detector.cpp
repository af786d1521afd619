/*
 * Plays one of two roles, chosen by finisher: ending the lava run or starting it. The starter
 * releases a group of platforms and the spawners at once, then leaves the lava and the gate to a
 * delayed routine. StopLavaDetector undoes all of this and clears detected, so the hero can start
 * the run again. The manager is looked up again wherever it is needed and still unknown.
 */
#include "game/level/chases/plat_lava_starter_detector.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/chain/map07_manager.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/chases/platform_lava_fall.hpp"
#include "game/level/chases/platform_lava_fall_spawner.hpp"

namespace game {

namespace {
// The log line written at the start spells out 10 s itself, so change both together.
constexpr double kLavaDelay = 10.0;
// The gate's local height when closed.
constexpr float kGateClosedY = -21.75f;
} // namespace

void PlatLavaStarterDetector::describe(engine::TypeBuilder<PlatLavaStarterDetector>& t) {
    using D = PlatLavaStarterDetector;
    t.field("platformLavaFallPosition", &D::platformLavaFallPosition)
        .field("platformLavaFall", &D::platformLavaFall)
        .field("platfromFallSpawner", &D::platfromFallSpawner)
        .field("movingLava", &D::movingLava)
        .field("finisher", &D::finisher);
    t.method("StopLavaDetector", &D::StopLavaDetector);
}

void PlatLavaStarterDetector::begin() {
    map07Manager = world().findFirst<Map07Manager>();
}

void PlatLavaStarterDetector::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (finisher) {
        if (!map07Manager) map07Manager = world().findFirst<Map07Manager>();
        // The flag is set once; entering the finisher again neither writes nor logs.
        if (map07Manager && !map07Manager->finished) {
            map07Manager->finished = true;
            engine::log::info("The lava run is finished: the hero reached the top");
        }
        return;
    }
    // Only the first entry starts the run; without this a second one would spawn another group and
    // another delayed routine.
    if (detected) return;
    if (platformLavaFall) {
        // The group appears at the marker if one is assigned, otherwise at the trigger itself.
        const engine::Vec3 at = platformLavaFallPosition ? platformLavaFallPosition->position() : object().position();
        if (engine::Object* group = engine::instantiate(world(), platformLavaFall, at, engine::Quat::identity())) {
            // Kept so that StopLavaDetector can find the group and destroy it.
            tmpPlatLavaFall = group;
            for (PlatformLavaFall* p : group->findAllInChildren<PlatformLavaFall>(true))
                p->paused = false;
        }
    }
    for (const engine::Ref<engine::Object>& s : platfromFallSpawner)
        if (s)
            if (auto* spawner = s->get<PlatformLavaFallSpawner>()) spawner->startFalling = true;
    // The handle is kept so that a stop within the ten seconds can cancel the lava and the gate.
    startRoutine_ = startRoutine(StartLavaLater());
    detected = true;
    engine::log::info("The lava run starts: the platforms fall, the lava rises in 10 s");
}

engine::Routine PlatLavaStarterDetector::StartLavaLater() {
    co_await engine::waitGame(kLavaDelay);
    if (movingLava) movingLava->StartMovingLavaNow();
    placeGate(kGateClosedY);
    engine::log::info("The lava rises and the ground gate closes");
}

// Changes only the local height: x is kept and local z is set to 0. Does nothing without a manager
// or a gate.
void PlatLavaStarterDetector::placeGate(float localY) {
    if (!map07Manager) map07Manager = world().findFirst<Map07Manager>();
    if (!map07Manager || !map07Manager->GroundGateLava) return;
    engine::Object& gate = *map07Manager->GroundGateLava;
    gate.setLocalPosition({gate.localPosition().x, localY, 0});
}

void PlatLavaStarterDetector::StopLavaDetector() {
    detected = false;
    // Cancelled before the lava is stopped, so a pending start cannot set it rising again
    // afterwards.
    if (startRoutine_) stop(startRoutine_);
    startRoutine_ = {};
    if (movingLava) movingLava->StopMovingLava();
    // This only raises a flag; each spawner cancels its repeating call in its own next frame().
    for (const engine::Ref<engine::Object>& s : platfromFallSpawner)
        if (s)
            if (auto* spawner = s->get<PlatformLavaFallSpawner>()) spawner->stopCoruoutine = true;
    // Riders are detached first, so they are no longer children of the group when it is destroyed.
    if (tmpPlatLavaFall) {
        for (PlatformLavaFall* p : tmpPlatLavaFall->findAllInChildren<PlatformLavaFall>(true))
            p->DropRiders();
        world().destroy(tmpPlatLavaFall.get());
    }
    tmpPlatLavaFall = {};
    if (!map07Manager) map07Manager = world().findFirst<Map07Manager>();
    if (!map07Manager || !map07Manager->GroundGateLava) return;
    // The open height is recorded in world coordinates; a gate under a moved parent needs it in its own.
    const engine::Vec2 open = map07Manager->GroundGateLavaPosOpen;
    engine::Object* parent = map07Manager->GroundGateLava->parent();
    // Under an unrotated, unscaled parent at height 10, an open height of -5 becomes a local
    // height of -15.
    placeGate(parent ? parent->inverseTransformPoint({open.x, open.y, 0}).y : open.y);
}

} // namespace game

/*
 * Lets a crate that stays in the zone drop through the parent platform. A stay event stores both
 * colliders, switches off collision between the two and starts a routine that switches it back on.
 * The flag isCollisionIgnored spans that whole time, so further stay events are turned away until
 * the routine has ended.
 */
#include "game/level/crates/avoid_stuck_objects.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

namespace {
constexpr double kLetThroughTime = 2;
} // namespace

void AvoidStuckObjects::describe(engine::TypeBuilder<AvoidStuckObjects>&) {}

void AvoidStuckObjects::triggerStay(engine::Collider& other) {
    if (isCollisionIgnored || !other.object().hasTag("Crate")) return;
    try {
        engine::Object* platform = object().parent();
        platformCollider = platform ? platform->get<engine::Collider>() : nullptr;
        barrelCollider = &other;
        engine::log::info("Barril detectado en zona crítica. Ignorando colisión temporalmente.");
        engine::physics().ignorePair(*platformCollider, *barrelCollider, true);
        // Set only after the pair is ignored: if that call throws, the flag stays false and the
        // next stay event tries again.
        isCollisionIgnored = true;
        startRoutine(RestoreCollision());
    } catch (const std::exception& e) {
        engine::log::error(std::string("Error al ignorar la colisión: ") + e.what());
    }
}

engine::Routine AvoidStuckObjects::RestoreCollision() {
    co_await engine::waitGame(kLetThroughTime);
    try {
        // A crate broken meanwhile took its side of the pair with it.
        if (barrelCollider) engine::physics().ignorePair(*platformCollider, *barrelCollider, false);
        engine::log::info("Colisión entre barril y plataforma restaurada.");
    } catch (const std::exception& e) {
        engine::log::error(std::string("Error al restaurar la colisión: ") + e.what());
    }
    // Outside the try block, so a restore that throws still frees the zone for the next crate.
    isCollisionIgnored = false;
}

} // namespace game

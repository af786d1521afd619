/*
 * Takes a projectile from the pools, clears what its last flight left on it, and launches it by
 * impulse. The frame timer and outside callers share the same Throw, which does nothing but sound
 * and warn when no projectile is to be had. Flight time and return to the pool are the
 * projectile's own business.
 */
#include "game/enemies/projectiles/shuriken_thrower.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/projectiles/shuriken.hpp"
#include "game/flow/pools/projectile_pools.hpp"

namespace game {

void ShurikenThrower::describe(engine::TypeBuilder<ShurikenThrower>& t) {
    t.field("alwaysThrow", &ShurikenThrower::alwaysThrow)
        .field("delayStart", &ShurikenThrower::delayStart)
        .field("throwCadence", &ShurikenThrower::throwCadence)
        .field("throwPoint", &ShurikenThrower::throwPoint)
        .field("throwAngle", &ShurikenThrower::throwAngle)
        .field("throwForce", &ShurikenThrower::throwForce)
        .field("rotationSpeed", &ShurikenThrower::rotationSpeed)
        .field("shurikenGravity", &ShurikenThrower::shurikenGravity)
        .field("throwLeft", &ShurikenThrower::throwLeft)
        .field("throwRight", &ShurikenThrower::throwRight)
        .field("islavaBall", &ShurikenThrower::islavaBall)
        .field("onHitDestroy", &ShurikenThrower::onHitDestroy)
        .field("groundToIgnoreCollider", &ShurikenThrower::groundToIgnoreCollider)
        .field("projectilePools", &ShurikenThrower::projectilePools)
        .field("timeSinceLastThrow", &ShurikenThrower::timeSinceLastThrow);
    t.method("Throw", &ShurikenThrower::Throw);
}

void ShurikenThrower::frame() {
    if (!alwaysThrow) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    // The start delay is used up before the cadence begins to count: a delay of 0.5 s and a
    // cadence of 1 s put the first throw about 1.5 s in. Both timers stand still while alwaysThrow
    // is off.
    if (delayStart > 0) {
        delayStart -= dt;
        return;
    }
    timeSinceLastThrow += dt;
    if (timeSinceLastThrow >= throwCadence) {
        Throw();
        // Any time beyond the cadence is dropped, so a long frame gives one throw, not several. A
        // Throw called from outside leaves this timer alone.
        timeSinceLastThrow = 0;
    }
}

void ShurikenThrower::Throw() {
    // The throw sounds before the pool is asked, so an empty pool still clicks.
    if (auto* sound = get<engine::SoundSource>(); sound && !sound->isPlaying()) sound->play();
    ProjectilePools* pools = projectilePools ? projectilePools.get() : ProjectilePools::Instance.get();
    Shuriken* projectile = nullptr;
    if (pools) projectile = islavaBall ? pools->GetLavaBall() : pools->GetShuriken();
    if (!projectile) {
        engine::log::warning("No shurikens available in pool.");
        return;
    }
    engine::Object& thrown = projectile->object();
    thrown.setPosition(throwPoint ? throwPoint->position() : object().position());
    thrown.setEulerZ(throwAngle);
    auto* body = thrown.get<engine::Body>();
    if (body) {
        // A pooled body may still carry motion and the gravity a hit gave it, and the impulse
        // below adds to whatever velocity it has.
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        body->setGravityScale(shurikenGravity);
    }
    if (groundToIgnoreCollider) {
        auto* ground = groundToIgnoreCollider->get<engine::Collider>();
        auto* own = thrown.get<engine::Collider>();
        if (ground && own) engine::physics().ignorePair(*ground, *own, true);
        // StartRestore undoes the ignored pair 0.2 s later using this reference, so it has to be
        // set first.
        projectile->groundToRestoreCollider = groundToIgnoreCollider;
        projectile->StartRestore();
    }
    // Set on each throw because throwers with different settings can share one pool.
    projectile->onHitDestroy = onHitDestroy;
    // Left wins if both sides are set. With neither, the sideways push and the spin are zero and
    // only the vertical part remains.
    const float side = throwLeft ? -1.0f : (throwRight ? 1.0f : 0.0f);
    const float a = throwAngle * std::numbers::pi_v<float> / 180.0f;
    if (body) {
        // The side mirrors x only: force 10 at 30 degrees to the left gives about (-8.66, 5), to
        // the right (8.66, 5).
        body->applyImpulse({side * throwForce * std::cos(a), throwForce * std::sin(a)});
        body->applyTorque(side * rotationSpeed);
    }
}

} // namespace game

#include "game/enemies/projectiles/shuriken.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"

namespace game {

namespace {
constexpr double kFlightLength = 10;  // after this long in the air it goes back to its pool
constexpr double kRestoreDelay = 0.2; // the ground it was thrown through turns solid again after this
} // namespace

void Shuriken::describe(engine::TypeBuilder<Shuriken>& t) {
    t.field("isLavaBall", &Shuriken::isLavaBall)
        .field("onHitDestroy", &Shuriken::onHitDestroy)
        .field("destroyExplosion", &Shuriken::destroyExplosion)
        .field("groundToRestoreCollider", &Shuriken::groundToRestoreCollider);
    t.method("ReturnToPool", &Shuriken::ReturnToPool);
}

void Shuriken::onEnable() {
    // Each flight gets its own ten seconds: switching off ends the routine with the old one.
    return_ = startRoutine(returnAfterFlight());
}

engine::Routine Shuriken::returnAfterFlight() {
    co_await engine::waitGame(kFlightLength);
    ReturnToPool();
}

void Shuriken::StartRestore() {
    if (restore_.running()) stop(restore_);
    restore_ = startRoutine(restoreGround());
}

engine::Routine Shuriken::restoreGround() {
    co_await engine::waitGame(kRestoreDelay);
    if (!object().activeInTree() || !groundToRestoreCollider) co_return;
    auto* ground = groundToRestoreCollider->get<engine::Collider>();
    auto* own = get<engine::Collider>();
    if (ground && own) engine::physics().ignorePair(*ground, *own, false);
}

void Shuriken::ReturnToPool() {
    if (restore_.running()) stop(restore_);
    object().setOwnActive(false);
    ProjectilePools* pools = ProjectilePools::Instance.get();
    if (!pools) return;
    if (isLavaBall)
        pools->ReturnLavaBall(this);
    else
        pools->ReturnShuriken(this);
}

void Shuriken::collisionBegin(const engine::Collision&) {
    if (auto* sound = get<engine::SoundSource>()) sound->play();
    if (!onHitDestroy) {
        // Spent: it drops and lies there until its flight time is up.
        if (auto* body = get<engine::Body>()) body->setGravityScale(1);
        return;
    }
    if (!destroyExplosion.empty())
        engine::instantiate(world(), destroyExplosion, object().position(), engine::Quat::identity());
    ReturnToPool();
}

} // namespace game

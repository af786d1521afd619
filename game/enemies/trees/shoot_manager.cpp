/*
 * Releases an arrow in two steps: DelayShootForAnim only schedules ThrowObject, which then creates
 * the arrow, marks who shot it, excludes collisions with the shooter and sets the launch velocity.
 * The aim is read from the sensor component at the release, not when the shot is scheduled, so a
 * target that moves during the delay is still followed.
 */
#include "game/enemies/trees/shoot_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"

namespace game {

namespace {
constexpr float kSamePoint = 0.00001f;
}

void ShootManager::describe(engine::TypeBuilder<ShootManager>& t) {
    t.field("throwableObject", &ShootManager::throwableObject)
        .field("throwSpeed", &ShootManager::throwSpeed)
        .field("adjustX", &ShootManager::adjustX)
        .field("adjustY", &ShootManager::adjustY);
    t.method("DelayShootForAnim", &ShootManager::DelayShootForAnim).method("ThrowObject", &ShootManager::ThrowObject);
}

void ShootManager::begin() {
    rayCastsCheckers = get<RayCastsCheckers>();
}

void ShootManager::DelayShootForAnim() {
    // The method is looked up by this string, so it must match the name registered in describe.
    callLater("ThrowObject", kReleaseDelay);
}

void ShootManager::ThrowObject() {
    // Death switches the bow off: a shot drawn just before it is never released.
    if (!enabled()) return;
    if (throwableObject.empty()) {
        engine::log::error("ShootManager: '" + object().path() + "' has no arrow to throw");
        return;
    }
    engine::Object& self = object();
    const engine::Vec3 at = self.position();
    const float sx = self.localScale().x;
    engine::Object* arrowObject = engine::instantiate(
        world(), throwableObject, engine::Vec3{at.x + adjustX * sx, at.y + adjustY, 0}, engine::Quat::identity());
    if (!arrowObject) return;
    if (auto* arrow = arrowObject->get<Arrow>()) {
        arrow->fromArcher = true;
        arrow->goblinsArcher = &self;
    }
    // Covers the colliders on the archer's child objects too, and is done before the arrow gets
    // its velocity.
    if (auto* own = arrowObject->get<engine::Collider>())
        for (engine::Collider* c : self.findAllInChildren<engine::Collider>(true))
            engine::physics().ignorePair(*own, *c, true);

    if (!rayCastsCheckers) rayCastsCheckers = get<RayCastsCheckers>();
    targetPoint = rayCastsCheckers ? rayCastsCheckers->targetPosShoot : engine::Vec3{};
    const engine::Vec3 toTarget = targetPoint - at;
    const float L = toTarget.length();
    // Below this length the direction stays zero, which avoids dividing by a distance of zero.
    const engine::Vec3 d = L < kSamePoint ? engine::Vec3{} : toTarget * (1 / L);
    const float t = L / throwSpeed;
    const float g = engine::Body::gravity3D();
    auto* body = arrowObject->get<engine::Body>();
    if (!body) {
        engine::log::warning("ShootManager: the thrown object '" + arrowObject->name() + "' has no physics body");
        return;
    }
    const engine::Vec3 v = d * throwSpeed;
    // Over t seconds a pull of g drops the arrow by t * t * g / 2, and the extra upward speed of t
    // * g / 2 makes up for it. With L = 20 and throwSpeed = 10, t is 2 and the added speed equals
    // g.
    body->setVelocity({v.x, v.y + t * g * 0.5f});
}

} // namespace game

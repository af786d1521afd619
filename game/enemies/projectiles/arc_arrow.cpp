/*
 * Moves the arrow along a computed arc until it catches something or reaches the aim point, then
 * hands it to physics with a single push. addedForce marks that handover: before it the position
 * is set by hand, after it the body moves the arrow. Catches are also reported to the hero or the
 * shooter once startCheking is set, and they start the delay after which the tag changes. The tag
 * then switches off detection and flight, while the turning along the velocity goes on.
 */
#include "game/enemies/projectiles/arc_arrow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {
constexpr float kHitForce = 200;    // the push of an arrow that struck something solid
constexpr float kTargetForce = 500; // the push at the end of the arc
constexpr float kAimNudge = 0.1f;   // an arc that caught nothing flies a little past its aim point
constexpr float kFaceFlightSpeed = 2.5f;
constexpr double kSpentDelay = 0.1;
constexpr float kNoSpan = 1e-5f; // launch and aim this close in x leave no arc to fly
} // namespace

// The originals keep the launch and aim points as given, since frame() may shift target later.
void ArcArrow::storeFlight(engine::Vec3 archerPos, engine::Vec3 targetPos) {
    archer = archerPos;
    target = targetPos;
    originalArcher = archerPos;
    originalTarget = targetPos;
}

void ArcArrow::takeBodyAndCollider() {
    rb = get<engine::Body>();
    capsule = get<engine::CapsuleCollider>();
}

void ArcArrow::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    if (!object().hasTag("Arrow")) {
        std::vector<engine::Collider*> caught;
        if (hitsmth)
            caught = engine::physics().circleAll(hitsmth->position().xy(), detectionRange,
                                                 engine::QueryFilter::of(allMasks));
        if (object().position().x == target.x) {
            // Remembered in a flag because the shift below moves target.x, after which the
            // comparison no longer holds.
            targetReached = true;
            if (caught.empty()) {
                // On past the aim point, in the direction it flew, and down.
                const float ahead = target.x >= archer.x ? kAimNudge : -kAimNudge;
                // The arrow sits on the old aim point here, so the push would otherwise have no
                // direction. Flying right, the shift gives it one 45 degrees down and ahead.
                target = {target.x + ahead, target.y - kAimNudge, 0};
            }
        }
        if (startCheking) {
            for (engine::Collider* c : caught) {
                if (c->object().hasTag("PlayerOne")) {
                    if (auto hero = world().findFirst<PlayersController>()) hero->movedByArrow = true;
                } else {
                    tellShooterMissed();
                }
            }
            // The circle may catch something on many frames, but only one routine may run.
            if (!caught.empty() && !spentPending_) {
                spentPending_ = true;
                startRoutine(becomeSpent());
            }
        }
        // Only a solid capsule is stopped by a catch; with a trigger capsule the arrow stays on
        // its arc up to the aim point.
        if (!caught.empty() && capsule && !capsule->isTrigger()) {
            if (!addedForce) turnPhysical(kHitForce);
        } else if (targetReached || object().position().x == target.x) {
            if (!addedForce) turnPhysical(kTargetForce);
        } else if (!addedForce) {
            arcStep(dt);
        }
    }
    // Below this speed the arrow keeps its last angle, as a nearly still body has no steady
    // direction to face.
    if (addedForce && rb && rb->speed() > kFaceFlightSpeed) {
        const engine::Vec2 v = rb->velocity();
        object().setEulerZ(engine::mathf::atan2Deg(v.y, v.x));
    }
}

void ArcArrow::arcStep(float dt) {
    dist = target.x - archer.x;
    // dist is a divisor below, so a near-zero span must leave first.
    if (std::abs(dist) < kNoSpan) {
        // No span to arc over: straight at the aim point.
        turnPhysical(kTargetForce);
        return;
    }
    const engine::Vec3 at = object().position();
    nextX = engine::mathf::approach(at.x, target.x, speed * dt);
    baseY = archer.y + (target.y - archer.y) * std::clamp((nextX - archer.x) / dist, 0.0f, 1.0f);
    // A parabola that is 0 at both ends and 2 in the middle: from x 0 to 10, at x 5, it is 2 * 5 *
    // -5 / -25 = 2. With heights 0 and 4 at the ends, baseY is 2 there and the arrow is at 4.
    height = 2 * (nextX - archer.x) * (nextX - target.x) / (-0.25f * dist * dist);
    movePosition = {nextX, baseY + height, at.z};
    angle = engine::mathf::atan2Deg(movePosition.y - at.y, movePosition.x - at.x);
    object().setEulerZ(angle);
    object().setPosition(movePosition);
}

void ArcArrow::turnPhysical(float force) {
    // Set before the body check, so the arc ends even for an arrow without a body.
    addedForce = true;
    if (!rb) return;
    // The type changes first, so that the force acts on a body that responds to it.
    rb->setType(engine::BodyType::Dynamic);
    const engine::Vec2 towards = (target.xy() - object().position().xy()).normalised();
    rb->applyForce(towards * force);
}

engine::Routine ArcArrow::becomeSpent() {
    co_await engine::waitGame(kSpentDelay);
    object().setTag("Arrow");
}

} // namespace game

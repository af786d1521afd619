/*
 * Plays a trap's reveal and shoot animations and, a short stretch of game time after Shoot, spawns
 * the arrow and sends it off horizontally. Both public calls set their flag at once, but the arrow
 * comes from a routine, so hasShot is already true while no arrow exists yet. Neither call tests
 * its own flag, so a caller that wants a single shot has to check hasShot first.
 */
#include "game/level/doors_traps/arrow_thrower.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

namespace {
// Seconds from the trigger until the arrow flies.
constexpr double kShotDelay = 0.2;
} // namespace

void ArrowThrower::describe(engine::TypeBuilder<ArrowThrower>& t) {
    t.field("arrow", &ArrowThrower::arrow)
        .field("launchForce", &ArrowThrower::launchForce)
        .field("adjustX", &ArrowThrower::adjustX)
        .field("adjustY", &ArrowThrower::adjustY)
        .field("aThrowerID", &ArrowThrower::aThrowerID)
        .field("hasShot", &ArrowThrower::hasShot)
        .field("hasRevealed", &ArrowThrower::hasRevealed);
    t.method("Reveal", &ArrowThrower::Reveal).method("Shoot", &ArrowThrower::Shoot);
}

void ArrowThrower::begin() {
    animator = get<engine::StateAnimator>();
}

void ArrowThrower::Reveal() {
    hasRevealed = true;
    engine::log::info("The arrow thrower '" + object().name() + "' shows itself");
    // A thrower on an inactive object is revealed before it ever started.
    if (!animator) animator = get<engine::StateAnimator>();
    if (animator) animator->setBoolParam("hasRevealed", true);
}

void ArrowThrower::Shoot() {
    if (!animator) animator = get<engine::StateAnimator>();
    if (animator) animator->setTriggerParam("shoot");
    hasShot = true;
    startRoutine(shotAfterDelay());
}

engine::Routine ArrowThrower::shotAfterDelay() {
    co_await engine::waitGame(kShotDelay);
    // Checked only after the delay, so the animation has started and hasShot is set even when
    // there is no template.
    if (!arrow) {
        engine::log::warning("ArrowThrower '" + object().path() + "' has no arrow to shoot");
        co_return;
    }
    // The sign of the x scale is the facing, and its size also scales the offset and the speed.
    // With adjustX 0.5 and the thrower at x 10, scale 1 starts the arrow at 9.5 flying left, and
    // scale -1 starts it at 10.5 flying right.
    const float s = object().localScale().x;
    const engine::Vec3 at = object().position();
    engine::Object* shot = engine::instantiate(world(), arrow, engine::Vec3{at.x - adjustX * s, at.y - adjustY, 0},
                                               engine::Quat::identity());
    if (!shot) co_return;
    engine::log::info("The arrow thrower '" + object().name() + "' shoots an arrow");
    if (auto* body = shot->get<engine::Body>()) body->setVelocity({-s * launchForce, 0});
    auto* own = get<engine::Collider>();
    auto* arrowCollider = shot->get<engine::Collider>();
    // The arrow appears close to the thrower, so without this the two colliders could hit each
    // other at launch.
    if (own && arrowCollider) engine::physics().ignorePair(*own, *arrowCollider);
}

} // namespace game

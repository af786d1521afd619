/*
 * Asks for paths on a timer from the start, so one may be ready before the bird is scared. Nothing
 * moves until itsTimeToFly is set; then the sound plays once, and fly runs each frame as long as
 * there is a path, a target and a body. The force points straight at the target, and the waypoints
 * only advance currentWaypoint, which frame checks before it calls fly.
 */
#include "game/level/wildlife/flying_bird.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/level/wildlife/bird.hpp"

namespace game {

namespace {
constexpr double kRepathPeriod = 0.5;
// Pull strength, a whole number drawn in this closed range.
constexpr int kSpeedMin = 1900, kSpeedMax = 1999;
// Above the target within this: the bird has arrived and goes.
constexpr float kArrived = 0.2f;
} // namespace

void FlyingBird::describe(engine::TypeBuilder<FlyingBird>& t) {
    t.field("target", &FlyingBird::target)
        .field("nextWaypointDistance", &FlyingBird::nextWaypointDistance)
        .field("itsTimeToFly", &FlyingBird::itsTimeToFly)
        .field("pigeonFly", &FlyingBird::pigeonFly);
    t.method("UpdatePath", &FlyingBird::UpdatePath);
}

void FlyingBird::begin() {
    seeker = get<engine::PathRequester>();
    rb = get<engine::Body>();
    animator = get<engine::StateAnimator>();
    audioSource = get<engine::SoundSource>();
    // Drawn once for each bird, so birds startled together do not all fly at the same pace.
    speed = static_cast<float>(engine::Random::global().integer(kSpeedMin, kSpeedMax + 1));
    if (!seeker) engine::log::error("FlyingBird: '" + object().name() + "' has no PathRequester; it cannot fly off");
    callRepeating("UpdatePath", 0, kRepathPeriod);
}

void FlyingBird::UpdatePath() {
    // A new request waits until the requester is idle, so a slow search is not asked for again on
    // top of itself.
    if (!seeker || !seeker->idle() || !target) return;
    const engine::Vec2 at = rb ? rb->position() : object().position().xy();
    engine::Ref<FlyingBird> self(this);
    seeker->request({at.x, at.y, 0}, target->position(), [self](const engine::Path& p) {
        // The answer may come after fly has destroyed the bird, hence the check on the reference.
        if (self) self->OnPathComplete(p);
    });
}

void FlyingBird::OnPathComplete(const engine::Path& p) {
    if (p.failed) return;
    path = p;
    // The new path begins where the bird was when it asked, so the count starts over.
    currentWaypoint = 0;
}

void FlyingBird::frame() {
    if (!itsTimeToFly) return;
    if (!flySoundOnce) {
        flySoundOnce = true;
        engine::log::info("FlyingBird: " + object().name() + " is startled");
        if (audioSource && pigeonFly) audioSource->playOverlay(pigeonFly);
    }
    // Also stops at an empty path, which keeps the index in fly within the waypoints.
    if (!path || currentWaypoint >= static_cast<int>(path->waypoints.size()) || !target || !rb) return;
    fly(static_cast<float>(world().clock().frameDt()));
}

void FlyingBird::fly(float dt) {
    const engine::Vec2 at = rb->position();
    const engine::Vec2 goal = target->position().xy();
    direction = (goal - at).normalised();

    if (!tookOff_) {
        tookOff_ = true;
        engine::log::info("FlyingBird: " + object().name() + " takes off");
    }
    // The ground part sets the velocity outright when it walks, which would cancel the pull.
    if (Bird* ground = get<Bird>()) ground->setEnabled(false);
    rb->setConstraints(engine::BodyConstraints::None);
    rb->setGravityScale(0);
    if (animator) animator->setBoolParam("fly", true);

    // Scaled by the frame time: at 0.02 seconds a speed of 1900 gives a force of 38.
    rb->applyForce(direction * speed * dt);

    // The last waypoint is kept until the bird is above its target: passing it early must not leave the
    // bird coasting on with nobody steering it.
    const engine::Vec3 waypoint = path->waypoints[static_cast<size_t>(currentWaypoint)];
    const bool last = currentWaypoint + 1 >= static_cast<int>(path->waypoints.size());
    if (!last && (at - waypoint.xy()).length() < nextWaypointDistance) ++currentWaypoint;

    // Only the x distance counts, at whatever height: 4.9 against a target at 5 is an arrival.
    if (std::fabs(at.x - goal.x) < kArrived) {
        engine::log::info("FlyingBird: " + object().name() + " is gone");
        world().destroy(&object());
        return;
    }

    const engine::Vec3 s = object().localScale();
    isFacingRight = s.x > 0;
    if ((direction.x > 0 && s.x < 0) || (direction.x < 0 && s.x > 0)) {
        object().setLocalScale({-s.x, s.y, s.z});
        isFacingRight = !isFacingRight;
    }
    const float a = engine::mathf::atan2Deg(goal.y - at.y, goal.x - at.x);
    // A mirrored sprite has its nose at 180 degrees, so the half turn is added: a target up and to
    // the left is at 135, which becomes 315, a tilt of 45 with the nose up.
    object().setEulerZ(isFacingRight ? a : a + 180);
}

void FlyingBird::collisionBegin(const engine::Collision& collision) {
    if (!collision.own || !collision.other) return;
    const bool crate = collision.other->object().hasTag("MovingCrate") ||
                       (collision.otherObject && collision.otherObject->hasTag("MovingCrate"));
    // The first touch still reaches the ground part, which takes it as a scare; after that this
    // pair of colliders no longer stops the flight.
    if (crate) engine::physics().ignorePair(*collision.own, *collision.other);
}

} // namespace game

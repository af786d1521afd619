/*
 * Keeps a flyer supplied with paths and pushes it along the latest one. UpdatePath sends a
 * request, the answer lands in OnPathComplete, which swaps in the path, and fly follows it a frame
 * at a time. A Medibomb that touches the flyer, as a collision or as a trigger, gives it the hero
 * as `player`.
 */
#include "game/enemies/standalone/path_flyer.hpp"

#include "engine/core/object.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/flyer_path.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

namespace {
constexpr float kFacingSpeed = 0.1f;
} // namespace

void PathFlyer::takeFlightParts() {
    seeker = get<engine::PathRequester>();
    rb = get<engine::Body>();
    startingPos = rb ? rb->position() : object().position().xy();
}

// False while a request is still being worked out, so a repeated UpdatePath does not pile a second
// one on top.
bool PathFlyer::seekerDone() const {
    return seeker && !seeker->isDestroyed() && seeker->idle();
}

void PathFlyer::UpdatePath() {
    // The death may switch this component off before its own frame sees it: a corpse asks no more paths.
    if (damage_ && damage_->dead) {
        cancelCalls("UpdatePath");
        return;
    }
    if (!rb) return;
    const engine::Vec3 from{rb->position().x, rb->position().y, 0};
    // The answer may come after the flyer is gone, so the callback holds a Ref and tests it
    // instead of using a bare `this`.
    engine::Ref<PathFlyer> self(this);
    auto answer = [self](const engine::Path& p) {
        if (self) self->OnPathComplete(p);
    };
    if (seekerDone() && target) seeker->request(from, target->position(), answer);
    if (seekerDone() && !target && awake) seeker->request(from, {newDestination.x, newDestination.y, 0}, answer);
}

void PathFlyer::OnPathComplete(const engine::Path& p) {
    // A failed answer leaves the old path and waypoint as they were; a good one restarts at
    // waypoint 0, since the old index means nothing on a new path.
    if (p.failed) return;
    path = p;
    currentWaypoint = 0;
}

engine::Object* PathFlyer::heroInCircle() {
    hitSurroundings =
        engine::physics().circleAll(object().position().xy(), checkPlayerRadius, engine::QueryFilter::of(playerMask));
    // The mask may let other objects through, so the tag decides who is the hero.
    for (engine::Collider* c : hitSurroundings)
        if (c->object().hasTag("PlayerOne")) return &c->object();
    return nullptr;
}

void PathFlyer::fly(float dt) {
    if (!rb) return;
    if (flyer::followPath(*rb, path, currentWaypoint, speed, nextWaypointDistance, dt))
        flyer::faceBy(object(), rb->velocity().x, kFacingSpeed);
}

void PathFlyer::wakeByBomb(engine::Object& other) {
    if (!other.hasTag("Medibomb")) return;
    if (auto hero = world().findFirst<PlayerOneScript>()) player = &hero->object();
}

void PathFlyer::collisionBegin(const engine::Collision& collision) {
    if (collision.other) wakeByBomb(collision.other->object());
    if (collision.otherObject) wakeByBomb(*collision.otherObject);
}

void PathFlyer::triggerBegin(engine::Collider& other) {
    wakeByBomb(other.object());
}

} // namespace game

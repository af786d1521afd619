/*
 * Flies a body toward its target along paths requested every half second. UpdatePath asks,
 * OnPathComplete stores the answer, and each frame pushes the body along the stored path, which
 * stays in use until a new one arrives.
 */
#include "game/enemies/standalone/enemy_ai.hpp"

#include "engine/core/object.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/flyer_path.hpp"

namespace game {

namespace {
constexpr double kRepathPeriod = 0.5;
constexpr float kFacingForce = 0.01f;
} // namespace

void enemyAI::describe(engine::TypeBuilder<enemyAI>& t) {
    t.field("target", &enemyAI::target)
        .field("speed", &enemyAI::speed)
        .field("nextWaypointDistance", &enemyAI::nextWaypointDistance);
    // Must match the name that begin gives to callRepeating.
    t.method("UpdatePath", &enemyAI::UpdatePath);
}

void enemyAI::begin() {
    seeker = get<engine::PathRequester>();
    rb = get<engine::Body>();
    callRepeating("UpdatePath", 0, kRepathPeriod);
}

void enemyAI::UpdatePath() {
    // Skips the turn while a request is still running, so requests do not pile up.
    if (!seeker || seeker->isDestroyed() || !seeker->idle() || !rb || !target) return;
    // The answer may come after this component is gone; the reference lets the callback drop it.
    engine::Ref<enemyAI> self(this);
    seeker->request({rb->position().x, rb->position().y, 0}, target->position(), [self](const engine::Path& p) {
        if (self) self->OnPathComplete(p);
    });
}

void enemyAI::OnPathComplete(const engine::Path& p) {
    // A failed search keeps the old path and its progress. A new path restarts at waypoint 0, as
    // the old index means nothing in it.
    if (p.failed) return;
    path = p;
    currentWaypoint = 0;
}

void enemyAI::frame() {
    if (!rb) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    if (auto force = flyer::followPath(*rb, path, currentWaypoint, speed, nextWaypointDistance, dt))
        flyer::faceBy(object(), force->x, kFacingForce);
}

} // namespace game

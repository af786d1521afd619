/*
 * Steers flying bodies by force and mirrors them by scale; the waypoint index belongs to the
 * caller and is advanced here.
 */
#include "game/enemies/standalone/flyer_path.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"

namespace game::flyer {

namespace {
constexpr float kSamePoint = 0.00001f;
} // namespace

std::optional<engine::Vec2> followPath(engine::Body& body, const std::optional<engine::Path>& path,
                                       int& currentWaypoint, float speed, float nextWaypointDistance, float dt) {
    // The index may stand one past the last waypoint, which is how a finished path shows itself.
    if (!path || currentWaypoint < 0 || currentWaypoint >= static_cast<int>(path->waypoints.size()))
        return std::nullopt;
    const engine::Vec2 here = body.position();
    const engine::Vec2 waypoint = path->waypoints[static_cast<size_t>(currentWaypoint)].xy();
    const engine::Vec2 towards = waypoint - here;
    const float length = towards.length();
    const engine::Vec2 direction = length < kSamePoint ? engine::Vec2{} : towards * (1.0f / length);
    // At speed 200 and a step of 0.02 s the push has length 4, whatever the distance.
    const engine::Vec2 force = direction * (speed * dt);
    body.applyForce(force);
    // Uses the distance from before the push and advances at most one waypoint per call.
    if (length < nextWaypointDistance) ++currentWaypoint;
    return force;
}

void faceBy(engine::Object& object, float vx, float threshold) {
    object.setLocalScale(vx >= threshold ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1});
}

} // namespace game::flyer

#pragma once
// What the flying enemies share: following a path by pushing their body toward the next waypoint, and
// facing by a horizontal speed.
#include <optional>

#include "engine/core/vec.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class Object;
} // namespace engine

namespace game::flyer {

// Pushes `body` toward waypoint `currentWaypoint` with speed × dt and moves on to the next waypoint once
// nearer than `nextWaypointDistance`. Returns the force added, or none when there is no waypoint left to
// follow (no path, or past its end).
std::optional<engine::Vec2> followPath(engine::Body& body, const std::optional<engine::Path>& path,
                                       int& currentWaypoint, float speed, float nextWaypointDistance, float dt);

// Scale (1, 1, 1) when `vx` ≥ `threshold`, else (−1, 1, 1).
void faceBy(engine::Object& object, float vx, float threshold);

} // namespace game::flyer

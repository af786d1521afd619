#pragma once
// Follows paths to a destination (or a target object's position): asks its requester again every repath
// interval, walks the waypoints (moving on once within the next-waypoint distance) and reports the
// velocity it wants. It moves its object itself only with `moves` set; otherwise a body or a script uses
// wantedVelocity().
#include <vector>

#include "engine/core/component.hpp"
#include "engine/nav/path.hpp"

namespace engine {

class PathRequester;

class PathAgent : public Component {
public:
    Vec3 destination{};
    Ref<Object> target; // when set, its position is the destination
    float maxSpeed = 3;
    float nextWaypointDistance = 1;
    float endDistance = 0.05f; // the end counts as reached within this
    float repathInterval = 0.5f;
    bool moves = false;

    static void describe(TypeBuilder<PathAgent>& t);
    void wake() override;
    void frame() override;

    Vec3 wantedVelocity() const;
    bool hasPath() const { return !waypoints_.empty(); }
    bool reachedEnd() const;
    int waypointIndex() const { return index_; }
    const std::vector<Vec3>& waypoints() const { return waypoints_; }
    // Asks for a new path now (the answer comes next frame).
    void repath();

private:
    void take(const Path& p);
    void advanceWaypoints();

    Ref<PathRequester> requester_;
    std::vector<Vec3> waypoints_;
    int index_ = 0;
    double lastRepath_ = -1;
};

} // namespace engine

/*
 * Steers an object along waypoints: a frame may ask the requester for a new path, moves the
 * waypoint index on and, with moves set, steps the object toward the current waypoint. Answers
 * arrive later through a callback that replaces the waypoint list, so the old path stays in use
 * while a request is pending. Steps change x and y and leave z alone.
 */
#include "engine/nav/path_agent.hpp"

#include "engine/core/object.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void PathAgent::describe(TypeBuilder<PathAgent>& t) {
    t.field("destination", &PathAgent::destination)
        .field("target", &PathAgent::target)
        .field("maxSpeed", &PathAgent::maxSpeed)
        .field("nextWaypointDistance", &PathAgent::nextWaypointDistance)
        .field("endDistance", &PathAgent::endDistance)
        .field("repathInterval", &PathAgent::repathInterval)
        .field("moves", &PathAgent::moves);
    t.method("Repath", &PathAgent::repath);
}

void PathAgent::wake() {
    PathRequester* r = get<PathRequester>();
    if (!r) r = &object().add<PathRequester>();
    requester_ = Ref<PathRequester>(r);
}

void PathAgent::repath() {
    PathRequester* r = requester_.get();
    if (!r) return;
    if (Object* t = target.get()) destination = t->position();
    lastRepath_ = world().clock().gameTime();
    // The callback may run after this agent is gone, so it holds a Ref and checks it rather than
    // capturing this.
    Ref<PathAgent> self(this);
    r->request(object().position(), destination, [self](const Path& p) {
        if (PathAgent* a = self.get()) a->take(p);
    });
}

void PathAgent::take(const Path& p) {
    if (p.failed) {
        waypoints_.clear();
        index_ = 0;
        return;
    }
    waypoints_ = p.waypoints;
    // The first waypoint is where the agent stood when it asked.
    index_ = waypoints_.size() > 1 ? 1 : 0;
    advanceWaypoints();
}

void PathAgent::advanceWaypoints() {
    const Vec3 pos = object().position();
    // Stops at the last waypoint to keep the index valid: with 4 waypoints it never passes 3.
    while (index_ + 1 < static_cast<int>(waypoints_.size()) &&
           Vec3::distance(pos, waypoints_[static_cast<size_t>(index_)]) < nextWaypointDistance)
        ++index_;
}

bool PathAgent::reachedEnd() const {
    return !waypoints_.empty() && index_ + 1 >= static_cast<int>(waypoints_.size()) &&
           Vec3::distance(object().position(), waypoints_.back()) <= endDistance;
}

Vec3 PathAgent::wantedVelocity() const {
    if (waypoints_.empty() || reachedEnd()) return {};
    Vec3 d = waypoints_[static_cast<size_t>(index_)] - object().position();
    d.z = 0;
    return d.normalised() * maxSpeed;
}

void PathAgent::frame() {
    const double now = world().clock().gameTime();
    PathRequester* r = requester_.get();
    // lastRepath_ starts at -1, so the first frame asks at once. A pending request is left to
    // finish, since a new one would replace it.
    if (r && r->idle() && (lastRepath_ < 0 || now - lastRepath_ >= repathInterval)) repath();
    advanceWaypoints();
    if (!moves) return;
    const Vec3 v = wantedVelocity();
    // Zero covers both an empty path and a reached end, so the waypoint read below exists.
    if (v.sqrLength() == 0) return;
    const Vec3 pos = object().position();
    const Vec3 goal = waypoints_[static_cast<size_t>(index_)];
    // Speed 3 over a 0.02 s frame gives 0.06; a waypoint 0.04 away is then landed on exactly.
    const float stepLen = static_cast<float>(world().clock().frameDt()) * maxSpeed;
    Vec3 flat = goal - pos;
    flat.z = 0;
    // Never past the waypoint in one frame.
    if (flat.length() <= stepLen)
        object().setPosition({goal.x, goal.y, pos.z});
    else
        object().setPosition(pos + v * static_cast<float>(world().clock().frameDt()));
    advanceWaypoints();
}

} // namespace engine

/*
 * Records where the object has been: advance() first drops expired points, then may add the
 * current position, and bounds() spans what is left. points_ and born_ run in parallel, oldest
 * first, and must change together.
 */
#include "engine/render/trail.hpp"

#include "engine/core/object.hpp"
#include "engine/time/clock.hpp"

namespace engine {

Trail::Trail(const Trail& other)
    : Renderer(other), emitting(other.emitting), time(other.time), minVertexDistance(other.minVertexDistance) {}

void Trail::describe(TypeBuilder<Trail>& t) {
    t.inherit<Renderer>();
    t.field("emitting", &Trail::emitting);
    t.field("time", &Trail::time);
    t.field("minVertexDistance", &Trail::minVertexDistance);
    t.method("clear", &Trail::clear);
}

Vec3 Trail::point(int index) const {
    return index >= 0 && index < pointCount() ? points_[static_cast<size_t>(index)] : Vec3{};
}

void Trail::clear() {
    points_.clear();
    born_.clear();
}

void Trail::advance(const Clock& clock) {
    double now = clock.gameTime();
    size_t expired = 0;
    // Birth times only rise along the list, so the expired points form its front. With time 5, a
    // point born at 10 goes at 15.
    while (expired < born_.size() && now - born_[expired] >= time)
        ++expired;
    if (expired > 0) {
        points_.erase(points_.begin(), points_.begin() + static_cast<long>(expired));
        born_.erase(born_.begin(), born_.begin() + static_cast<long>(expired));
    }
    if (!emitting) return;
    Vec3 at = object().position();
    // Distance is measured from the last point kept, so slow movement adds up until it reaches
    // minVertexDistance.
    if (points_.empty() || Vec3::distance(points_.back(), at) >= minVertexDistance) {
        points_.push_back(at);
        born_.push_back(now);
    }
}

Rect Trail::bounds() const {
    Vec2 at = object().position().xy();
    Rect r{at, at};
    for (const Vec3& p : points_)
        r.include(p.xy());
    return r;
}

} // namespace engine

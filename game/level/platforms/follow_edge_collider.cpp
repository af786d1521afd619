/*
 * Steps its object toward one point of a list each frame and turns to the next on arrival,
 * wrapping from last to first. The list is copied in begin, so later changes to the collider do
 * not reach it.
 */
#include "game/level/platforms/follow_edge_collider.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FollowEdgeCollider::describe(engine::TypeBuilder<FollowEdgeCollider>& t) {
    using F = FollowEdgeCollider;
    t.field("edgeCollider", &F::edgeCollider)
        .field("speed", &F::speed)
        .field("currentPointIndex", &F::currentPointIndex);
}

void FollowEdgeCollider::begin() {
    if (edgeCollider) points = edgeCollider->points();
}

void FollowEdgeCollider::frame() {
    if (points.empty()) return;
    if (currentPointIndex < 0 || currentPointIndex >= static_cast<int>(points.size())) currentPointIndex = 0;
    const float step = speed * static_cast<float>(world().clock().frameDt());
    const engine::Vec2 target = points[static_cast<size_t>(currentPointIndex)];
    const engine::Vec2 at = object().position().xy();
    const engine::Vec2 to = target - at;
    const float dist = to.length();
    // Landing exactly on the target lets the arrival test below succeed: with a step of 0.1 and
    // 0.04 left, the other 0.06 is dropped.
    const engine::Vec2 next = dist <= step || dist == 0 ? target : at + to * (step / dist);
    object().setPosition({next.x, next.y, 0});
    if ((next - target).sqrLength() < 1e-10f)
        currentPointIndex = (currentPointIndex + 1) % static_cast<int>(points.size());
}

} // namespace game

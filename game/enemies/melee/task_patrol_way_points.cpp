/*
 * Moves straight towards the current waypoint, snaps onto it when close, then waits before heading
 * for the next. It answers RUNNING in every case, so it never ends its branch by itself.
 */
#include "game/enemies/melee/task_patrol_way_points.hpp"

#include <utility>

#include "game/enemies/trees/goblins_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

TaskPatrolWayPoints::TaskPatrolWayPoints(engine::Object& transform, std::vector<engine::Ref<engine::Object>> waypoints)
    : MeleeLeaf(transform), _waypoints(std::move(waypoints)) {}

NodeState TaskPatrolWayPoints::Evaluate() {
    if (_waypoints.empty()) return state = NodeState::RUNNING;
    if (_waiting) {
        _waitCounter += frameTime();
        if (_waitCounter >= kWaitTime) {
            _waiting = false;
            setBool("Walking", true);
        }
        return state = NodeState::RUNNING;
    }
    engine::Object* wp = _waypoints.at(static_cast<size_t>(_currentWaypointIndex)).get();
    // A waypoint that is gone gives no place to walk to, so no step is taken.
    if (!wp) return state = NodeState::RUNNING;
    const engine::Vec3 at = _transform->position();
    const engine::Vec3 to = wp->position();
    if ((at - to).length() < kReached) {
        _transform->setPosition(to);
        _waitCounter = 0;
        _waiting = true;
        // Wraps round: with three waypoints the index goes 0, 1, 2, 0.
        _currentWaypointIndex = (_currentWaypointIndex + 1) % static_cast<int>(_waypoints.size());
        setBool("Walking", false);
        return state = NodeState::RUNNING;
    }
    const float speed = _goblin ? _goblin->speed : 2;
    const engine::Vec3 d = to - at;
    const float step = speed * frameTime();
    const float len = d.length();
    // The cap prevents overshooting. With a step of 0.04 and 0.1 left, it covers 0.4 of the gap;
    // with 0.03 left it lands on the waypoint.
    _transform->setPosition(len <= step ? to : at + d * (step / len));
    faceTowards(to, facingRight_);
    return state = NodeState::RUNNING;
}

} // namespace game

#pragma once
// A waypoint patrol leaf, kept for trees that want one: walks from waypoint to waypoint at the host's
// `speed`, waiting 1 s at each. The shipped trees patrol with TaskPatrolMelee instead.
#include <vector>

#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class TaskPatrolWayPoints : public MeleeLeaf {
public:
    TaskPatrolWayPoints(engine::Object& transform, std::vector<engine::Ref<engine::Object>> waypoints);

    static constexpr float kWaitTime = 1;
    // Closer than this, the waypoint counts as reached.
    static constexpr float kReached = 0.01f;

    BehaviorTree::NodeState Evaluate() override;

    std::vector<engine::Ref<engine::Object>> _waypoints;
    int _currentWaypointIndex = 0;
    float _waitCounter = 0;
    bool _waiting = false;

private:
    bool facingRight_ = true;
};

} // namespace game

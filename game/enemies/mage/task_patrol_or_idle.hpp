#pragma once
// The mage's patrol: back and forth on its ledge at 2 units a second, turning with a one-second pause at
// an edge, at a wall and now and then at random; it stands while a beam is being prepared.
#include "engine/core/vec.hpp"
#include "game/enemies/mage/mage_leaf.hpp"

namespace game {

class TaskPatrolOrIdle : public MageLeaf {
public:
    explicit TaskPatrolOrIdle(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    bool _waiting = false;
    float _waitTime = 1;
    float _waitCounter = 0;
    engine::Vec2 movementDir{1, 0};
    bool isFacingRight = false;
};

} // namespace game

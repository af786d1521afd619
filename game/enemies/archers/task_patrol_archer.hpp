#pragma once
// The archer's patrol: it stands while the hero is within shooting range and faced; otherwise it walks
// its ledge, turning with a short pause at an edge or a wall (it sometimes jumps a wall instead).
#include "game/enemies/archers/archer_leaf.hpp"

namespace game {

class TaskPatrolArcher : public ArcherLeaf {
public:
    explicit TaskPatrolArcher(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;

    engine::Vec2 movementDir{1, 0};
    float _waitTime = 1;
    float _waitCounter = 0;
    bool _waiting = false;
    bool isFacingRight = false;
    float Dist = 0;
    engine::Ref<engine::Object> target;

private:
    void patrol();
    void turn();
};

} // namespace game

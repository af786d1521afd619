#pragma once
// The skeleton archer's hold: with the hero close it stands facing him, and with its back against a wall
// it now and then leaps away or lashes out; it lets a hero go who stays in reach too long.
#include "game/enemies/archers/archer_leaf.hpp"

namespace game {

class TaskArcherRunFromTarget : public ArcherLeaf {
public:
    explicit TaskArcherRunFromTarget(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;
    void RunAwayFromPlayer();

    bool isFacingRight = false;
    float timeToRunFromPlayer = 3;
    float Dist = 0;
    engine::Ref<engine::Object> target;
    float cooldownAgainstWall = 0;

private:
    BehaviorTree::NodeState hold();
};

} // namespace game

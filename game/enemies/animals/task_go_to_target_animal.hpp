#pragma once
// The aggressive animal's charge: it runs at the stored target within `fovRange` + 1, never onto a trap,
// and gives the target up when it cannot close in within `timeToCatchPlayer`.
#include "game/enemies/animals/animal_leaf.hpp"

namespace game {

class TaskGoToTargetAnimal : public AnimalLeaf {
public:
    explicit TaskGoToTargetAnimal(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    float timeToCatchPlayer = 3;
    engine::Ref<engine::Object> target;
    float chaseingSpeed = 0;
    bool isSteppingBack = false;
    float fovRange = 0;
    float attackRange = 0;

private:
    BehaviorTree::NodeState charge();
};

} // namespace game

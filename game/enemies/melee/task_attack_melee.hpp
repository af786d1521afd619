#pragma once
// A plain strike leaf, kept for trees that want one: once a second it fires "Attacking" at a noticed hero,
// and forgets him when he is dead. The shipped trees strike through CheckEnemyInAttackRange instead.
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class TaskAttackMelee : public MeleeLeaf {
public:
    explicit TaskAttackMelee(engine::Object& transform);

    static constexpr float kAttackTime = 1;

    BehaviorTree::NodeState Evaluate() override;

    float _attackCounter = 0;
};

} // namespace game

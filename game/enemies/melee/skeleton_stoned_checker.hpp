#pragma once
// The skeleton's stun gate: after a frontal shield hit the skeleton stands still with stars over its head
// for 2 s; otherwise the gate lets its branch go on.
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class SkeletonStonedChecker : public MeleeLeaf {
public:
    explicit SkeletonStonedChecker(engine::Object& transform);

    static constexpr float kStunTime = 2;

    BehaviorTree::NodeState Evaluate() override;

    bool isStoned = false;
    float timeRestoreStoned = kStunTime;
};

} // namespace game

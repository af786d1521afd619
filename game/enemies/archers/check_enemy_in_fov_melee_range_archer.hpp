#pragma once
// The archer's melee sight: the hero on the sight rays within the melee range, not behind ground, becomes
// the target; a lost target is still acted on for a while, then dropped and forgotten.
#include <vector>

#include "engine/physics/hit.hpp"
#include "game/enemies/archers/archer_leaf.hpp"

namespace game {

class CheckEnemyInFOVMeleeRangeArcher : public ArcherLeaf {
public:
    explicit CheckEnemyInFOVMeleeRangeArcher(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;

    // The hero's layer, the only one the sight rays collect.
    static int _playerLayerMask;
    bool firstSeen = true;
    float Dist = 0;
    // Seconds left of acting on a target no longer seen; forgotten at 0.
    float timeSeeingPlayer = 20;
    engine::Ref<engine::Object> t;
    std::vector<engine::Hit> frontPlayerCheckColliders;
    std::vector<engine::Hit> backPlayerCheckColliders;
    float fovRange = 3;
    float distanceToWall = 100;

private:
    bool CheckRays();
};

} // namespace game

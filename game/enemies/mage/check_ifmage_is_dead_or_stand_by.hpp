#pragma once
// The mage's guard: lets the branch behind it run while the mage lives, and cuts a teleport short when
// it is killed or collapses on stand-by.
#include "game/enemies/mage/mage_leaf.hpp"

namespace game {

class CheckifMageisDeadOrStandBy : public MageLeaf {
public:
    explicit CheckifMageisDeadOrStandBy(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;
};

} // namespace game

#pragma once
// The mage's spell range: a hero nearer than `attackRange` horizontally, in sight and in front.
#include "game/enemies/mage/mage_leaf.hpp"

namespace game {

class CheckPlayerInSpellRange : public MageLeaf {
public:
    explicit CheckPlayerInSpellRange(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    float Dist = 0;
    Sighting sight;
};

} // namespace game

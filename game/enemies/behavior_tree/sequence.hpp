#pragma once
// The "and" of a behaviour tree: runs its children in order and stops at the first one that fails or is
// busy; a busy child ends the walk at once. Every frame starts again at the first child.
#include "game/enemies/behavior_tree/node.hpp"

namespace game::BehaviorTree {

class Sequence : public Node {
public:
    using Node::Node;
    NodeState Evaluate() override;
};

} // namespace game::BehaviorTree

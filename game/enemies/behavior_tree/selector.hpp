#pragma once
// The "or" of a behaviour tree: tries its children in order and stops at the first one that succeeds or
// is busy. It keeps no memory of a busy child: every frame starts again at the first.
#include "game/enemies/behavior_tree/node.hpp"

namespace game::BehaviorTree {

class Selector : public Node {
public:
    using Node::Node;
    NodeState Evaluate() override;
};

} // namespace game::BehaviorTree

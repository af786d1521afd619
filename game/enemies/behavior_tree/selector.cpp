/*
 * Passes on the first answer that is not FAILURE; children after it are not evaluated in that
 * frame. Without children it fails.
 */
#include "game/enemies/behavior_tree/selector.hpp"

namespace game::BehaviorTree {

NodeState Selector::Evaluate() {
    for (const std::unique_ptr<Node>& child : children) {
        NodeState answer = child->Evaluate();
        if (answer == NodeState::SUCCESS || answer == NodeState::RUNNING) {
            state = answer;
            return state;
        }
    }
    state = NodeState::FAILURE;
    return state;
}

} // namespace game::BehaviorTree

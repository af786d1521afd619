/*
 * Passes on the first answer that is not SUCCESS; children after it are not evaluated in that
 * frame. Without children it succeeds.
 */
#include "game/enemies/behavior_tree/sequence.hpp"

namespace game::BehaviorTree {

NodeState Sequence::Evaluate() {
    for (const std::unique_ptr<Node>& child : children) {
        NodeState answer = child->Evaluate();
        if (answer == NodeState::FAILURE || answer == NodeState::RUNNING) {
            state = answer;
            return state;
        }
    }
    state = NodeState::SUCCESS;
    return state;
}

} // namespace game::BehaviorTree

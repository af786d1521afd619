#include "game/enemies/behavior_tree/tree.hpp"

namespace game::BehaviorTree {

void Tree::begin() {
    _root = SetupTree();
}

// What a node throws is left to the frame loop, which logs it; the next frame walks from the root again.
void Tree::frame() {
    if (_root) _root->Evaluate();
}

} // namespace game::BehaviorTree

/*
 * Links nodes into an owning tree and resolves keys along it. Children are held by unique_ptr
 * while the way up is a raw pointer set on attaching; writes stay in a node's own store, whereas
 * lookups climb toward the root, so a key set there can be read below.
 */
#include "game/enemies/behavior_tree/node.hpp"

#include "engine/core/log.hpp"

namespace game::BehaviorTree {

Node::Node(Children nodes) {
    for (std::unique_ptr<Node>& node : nodes)
        _Attach(std::move(node));
}

void Node::_Attach(std::unique_ptr<Node> node) {
    if (!node) {
        engine::log::error("BehaviorTree: a missing child node was left out of the tree");
        return;
    }
    // This address stays good because a node can be neither copied nor moved.
    node->parent = this;
    children.push_back(std::move(node));
}

NodeState Node::Evaluate() {
    return NodeState::FAILURE;
}

void Node::SetData(std::string_view key, Value value) {
    // Replacing in place keeps a tree that rewrites its target every frame free of allocations.
    if (auto it = _dataContext.find(key); it != _dataContext.end())
        it->second = value;
    else
        _dataContext.emplace(std::string(key), value);
}

Node::Value Node::GetData(std::string_view key) const {
    // The own entry wins even when null, so a null stored here hides a live value on the root.
    if (auto it = _dataContext.find(key); it != _dataContext.end()) return it->second;
    for (const Node* n = parent; n; n = n->parent) {
        auto it = n->_dataContext.find(key);
        // A null held further up does not end the search.
        if (it != n->_dataContext.end() && it->second) return it->second;
    }
    return {};
}

bool Node::HasData(std::string_view key) const {
    for (const Node* n = this; n; n = n->parent)
        if (n->_dataContext.find(key) != n->_dataContext.end()) return true;
    return false;
}

bool Node::ClearData(std::string_view key) {
    for (Node* n = this; n; n = n->parent) {
        // Erases one entry per call: with the key on a leaf and on the root, the root's value is
        // still readable afterwards.
        if (auto it = n->_dataContext.find(key); it != n->_dataContext.end()) {
            n->_dataContext.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace game::BehaviorTree

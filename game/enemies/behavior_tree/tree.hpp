#pragma once
// The host of an enemy's behaviour tree: builds the tree once, when the component starts, and evaluates
// its root once every frame while the component is enabled. Each enemy kind derives from it and builds
// its own tree in SetupTree.
#include <memory>

#include "engine/core/component.hpp"
#include "game/enemies/behavior_tree/node.hpp"

namespace game::BehaviorTree {

class Tree : public engine::Component {
public:
    Tree() = default;
    // A copy (an instantiated template) carries no tree: it builds its own when it starts.
    Tree(const Tree& other) : engine::Component(other) {}

    void begin() override;
    void frame() override;

    Node* root() const { return _root.get(); }

protected:
    // Builds the node objects, wires them through the composites and returns the root; null is allowed
    // and leaves the host idle.
    virtual std::unique_ptr<Node> SetupTree() = 0;

    std::unique_ptr<Node> _root;
};

} // namespace game::BehaviorTree

#pragma once
// A behaviour-tree node: a plain object owned by its parent (the root by its host), with its children in
// evaluation order and a small key-value store that its descendants can read. Enemy trees keep the hero
// they have noticed under "target" on the root; a leaf reads it from wherever it stands.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/enemies/behavior_tree/node_state.hpp"

namespace game::BehaviorTree {

class Node {
public:
    // A stored value: an object of the scene, the hero's body for "target". Empty, or an object that has
    // been destroyed since, counts as null.
    using Value = engine::Ref<engine::Object>;
    using Children = std::vector<std::unique_ptr<Node>>;

    Node() = default;
    // Attaches the given nodes in list order; the list itself is not kept.
    explicit Node(Children nodes);
    // The same, written in place: Selector(std::make_unique<A>(..), std::make_unique<B>(..)).
    template <class... Ns> explicit Node(std::unique_ptr<Ns>... nodes) { (_Attach(std::move(nodes)), ...); }
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // One evaluation step, called at most once per frame by the parent. The base answers FAILURE and
    // records nothing; concrete leaves record their answer in `state`.
    virtual NodeState Evaluate();

    // Stores the value under the key in this node's own store, replacing an earlier one.
    void SetData(std::string_view key, Value value);
    // This node's own value when it holds the key (even a null one); otherwise the first non-null value
    // up the chain of ancestors, nearest first; null when there is none.
    Value GetData(std::string_view key) const;
    // Whether this node or one of its ancestors holds the key, even when the object it names is gone.
    bool HasData(std::string_view key) const;
    // Removes the key from this node, else from the nearest ancestor holding it; false when none does.
    bool ClearData(std::string_view key);

    NodeState state = NodeState::RUNNING;
    Node* parent = nullptr;
    Children children;

private:
    void _Attach(std::unique_ptr<Node> node);

    std::map<std::string, Value, std::less<>> _dataContext;
};

} // namespace game::BehaviorTree

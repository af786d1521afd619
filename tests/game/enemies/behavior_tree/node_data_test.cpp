// The nodes' shared data: a value set on one node is read from below it, a node's own entry shadows the
// ancestors' (even a null one), a null further up does not stop the search, and clearing removes the
// nearest holder's entry only.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using game::BehaviorTree::Node;
using game::BehaviorTree::Selector;
using game::BehaviorTree::Sequence;

// root (Selector) -> parent (Sequence) -> leaf: the shape of every enemy tree.
struct Chain {
    std::unique_ptr<Selector> root;
    Sequence* parent = nullptr;
    Node* leaf = nullptr;
};
Chain chain() {
    auto leaf = std::make_unique<Node>();
    Node* l = leaf.get();
    auto seq = std::make_unique<Sequence>(std::move(leaf));
    Sequence* s = seq.get();
    return {std::make_unique<Selector>(std::move(seq)), s, l};
}

class NodeData : public gamekit::GameTest {
protected:
    engine::Object& hero = make("PlayerOneParent");
    engine::Object& other = make("Decoy");
};

TEST_F(NodeData, LookUpThroughTheAncestors) {
    enum class Holder { Root, Parent, Leaf };
    struct Step {
        Holder on;
        const char* value; // "hero", "decoy", "null"
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        const char* leafReads;
        const char* parentReads;
    };
    const std::vector<Row> rows = {
        {"nobody holds it", {}, "null", "null"},
        {"set on the root, read from the grandchild", {{Holder::Root, "hero"}}, "hero", "hero"},
        {"the nearest holder wins", {{Holder::Root, "hero"}, {Holder::Parent, "decoy"}}, "decoy", "decoy"},
        {"a null on the root reads as no target", {{Holder::Root, "null"}}, "null", "null"},
        {"forgotten with a null on the root", {{Holder::Root, "hero"}, {Holder::Root, "null"}}, "null", "null"},
        {"a null further up does not stop the search",
         {{Holder::Root, "hero"}, {Holder::Parent, "null"}},
         "hero",
         "null"},
        {"a node's own null shadows the root's value",
         {{Holder::Root, "hero"}, {Holder::Leaf, "null"}},
         "null",
         "hero"},
        {"a node's own value shadows the root's", {{Holder::Root, "hero"}, {Holder::Leaf, "decoy"}}, "decoy", "hero"},
    };
    auto name = [&](const Node::Value& v) -> std::string {
        if (!v) return "null";
        return v.get() == &hero ? "hero" : v.get() == &other ? "decoy" : "?";
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Chain c = chain();
        for (const Step& s : row.steps) {
            Node* n = s.on == Holder::Root     ? static_cast<Node*>(c.root.get())
                      : s.on == Holder::Parent ? c.parent
                                               : c.leaf;
            std::string v = s.value;
            n->SetData("target", v == "hero" ? Node::Value(hero) : v == "decoy" ? Node::Value(other) : Node::Value());
        }
        EXPECT_EQ(name(c.leaf->GetData("target")), row.leafReads);
        EXPECT_EQ(name(c.parent->GetData("target")), row.parentReads);
        EXPECT_FALSE(c.leaf->GetData("other key"));
    }
}

TEST_F(NodeData, ClearRemovesTheNearestHolderOnly) {
    Chain c = chain();
    c.root->SetData("target", hero);
    c.parent->SetData("target", other);

    EXPECT_TRUE(c.leaf->ClearData("target"));
    EXPECT_EQ(c.leaf->GetData("target").get(), &hero) << "the parent's entry went, the root's stayed";
    EXPECT_EQ(c.root->GetData("target").get(), &hero);

    EXPECT_TRUE(c.leaf->ClearData("target"));
    EXPECT_FALSE(c.leaf->GetData("target"));
    EXPECT_FALSE(c.leaf->ClearData("target")) << "nobody holds it any more";
    EXPECT_FALSE(c.root->ClearData("never set"));

    // A key held with a null value is still held, and clearing it lets the search go further up.
    c.root->SetData("target", hero);
    c.leaf->SetData("target", nullptr);
    EXPECT_FALSE(c.leaf->GetData("target"));
    EXPECT_TRUE(c.leaf->ClearData("target"));
    EXPECT_EQ(c.leaf->GetData("target").get(), &hero);
}

TEST_F(NodeData, ADestroyedTargetCountsAsNone) {
    Chain c = chain();
    engine::Object& oldBody = make("OldBody");
    engine::Object& corpse = make("Corpse");
    c.root->SetData("target", oldBody);
    world().destroy(&oldBody);
    runFrames(1);
    EXPECT_FALSE(c.leaf->GetData("target"));

    // An ancestor's vanished value is passed over like a null.
    c.root->SetData("target", hero);
    c.parent->SetData("target", corpse);
    world().destroy(&corpse);
    runFrames(1);
    EXPECT_EQ(c.leaf->GetData("target").get(), &hero);
}

} // namespace

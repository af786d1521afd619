// Selector and sequence over their children's answers: which answer they give, which children they
// evaluate that frame, and that every frame starts again at the first child.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"

namespace {

using game::BehaviorTree::Node;
using game::BehaviorTree::NodeState;
using game::BehaviorTree::Selector;
using game::BehaviorTree::Sequence;

// A leaf that answers what it is told and counts its evaluations.
class Scripted : public Node {
public:
    explicit Scripted(NodeState a) : answer(a) {}
    NodeState Evaluate() override {
        ++evaluations;
        state = answer;
        return state;
    }
    NodeState answer;
    int evaluations = 0;
};

NodeState fromLetter(char c) {
    return c == 'S' ? NodeState::SUCCESS : c == 'F' ? NodeState::FAILURE : NodeState::RUNNING;
}

// The children's answers as letters: S success, F failure, R running.
template <class Composite> struct Built {
    std::unique_ptr<Composite> node;
    std::vector<Scripted*> leaves;
};
template <class Composite> Built<Composite> build(const std::string& answers) {
    Built<Composite> b;
    Node::Children children;
    for (char c : answers) {
        auto leaf = std::make_unique<Scripted>(fromLetter(c));
        b.leaves.push_back(leaf.get());
        children.push_back(std::move(leaf));
    }
    b.node = std::make_unique<Composite>(std::move(children));
    return b;
}

// The letters of the children evaluated, in order.
template <class Composite> std::string evaluated(const Built<Composite>& b) {
    std::string out;
    for (const Scripted* leaf : b.leaves) {
        EXPECT_LE(leaf->evaluations, 1) << "a child was evaluated twice in one walk";
        if (leaf->evaluations)
            out += leaf->answer == NodeState::SUCCESS ? 'S' : leaf->answer == NodeState::FAILURE ? 'F' : 'R';
    }
    return out;
}

struct Row {
    std::string children;
    NodeState selector;
    std::string selectorEvaluated;
    NodeState sequence;
    std::string sequenceEvaluated;
};

const std::vector<Row> kRows = {
    // No children: nothing to choose from, nothing left to do.
    {"", NodeState::FAILURE, "", NodeState::SUCCESS, ""},
    {"S", NodeState::SUCCESS, "S", NodeState::SUCCESS, "S"},
    {"F", NodeState::FAILURE, "F", NodeState::FAILURE, "F"},
    {"R", NodeState::RUNNING, "R", NodeState::RUNNING, "R"},
    // Every order of one success, one failure and one running child.
    {"SFR", NodeState::SUCCESS, "S", NodeState::FAILURE, "SF"},
    {"SRF", NodeState::SUCCESS, "S", NodeState::RUNNING, "SR"},
    {"FSR", NodeState::SUCCESS, "FS", NodeState::FAILURE, "F"},
    {"FRS", NodeState::RUNNING, "FR", NodeState::FAILURE, "F"},
    {"RSF", NodeState::RUNNING, "R", NodeState::RUNNING, "R"},
    {"RFS", NodeState::RUNNING, "R", NodeState::RUNNING, "R"},
    // All alike: the selector walks every failure, the sequence every success.
    {"FFF", NodeState::FAILURE, "FFF", NodeState::FAILURE, "F"},
    {"SSS", NodeState::SUCCESS, "S", NodeState::SUCCESS, "SSS"},
    {"RRR", NodeState::RUNNING, "R", NodeState::RUNNING, "R"},
    // The decider at the end of the list.
    {"FFS", NodeState::SUCCESS, "FFS", NodeState::FAILURE, "F"},
    {"SSR", NodeState::SUCCESS, "S", NodeState::RUNNING, "SSR"},
    {"SSF", NodeState::SUCCESS, "S", NodeState::FAILURE, "SSF"},
};

TEST(BehaviorTreeComposites, AnswerAndChildrenWalkedForEveryOrder) {
    for (const Row& row : kRows) {
        SCOPED_TRACE("children " + (row.children.empty() ? std::string("(none)") : row.children));
        auto selector = build<Selector>(row.children);
        EXPECT_EQ(selector.node->Evaluate(), row.selector);
        EXPECT_EQ(selector.node->state, row.selector);
        EXPECT_EQ(evaluated(selector), row.selectorEvaluated);

        auto sequence = build<Sequence>(row.children);
        EXPECT_EQ(sequence.node->Evaluate(), row.sequence);
        EXPECT_EQ(sequence.node->state, row.sequence);
        EXPECT_EQ(evaluated(sequence), row.sequenceEvaluated);
    }
}

TEST(BehaviorTreeComposites, EveryWalkStartsAtTheFirstChild) {
    // A running child is not resumed: the next walk tries the earlier children again first.
    auto sequence = build<Sequence>("SRS");
    sequence.node->Evaluate();
    sequence.node->Evaluate();
    EXPECT_EQ(sequence.leaves[0]->evaluations, 2);
    EXPECT_EQ(sequence.leaves[1]->evaluations, 2);
    EXPECT_EQ(sequence.leaves[2]->evaluations, 0);

    // Once the earlier child decides, the running one is skipped and keeps its last state.
    auto selector = build<Selector>("FR");
    selector.node->Evaluate();
    selector.leaves[0]->answer = NodeState::SUCCESS;
    EXPECT_EQ(selector.node->Evaluate(), NodeState::SUCCESS);
    EXPECT_EQ(selector.leaves[1]->evaluations, 1);
    EXPECT_EQ(selector.leaves[1]->state, NodeState::RUNNING);
}

TEST(BehaviorTreeComposites, NodesAttachInOrderAndKnowTheirParent) {
    auto first = std::make_unique<Scripted>(NodeState::FAILURE);
    auto second = std::make_unique<Scripted>(NodeState::SUCCESS);
    Scripted* a = first.get();
    Scripted* b = second.get();
    auto inner = std::make_unique<Sequence>(std::move(first), std::move(second));
    Sequence* seq = inner.get();
    Selector root(std::move(inner), std::make_unique<Scripted>(NodeState::RUNNING));

    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].get(), seq);
    EXPECT_EQ(root.parent, nullptr);
    EXPECT_EQ(seq->parent, &root);
    EXPECT_EQ(a->parent, seq);
    EXPECT_EQ(b->parent, seq);
    EXPECT_EQ(seq->children[0].get(), a);
    EXPECT_EQ(seq->children[1].get(), b);
    // The inner sequence fails at its first child, so the root goes on to the running leaf.
    EXPECT_EQ(root.Evaluate(), NodeState::RUNNING);
    EXPECT_EQ(b->evaluations, 0);
}

TEST(BehaviorTreeComposites, BaseNodeFailsAndRecordsNothing) {
    Node plain;
    EXPECT_EQ(plain.state, NodeState::RUNNING);
    EXPECT_EQ(plain.Evaluate(), NodeState::FAILURE);
    EXPECT_EQ(plain.state, NodeState::RUNNING);
    EXPECT_TRUE(plain.children.empty());
}

} // namespace

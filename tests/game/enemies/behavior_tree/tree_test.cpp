// The tree host: builds its tree once when it starts, evaluates the root once per frame while enabled,
// resumes with every node as it was after being switched off, stays idle without a tree, and leaves an
// error in a node to the frame loop without losing the next frame.
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/behavior_tree/tree.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using game::BehaviorTree::Node;
using game::BehaviorTree::NodeState;
using game::BehaviorTree::Selector;
using game::BehaviorTree::Sequence;
using game::BehaviorTree::Tree;

// Remembers the hero on the root while he is near, as a sight node does from two levels down.
class Notice : public Node {
public:
    explicit Notice(engine::Ref<engine::Object> h) : heroObject(h) {}
    NodeState Evaluate() override {
        ++evaluations;
        if (heroObject && heroObject->position().x < 3) {
            parent->parent->SetData("target", heroObject);
            state = NodeState::SUCCESS;
        } else {
            parent->parent->SetData("target", nullptr);
            state = NodeState::FAILURE;
        }
        return state;
    }
    engine::Ref<engine::Object> heroObject;
    int evaluations = 0;
};

// Counts the frames it chases its target.
class Chase : public Node {
public:
    NodeState Evaluate() override {
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("chase lost its way");
        }
        ++frames;
        state = GetData("target") ? NodeState::RUNNING : NodeState::FAILURE;
        return state;
    }
    int frames = 0;
    bool throwNext = false;
};

// Keeps a timer of its own, advanced only in the frames it is evaluated.
class Patrol : public Node {
public:
    NodeState Evaluate() override {
        timer += 1;
        state = NodeState::RUNNING;
        return state;
    }
    float timer = 0;
};

class ChaserHost : public Tree {
public:
    engine::Ref<engine::Object> heroObject;
    bool noTree = false;
    int setups = 0;
    Notice* notice = nullptr;
    Chase* chase = nullptr;
    Patrol* patrol = nullptr;

protected:
    std::unique_ptr<Node> SetupTree() override {
        ++setups;
        if (noTree) return nullptr;
        auto n = std::make_unique<Notice>(heroObject);
        auto c = std::make_unique<Chase>();
        auto p = std::make_unique<Patrol>();
        notice = n.get();
        chase = c.get();
        patrol = p.get();
        return std::make_unique<Selector>(std::make_unique<Sequence>(std::move(n), std::move(c)), std::move(p));
    }
};

class TreeHost : public gamekit::GameTest {
protected:
    engine::Object& hero = make("PlayerOneParent");
    ChaserHost& host = makeWith<ChaserHost>("Goblin");
    TreeHost() {
        host.heroObject = hero;
        hero.setPosition({10, 0, 0});
    }
};

TEST_F(TreeHost, BuildsOnceAndEvaluatesOncePerFrame) {
    EXPECT_EQ(host.root(), nullptr) << "nothing is built before the host starts";
    runFrames(5);
    EXPECT_EQ(host.setups, 1);
    ASSERT_NE(host.root(), nullptr);
    EXPECT_EQ(host.notice->evaluations, 5);
    EXPECT_FLOAT_EQ(host.patrol->timer, 5);

    // The hero comes near: the chase decides, and the patrol's timer stands still.
    hero.setPosition({1, 0, 0});
    runFrames(3);
    EXPECT_EQ(host.chase->frames, 3);
    EXPECT_EQ(host.root()->GetData("target").get(), &hero);
    EXPECT_FLOAT_EQ(host.patrol->timer, 5);
    EXPECT_EQ(host.root()->state, NodeState::RUNNING);

    // He goes away: the target is forgotten and the patrol takes over where it was.
    hero.setPosition({10, 0, 0});
    runFrames(1);
    EXPECT_FALSE(host.root()->GetData("target"));
    EXPECT_FLOAT_EQ(host.patrol->timer, 6);
    EXPECT_EQ(host.setups, 1);
}

TEST_F(TreeHost, DisabledHostStandsStillAndResumesAsItWas) {
    hero.setPosition({1, 0, 0});
    runFrames(2);
    host.setEnabled(false);
    runFrames(4);
    EXPECT_EQ(host.notice->evaluations, 2);
    host.setEnabled(true);
    runFrames(1);
    EXPECT_EQ(host.notice->evaluations, 3);
    EXPECT_EQ(host.chase->frames, 3);
    EXPECT_EQ(host.setups, 1) << "the tree is never rebuilt";
}

TEST_F(TreeHost, WithoutATreeNothingRunsAndNothingIsLogged) {
    host.noTree = true;
    engine::LogCapture log;
    runFrames(3);
    EXPECT_EQ(host.setups, 1);
    EXPECT_EQ(host.root(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(TreeHost, AnErrorInANodeEndsOnlyThatFramesWalk) {
    hero.setPosition({1, 0, 0});
    runFrames(1);
    host.chase->throwNext = true;
    engine::LogCapture log;
    runFrames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "chase lost its way"));
    EXPECT_FLOAT_EQ(host.patrol->timer, 0) << "the walk ended at the error, not at the next child";
    // The node kept what it did before the error, and the next frame walks from the root again.
    EXPECT_EQ(host.root()->GetData("target").get(), &hero);
    runFrames(1);
    EXPECT_EQ(host.chase->frames, 2);
}

TEST_F(TreeHost, ACopyBuildsATreeOfItsOwn) {
    // Enemies come from templates: the copied host must not share the original's nodes.
    engine::registerComponent<ChaserHost>("ChaserHost");
    runFrames(1);
    engine::Object& copy = world().instantiate(host.object());
    auto* second = copy.get<ChaserHost>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->root(), nullptr) << "a copy starts without a tree";
    runFrames(1);
    ASSERT_NE(second->root(), nullptr);
    EXPECT_NE(second->root(), host.root());
    EXPECT_EQ(second->notice->evaluations, 1);
    EXPECT_EQ(host.notice->evaluations, 2);
}

} // namespace

/*
 * Checks how a World moves from one scene to the next: what a request does within its frame, the
 * order of teardown and start-up, and what lives through the switch. The fixture's scene source
 * builds the scenes from staged objects, and Traced components write their hooks to a shared trace
 * whose order can be compared. loadNow puts a scene in place without a frame, whereas after load,
 * reload or loadAsync the tests run frames before they look for the new scene.
 */
#include <gtest/gtest.h>

#include "tests/engine/trace_kit.hpp"

using namespace enginetest;
using engine::Application;
using engine::Object;

namespace {

// Scenes built in code: each has one traced object labelled after the scene.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        registerTraced();
        trace().clear();
        // Positions in this list are the scene indices, so One is 1 and Two is 2; load(17) falls
        // outside it.
        world.setBuildList({"Boot", "One", "Two"});
        // Returning false tells the world that the scene could not be built. Setting the label
        // after attaching the component is early enough: staged objects have not run wake yet, so
        // the trace shows Two.wake under the right name.
        world.setSceneSource([](engine::World& w, const std::string& name) {
            if (name == "Missing") return false;
            Object& root = w.createStaged(name + "Root");
            w.createStaged("Child", &root);
            auto& t = root.addComponent(std::make_unique<Traced>());
            static_cast<Traced&>(t).label = name;
            return true;
        });
    }
    Application app;
    engine::World& world = app.world();
};

struct Loader : Traced {
    std::string next;
    bool requested = false;
    std::string sceneAfterRequest;
    void frame() override {
        Traced::frame();
        if (!next.empty() && !requested) {
            requested = true;
            world().load(next);
            sceneAfterRequest = world().activeScene().name; // the rest of the hook runs in the old scene
        }
    }
    void wake() override {
        Traced::wake();
        world().onLoaded(*this, [this](const engine::SceneInfo& s) { note("loaded " + s.name); });
    }
};

TEST_F(Scenes, SwitchRunsTeardownThenTheNewSceneInOrder) {
    world.loadNow("One");
    EXPECT_EQ(world.activeScene().name, "One");
    EXPECT_EQ(world.activeScene().index, 1);
    Object& keeper = world.createObject("Keeper");
    auto& loader = keeper.add<Loader>();
    loader.label = "keeper";
    world.keepAcrossScenes(keeper);
    app.frame(0.01); // no physics step in these frames
    loader.next = "Two";
    trace().clear();
    app.frame(0.005);
    EXPECT_EQ(loader.sceneAfterRequest, "One");
    EXPECT_EQ(world.activeScene().name, "Two");
    // The old scene finishes its frame, late hooks included, before it is torn down. The new one
    // then wakes and is enabled, the loaded callback fires, and begin comes last.
    std::vector<std::string> want = {"One.frame",         "keeper.frame",  "One.lateFrame", "keeper.lateFrame",
                                     "One.onDisable",     "One.destroyed", "Two.wake",      "Two.onEnable",
                                     "keeper.loaded Two", "Two.begin"};
    EXPECT_EQ(trace(), want);
    EXPECT_TRUE(world.findByName("Keeper"));
    EXPECT_FALSE(world.findByName("OneRoot"));
    trace().clear();
    // The earlier frames add up to 0.015 s, short of a physics step. Another 0.02 s brings 0.035
    // s, and the step runs ahead of the frame hooks, starting with the kept object.
    app.frame(0.02);
    EXPECT_EQ(trace().front(), "keeper.physicsStep");
}

TEST_F(Scenes, TheLatestRequestInAFrameWinsAndReloadUsesTheActiveIndex) {
    world.loadNow("One");
    world.load("Two");
    // Index 1 is One, so this replaces the pending request for Two although One is already
    // running.
    world.load(1);
    app.frame();
    EXPECT_EQ(world.activeScene().name, "One");
    auto first = world.findByName("OneRoot");
    world.reload();
    app.frame();
    EXPECT_EQ(world.activeScene().name, "One");
    EXPECT_NE(world.findByName("OneRoot"), first);
}

TEST_F(Scenes, AMissingSceneLogsAnErrorAndKeepsTheRunningOne) {
    world.loadNow("One");
    engine::LogCapture logs;
    world.load("Missing");
    app.frame();
    EXPECT_EQ(world.activeScene().name, "One");
    EXPECT_TRUE(world.findByName("OneRoot"));
    EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "Missing"));
    // No frame follows, so a bad index has to be reported by load itself.
    world.load(17);
    EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "17"));
}

// Every load restarts the game's random sequence from the run's seed, so a scene draws the same reached
// late in a run as started on; a load that fails leaves the running scene's sequence where it was.
TEST_F(Scenes, EachLoadRestartsTheRandomSequence) {
    engine::Random& random = engine::Random::global();
    world.loadNow("One");
    const uint32_t first = random.next();
    // A second draw moves the sequence on, so getting first again after the load shows a restart.
    random.next();
    world.load("Two");
    app.frame();
    EXPECT_EQ(world.activeScene().name, "Two");
    EXPECT_EQ(random.next(), first);
    // Draws from a copy, which reveals the next value without advancing the global generator.
    const uint32_t following = engine::Random(random).next();
    engine::LogCapture logs;
    world.load("Missing");
    app.frame();
    EXPECT_EQ(world.activeScene().name, "Two");
    EXPECT_EQ(random.next(), following);
}

TEST_F(Scenes, AsyncLoadReportsProgressThenSwitchesByItself) {
    world.loadNow("One");
    auto op = world.loadAsync("Two");
    std::vector<float> progress;
    while (!op->done()) {
        app.frame();
        // Sampled only while the load is pending: a finished operation reports 1, which would
        // break the check that each value stays below 1.
        if (!op->done()) progress.push_back(op->progress());
        ASSERT_LT(progress.size(), 20u);
    }
    ASSERT_GE(progress.size(), 2u);
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], 0);
        EXPECT_LT(progress[i], 1);
        if (i) {
            EXPECT_GT(progress[i], progress[i - 1]);
        }
    }
    EXPECT_EQ(world.activeScene().name, "Two");
    EXPECT_EQ(op->progress(), 1);
}

TEST_F(Scenes, KeptObjectsComeFirstInFinds) {
    Object& kept = world.createObject("Kept");
    kept.add<Traced>().label = "kept";
    world.keepAcrossScenes(kept);
    world.loadNow("One");
    world.createObject("Runtime").add<Traced>().label = "runtime";
    auto all = world.findAll<Traced>();
    // Child carries no Traced, so scene One adds a single entry between the kept object and the
    // one made at run time.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->label, "kept");
    EXPECT_EQ(all[1]->label, "One");
    EXPECT_EQ(all[2]->label, "runtime");
}

TEST_F(Scenes, OnlyRootsCanBeKept) {
    world.loadNow("One");
    engine::LogCapture logs;
    world.keepAcrossScenes(*world.findByName("Child"));
    EXPECT_EQ(logs.count(engine::LogLevel::Warning), 1);
    world.load("Two");
    app.frame();
    EXPECT_FALSE(world.findByName("OneRoot"));
}

TEST_F(Scenes, RefsKeptAcrossLoadsTestFalseForTheOldScene) {
    world.loadNow("One");
    engine::Ref<Object> old(world.findByName("OneRoot"));
    engine::Ref<Traced> oldTraced = world.findFirst<Traced>();
    world.load("Two");
    app.frame();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldTraced);
    EXPECT_THROW((void)old->name(), engine::MissingReference);
}

} // namespace

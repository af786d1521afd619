/*
 * Schedules methods by name and checks when they run, how they repeat, what cancels or ends them,
 * and how a timed destroy waits. The tests step an application through frames of known length and
 * then read the shared trace, from which traceOf() picks the entries of one label. Explosion
 * entries carry a time after an @, so a test can compare when calls ran as well as how many there
 * were. The trace outlives a test, so SetUp clears it.
 */
#include <gtest/gtest.h>

#include "tests/engine/trace_kit.hpp"

using namespace enginetest;
using engine::Application;

namespace {

class DelayedCalls : public ::testing::Test {
protected:
    void SetUp() override {
        registerTraced();
        trace().clear();
    }
    Application app;
    engine::World& world = app.world();
};

TEST_F(DelayedCalls, CallsRunInDueOrderAndAZeroDelayRunsThisFrame) {
    auto& t = world.createObject("t").add<Traced>();
    t.label = "t";
    // Lets the first frame of the new object pass and then drops what it traced, so that later
    // entries come from the scheduled calls.
    app.frame();
    trace().clear();
    // The delays are given out of order, 1, 0, 0.5, so running them in the order of scheduling
    // would fail the comparisons below.
    t.callLater("CreateExplosion", 1);
    t.callLater("CreateExplosion", 0);
    t.callLater("CreateExplosion", 0.5);
    uint64_t frameBefore = app.clock().frameCount();
    app.frame(0.05); // the zero-delay call runs in this frame
    auto first = traceOf("t");
    // rfind with position 0 can match only at the start, which makes it a prefix test that ignores
    // the time after the name.
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](auto& e) { return e.rfind("CreateExplosion", 0) == 0; }), 1);
    EXPECT_EQ(app.clock().frameCount(), frameBefore + 1);
    app.runFor(1.1);
    auto calls = traceOf("t");
    std::vector<std::string> explosions;
    for (auto& c : calls)
        if (c.rfind("CreateExplosion", 0) == 0) explosions.push_back(c);
    ASSERT_EQ(explosions.size(), 3u);
    auto when = [](const std::string& s) { return std::stod(s.substr(s.find('@') + 1)); };
    EXPECT_LT(when(explosions[0]), when(explosions[1]));
    EXPECT_LT(when(explosions[1]), when(explosions[2]));
    EXPECT_GE(when(explosions[1]), 0.5);
    EXPECT_GE(when(explosions[2]), 1.0);
}

TEST_F(DelayedCalls, CancelRemovesEveryStackedRepetition) {
    auto& t = world.createObject("t").add<Traced>();
    for (int i = 0; i < 3; ++i)
        t.callRepeating("Ping", 0.1, 0.1);
    EXPECT_TRUE(t.hasPendingCall("Ping"));
    t.cancelCalls("Ping");
    // Without a name the question covers all pending calls, so a single leftover of the three
    // stacked repetitions would show.
    EXPECT_FALSE(t.hasPendingCall());
    app.runFor(1);
    for (auto& e : trace())
        EXPECT_EQ(e.find("Ping"), std::string::npos);
}

TEST_F(DelayedCalls, RepeatingCallsSurviveDisableAndDeactivationButNotDestruction) {
    auto& t = world.createObject("t").add<Traced>();
    t.label = "t";
    auto& sibling = world.createObject("s").add<Traced>();
    sibling.label = "s";
    t.callRepeating("Ping", 0.1, 0.1);
    sibling.callLater("CreateExplosion", 0.3);
    auto pings = [] {
        int n = 0;
        for (auto& e : traceOf("t"))
            n += e == "Ping";
        return n;
    };
    // Due times are 0.1, 0.2 and so on: two have passed at 0.25 s, four at 0.45 s and six at 0.65
    // s, whether the component is enabled or not.
    app.runFor(0.25);
    int afterQuarter = pings();
    EXPECT_EQ(afterQuarter, 2);
    t.setEnabled(false);
    app.runFor(0.2);
    EXPECT_EQ(pings(), 4);
    t.object().setOwnActive(false);
    app.runFor(0.2);
    EXPECT_EQ(pings(), 6);
    world.destroy(&t.object());
    app.runFor(0.5);
    // One more call is tolerated around the destruction; after that the count has to stand still.
    EXPECT_LE(pings(), 7);
    int settled = pings();
    app.runFor(0.5);
    EXPECT_EQ(pings(), settled);
    auto s = traceOf("s");
    ASSERT_FALSE(s.empty());
    bool exploded = false;
    for (auto& e : s)
        if (e.rfind("CreateExplosion@", 0) == 0) {
            exploded = true;
            // "CreateExplosion@" is 16 characters long, so the number starts at index 16. The call
            // can run up to one frame of 1/60 s after its due time.
            EXPECT_NEAR(std::stod(e.substr(16)), 0.3, 1.0 / 60.0 + 1e-6);
        }
    EXPECT_TRUE(exploded);
}

TEST_F(DelayedCalls, ARepeatingCallDueSeveralTimesInOneFrameRunsOncePerDueTime) {
    auto& t = world.createObject("t").add<Traced>();
    t.label = "t";
    t.callRepeating("Ping", 0, 0.1);
    app.frame(0.35);
    int n = 0;
    for (auto& e : traceOf("t"))
        n += e == "Ping";
    EXPECT_EQ(n, 4); // 0, 0.1, 0.2, 0.3
}

TEST_F(DelayedCalls, AnUnknownNameWarnsAndSchedulesNothing) {
    auto& t = world.createObject("t").add<Traced>();
    engine::LogCapture logs;
    t.callLater("NoSuchMethod", 0.1);
    EXPECT_EQ(logs.count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(t.hasPendingCall());
}

TEST_F(DelayedCalls, CallByNameReachesEveryComponentRegisteringIt) {
    engine::Object& o = world.createObject("o");
    auto& a = o.add<Traced>();
    a.label = "a";
    auto& b = o.add<Traced>();
    b.label = "b";
    trace().clear();
    // Both components on the object get the call, in the order they were added, and a name nobody
    // registered adds no entry.
    world.callByName(o, "Ping");
    world.callByName(o, "Nobody");
    EXPECT_EQ(trace(), (std::vector<std::string>{"a.Ping", "b.Ping"}));
}

TEST_F(DelayedCalls, TimedDestroyWaitsForGameTime) {
    engine::Object& o = world.createObject("o");
    // The reference turns empty once the object is gone, so it can still be asked when o itself
    // may no longer be used.
    engine::Ref<engine::Object> ref(&o);
    world.destroy(&o, 0.5);
    app.runFor(0.4);
    EXPECT_TRUE(ref);
    app.runFor(0.2);
    EXPECT_FALSE(ref);
}

} // namespace

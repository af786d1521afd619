/*
 * Drives coroutines owned by components and checks when they resume, what ends them and which
 * clock they wait on. Waiter supplies bodies that note their progress in plain fields; a test
 * starts one through startRoutine, advances the Application and reads the fields or the returned
 * handle. Several bodies share finished and resumptions, so a test that runs two routines on one
 * Waiter has to know which of them can set a field.
 */
#include <gtest/gtest.h>

#include "tests/engine/trace_kit.hpp"

using namespace enginetest;
using engine::Application;
using engine::Object;

namespace {

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        registerTraced();
        trace().clear();
    }
    Application app;
    engine::World& world = app.world();
};

struct Waiter : engine::Component {
    int resumptions = 0;
    uint64_t lastFrame = 0;
    bool twiceInAFrame = false;
    bool setBeforeAwait = false;
    bool finished = false;

    // Each wait is shorter than a frame of 1/60 s. By time alone the 18 waits, 0.18 s in total,
    // would fit in about 11 frames; with one resumption per frame they need at least 18.
    engine::Routine manySmallWaits() {
        for (int i = 0; i < 18; ++i) {
            co_await engine::waitGame(0.01);
            uint64_t f = world().clock().frameCount();
            if (f == lastFrame) twiceInAFrame = true;
            lastFrame = f;
            ++resumptions;
        }
        finished = true;
    }
    engine::Routine setsFieldFirst() {
        setBeforeAwait = true;
        co_await engine::nextFrame();
        finished = true;
    }
    engine::Routine longWait() {
        co_await engine::waitGame(1.0);
        finished = true;
    }
    engine::Routine nested() {
        co_await child();
        finished = true;
    }
    engine::Routine child() {
        co_await engine::nextFrame();
        ++resumptions;
    }
    engine::Routine throws() {
        co_await engine::nextFrame();
        throw std::runtime_error("kaput");
    }
    // Takes a pointer because the handle does not exist when the body is created: startRoutine
    // runs it to the first await and returns the handle after that. By the time stop reads *self,
    // the caller has filled it in.
    engine::Routine stopsItself(engine::RoutineHandle* self) {
        co_await engine::nextFrame();
        stop(*self);
        // stop does not cut the body off here. It runs on to its next await and is not resumed
        // from there, so this count reaches 1 and finished stays false.
        ++resumptions;
        co_await engine::nextFrame();
        finished = true;
    }
};

TEST_F(Routines, StartRunsTheBodyToItsFirstAwait) {
    auto& w = world.createObject("w").add<Waiter>();
    auto h = w.startRoutine(w.setsFieldFirst());
    EXPECT_TRUE(w.setBeforeAwait);
    EXPECT_FALSE(h.done());
    app.frame();
    EXPECT_TRUE(w.finished);
    EXPECT_TRUE(h.done());
}

TEST_F(Routines, ShortGameWaitsResumeAtMostOncePerFrame) {
    auto& w = world.createObject("w").add<Waiter>();
    w.startRoutine(w.manySmallWaits());
    int frames = 0;
    while (!w.finished && frames < 100) {
        app.frame(1.0 / 60.0);
        ++frames;
    }
    EXPECT_TRUE(w.finished);
    EXPECT_GE(frames, 18);
    EXPECT_FALSE(w.twiceInAFrame);
}

TEST_F(Routines, DeactivationEndsRoutinesForGoodButDisablingDoesNot) {
    auto& a = world.createObject("a").add<Waiter>();
    auto& b = world.createObject("b").add<Waiter>();
    a.startRoutine(a.longWait());
    b.startRoutine(b.longWait());
    // Both are about halfway through a 1 s wait. The later 1.0 s is enough for either to finish,
    // so a staying unfinished shows that its routine was ended and not just paused, while b
    // finishes with its component still disabled.
    app.runFor(0.5);
    a.object().setOwnActive(false);
    b.setEnabled(false);
    app.frame();
    a.object().setOwnActive(true);
    app.runFor(1.0);
    EXPECT_FALSE(a.finished);
    EXPECT_TRUE(b.finished);
}

// Calling setsFieldFirst creates the routine without running its body, which is why a refused
// start can leave setBeforeAwait false. The handle returned is already done.
TEST_F(Routines, StartingOnAnInactiveObjectLogsAndNeverRunsTheBody) {
    auto& w = world.createObject("w").add<Waiter>();
    w.object().setOwnActive(false);
    engine::LogCapture logs;
    auto h = w.startRoutine(w.setsFieldFirst());
    EXPECT_FALSE(w.setBeforeAwait);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 1);
}

TEST_F(Routines, StartingOnADisabledComponentWorks) {
    auto& w = world.createObject("w").add<Waiter>();
    w.setEnabled(false);
    w.startRoutine(w.setsFieldFirst());
    app.frame();
    EXPECT_TRUE(w.finished);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    auto& w = world.createObject("w").add<Waiter>();
    auto h = w.startRoutine(w.longWait());
    world.destroy(&w.object());
    app.frame();
    EXPECT_TRUE(h.done());
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForIt) {
    auto& w = world.createObject("w").add<Waiter>();
    w.startRoutine(w.nested());
    app.frame();
    EXPECT_EQ(w.resumptions, 1);
    app.frame();
    EXPECT_TRUE(w.finished);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    auto& w = world.createObject("w").add<Waiter>();
    engine::LogCapture logs;
    auto bad = w.startRoutine(w.throws());
    // throws never sets finished, so the flag checked at the end can come from longWait alone.
    auto good = w.startRoutine(w.longWait());
    app.frame();
    EXPECT_TRUE(bad.done());
    EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "kaput"));
    app.runFor(1.1);
    EXPECT_TRUE(w.finished);
}

TEST_F(Routines, StopFromInsideIsNeverResumedAgain) {
    auto& w = world.createObject("w").add<Waiter>();
    engine::RoutineHandle h;
    h = w.startRoutine(w.stopsItself(&h));
    app.frames(3);
    EXPECT_EQ(w.resumptions, 1);
    EXPECT_FALSE(w.finished);
    EXPECT_TRUE(h.done());
}

// Time scale 0 for 5 s: no steps, frames with dt 0; real waits go on, game waits and calls stand still.
TEST_F(Routines, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    struct Frozen : Traced {
        static void describe(engine::TypeBuilder<Frozen>& t) { t.inherit<Traced>(); }
        int steps = 0;
        // Starts at -1 so that a later 0 shows frame() did run and saw a zero step.
        double frameDtSeen = -1;
        bool gameDone = false, realDone = false;
        double realDoneAt = -1, gameDoneAt = -1;
        void physicsStep() override { ++steps; }
        void frame() override { frameDtSeen = world().clock().frameDt(); }
        engine::Routine gameWait() {
            co_await engine::waitGame(1);
            gameDone = true;
            gameDoneAt = world().clock().realTime();
        }
        engine::Routine realWait() {
            co_await engine::waitReal(1);
            realDone = true;
            realDoneAt = world().clock().realTime();
        }
    };
    registerDerived<Frozen>("Frozen");
    auto& f = world.createObject("f").add<Frozen>();
    f.label = "f";
    app.frame();
    app.clock().setTimeScale(0);
    app.frame();
    int stepsBefore = f.steps;
    f.callLater("Ping", 1);
    f.startRoutine(f.gameWait());
    f.startRoutine(f.realWait());
    trace().clear();
    app.runFor(5);
    EXPECT_EQ(f.steps, stepsBefore);
    EXPECT_EQ(f.frameDtSeen, 0);
    EXPECT_TRUE(f.realDone);
    // realDoneAt is a clock reading, not a duration, so the bound leaves room for the frames run
    // before the wait began: it comes to 1.15 s.
    EXPECT_LT(f.realDoneAt - 1.0 / 60.0, 1.1 + 2.0 / 60.0);
    EXPECT_FALSE(f.gameDone);
    auto pings = [&] {
        auto t = traceOf("f");
        return std::count(t.begin(), t.end(), "Ping");
    };
    EXPECT_EQ(pings(), 0);

    // None of the 1 s game wait was used up during the pause, so it should end 1 s after this
    // moment, give or take two frames (0.033 s). The pending Ping likewise arrives once.
    double unpausedAt = app.clock().realTime();
    app.clock().setTimeScale(1);
    app.runFor(1.1);
    EXPECT_TRUE(f.gameDone);
    EXPECT_NEAR(f.gameDoneAt - unpausedAt, 1.0, 2.0 / 60.0);
    EXPECT_EQ(pings(), 1);
    EXPECT_GT(f.steps, stepsBefore);
}

} // namespace

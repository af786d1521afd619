// Frame timing across a hitch, superseded scene loads, and the order of the late phase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/ui/text_view.hpp"
#include "tests/engine/trace_kit.hpp"

using namespace enginetest;
using engine::Application;
using engine::Object;

namespace {

// --- A long frame drops steps, not time ----------------------------------------------------------------

struct StepClockProbe : engine::Component {
    // Works once: the test sets it, and the next physics step clears it and schedules the call.
    bool armed = false;
    // Overwritten in each step, so after a frame it holds the time of the last step that ran.
    double stepTime = -1;
    double frameTime = -1;
    uint64_t pingFrame = 0;
    void physicsStep() override {
        stepTime = world().clock().gameTime();
        if (armed) {
            // Cleared before scheduling, so several steps within one frame still make just one
            // call.
            armed = false;
            callLater("Ping", 0.1);
        }
    }
    void frame() override { frameTime = world().clock().gameTime(); }
    void Ping() { pingFrame = world().clock().frameCount(); }
    // callLater finds methods by their registered name, so without this entry "Ping" could not be
    // scheduled.
    static void describe(engine::TypeBuilder<StepClockProbe>& t) { t.method("Ping", &StepClockProbe::Ping); }
};

// With 50 steps to a second, the ten that run in the long frame cover 0.2 s. A step clock that
// merely added up its steps would stay 0.8 s behind from then on, and waits counted from it would
// end too early.
TEST(FrameClock, AfterDroppedStepsTheStepClockKeepsUpWithGameTime) {
    engine::registerComponent<StepClockProbe>("StepClockProbe");
    Application app;
    auto& probe = app.world().createObject("probe").add<StepClockProbe>();
    const double step = app.clock().fixedStep();
    app.frames(10);
    {
        engine::LogCapture logs;
        app.frame(1.0); // 50 steps due, 10 run
        EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "dropped"));
    }
    // The first pass measures after the 1.0 s hitch, the second after the 0.5 s one that ends the
    // first pass; the last hitch leads into the wait below.
    for (int hitch = 0; hitch < 2; ++hitch) {
        // One frame of 1/60 s is shorter than a step of 1/50 s and may hold none. Two together,
        // about 0.033 s, run at least one, so stepTime is fresh.
        app.frame(1.0 / 60.0);
        app.frame(1.0 / 60.0);
        // Inside a step the clock reads the step's own time: never more than a step behind the frame's.
        EXPECT_NEAR(probe.stepTime, probe.frameTime, step + 1e-9);
        EXPECT_LE(probe.stepTime, probe.frameTime + 1e-9);
        app.frame(0.5);
    }

    // A wait scheduled inside a step after a hitch counts from now: a 0.1 s call is six frames away.
    app.frame(1.0 / 60.0);
    probe.armed = true;
    // The earliest frame in which the armed step can run. Since a frame may pass without a step,
    // the loop below goes on until the probe has disarmed itself.
    const uint64_t armedAt = app.clock().frameCount() + 1;
    while (probe.armed)
        app.frame(1.0 / 60.0);
    app.frames(12);
    ASSERT_NE(probe.pingFrame, 0u);
    // 0.1 s is six frames of 1/60 s; asking for five leaves one frame for rounding. A call counted
    // from a lagging clock would come due almost at once.
    EXPECT_GE(probe.pingFrame, armedAt + 5);
}

// --- A superseded asynchronous load ------------------------------------------------------------------------

struct LoadWaiter : engine::Component {
    bool resumed = false;
    // The operation is taken by value so that the suspended coroutine owns a share of it; a
    // reference could outlive the caller's pointer. The flag is reached only if the wait ends with
    // a resume.
    engine::Routine waitFor(std::shared_ptr<engine::AsyncLoad> op) {
        co_await engine::until(op);
        resumed = true;
    }
};

class AsyncLoads : public ::testing::Test {
protected:
    void SetUp() override {
        world.setBuildList({"One", "Two", "Three"});
        // Scenes are built in code instead of read from files. Each gets one object named after
        // it, so the presence of "TwoRoot" tells whether scene Two was ever brought in.
        world.setSceneSource([](engine::World& w, const std::string& name) {
            w.createStaged(name + "Root");
            return true;
        });
        world.loadNow("One");
        Object& keeper = world.createObject("Keeper");
        // The waiter has to live through the scene changes; otherwise its routine would end with
        // its object, and the test would prove nothing about cancelled loads.
        world.keepAcrossScenes(keeper);
        waiter = &keeper.add<LoadWaiter>();
    }
    Application app;
    engine::World& world = app.world();
    LoadWaiter* waiter = nullptr;
};

TEST_F(AsyncLoads, ALoadThatSupersedesAnAsyncLoadCancelsItAndStopsItsWaiters) {
    struct Case {
        const char* name;
        bool byAsync; // superseded by another asynchronous load, else by a plain load
    };
    for (const Case& c : {Case{"plain load", false}, Case{"async load", true}}) {
        SCOPED_TRACE(c.name);
        world.loadNow("One");
        auto first = world.loadAsync("Two");
        engine::RoutineHandle h = waiter->startRoutine(waiter->waitFor(first));
        waiter->resumed = false;
        app.frame();
        // Remembered so that the check after ten more frames can show that a cancelled load makes
        // no further progress.
        const float progress = first->progress();
        EXPECT_GT(progress, 0);
        std::shared_ptr<engine::AsyncLoad> second;
        if (c.byAsync)
            second = world.loadAsync("Three");
        else
            world.load("Three");

        // Cancelling takes effect inside the superseding call, before another frame runs.
        EXPECT_TRUE(first->cancelled());
        EXPECT_FALSE(first->done());
        // done() is also true for a routine that was stopped, so only the resumed flag tells
        // stopping from normal completion.
        EXPECT_TRUE(h.done()); // the waiter is stopped: never resumed
        for (int i = 0; i < 10; ++i)
            app.frame();
        EXPECT_EQ(world.activeScene().name, "Three");
        EXPECT_FALSE(waiter->resumed);
        EXPECT_FALSE(first->done());
        EXPECT_EQ(first->progress(), progress);
        if (second) {
            EXPECT_TRUE(second->done());
            EXPECT_FALSE(second->cancelled());
        }
        EXPECT_EQ(world.findByName("TwoRoot"), nullptr);
    }
}

TEST_F(AsyncLoads, AwaitingAnAlreadySupersededLoadStopsTheRoutineAndACompletedOneResumesIt) {
    auto first = world.loadAsync("Two");
    auto second = world.loadAsync("Three");
    engine::RoutineHandle late = waiter->startRoutine(waiter->waitFor(first));
    // The wait on a cancelled load ends the routine inside startRoutine, without needing a frame.
    EXPECT_TRUE(late.done());
    EXPECT_FALSE(waiter->resumed);

    waiter->startRoutine(waiter->waitFor(second));
    // The bound makes a routine that is never resumed fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 10 && !waiter->resumed; ++i)
        app.frame();
    EXPECT_TRUE(second->done());
    EXPECT_TRUE(waiter->resumed);
    EXPECT_EQ(world.activeScene().name, "Three");
}

// --- The late phase: cameras, then texts, then visibility -------------------------------------------------

TEST(LatePhase, CamerasFollowThenTextsAreLaidOutThenVisibilityIsJudged) {
    struct Probe : engine::Component {
        std::vector<std::string>* notes = nullptr;
        void becameVisible() override { notes->push_back("visible"); }
    };
    Application app;
    engine::World& w = app.world();
    Object& camObject = w.createObject("Main Camera");
    auto& camera = camObject.add<engine::Camera>();
    camera.setMain(true);
    Object& hero = w.createObject("hero");
    w.createObject("follow").add<engine::FollowCamera>().setTarget(&hero);

    std::vector<std::string> notes;
    Object& thing = w.createObject("thing");
    // Far outside the camera's view, so the first frame must leave the notes empty.
    thing.setPosition({500, 0, 0});
    thing.add<engine::SpriteView>().sprite = std::make_shared<engine::Sprite>("box", engine::Vec2{1, 1});
    thing.add<Probe>().notes = &notes;
    auto& text = w.createObject("Label").add<engine::TextView>();
    // The layout handler sees where the camera went this frame and brings the thing into its view.
    text.laidOut().add([&](const std::string& raw) {
        // Ignores layouts of other text, such as one from before the text was set.
        if (raw != "hi") return;
        notes.push_back("laid out " + raw + " camera x " +
                        std::to_string(static_cast<int>(camera.object().position().x)));
        thing.setPosition(camera.object().position());
    });
    app.frame();
    EXPECT_TRUE(notes.empty());

    hero.setPosition({100, 0, 0});
    text.setText("hi");
    // Everything has to happen in this one frame. If texts were laid out before the camera moved,
    // the note would not read 100; if visibility were judged before the texts, "visible" would be
    // missing.
    app.frame();
    const std::vector<std::string> want = {"laid out hi camera x 100", "visible"};
    EXPECT_EQ(notes, want);
}

} // namespace

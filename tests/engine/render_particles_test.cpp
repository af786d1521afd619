// Particle systems, trails and lines as state.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/line.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/trail.hpp"

namespace {

// Sits on the same object as a particle system and records its stop reports. The tests never hand
// it to the system: the report arrives through the method name registered in describe(), so that
// string has to stay in step with what the system calls.
class StopListener : public engine::Component {
public:
    int calls = 0;
    double at = -1;
    void particlesStopped() {
        ++calls;
        at = world().clock().gameTime();
    }
    static void describe(engine::TypeBuilder<StopListener>& t) {
        t.method("particlesStopped", &StopListener::particlesStopped);
    }
};

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::registerComponent<StopListener>("StopListener"); }
    // The returned component belongs to an object in the fixture's world, so the reference is good
    // for as long as that object lives.
    engine::Particles& system(const char* name, engine::Object* parent = nullptr) {
        engine::Object& o = app.world().createObject(name, parent);
        return o.add<engine::Particles>();
    }
    engine::Application app;
};

TEST_F(ParticlesTest, ANonLoopingSystemStopsAfterItsDurationAndReportsOnce) {
    struct Case {
        const char* name;
        bool reportStop;
        bool unscaled;
        double timeScale;
        bool stoppedAfterOneSecond;
        int reports;
    };
    // Every system lasts 0.5 s and is run for 1 s. At time scale 0 a scaled system does not
    // advance and so is still playing at the end, while an unscaled one runs out and reports.
    const std::vector<Case> cases = {
        {"reporting", true, false, 1, true, 1},
        {"silent", false, false, 1, true, 0},
        {"scaled, time stopped", true, false, 0, false, 0},
        {"unscaled, time stopped", true, true, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Particles& p = system(c.name);
        auto& listener = p.object().add<StopListener>();
        p.looping = false;
        p.duration = 0.5f;
        p.reportStop = c.reportStop;
        p.useUnscaledTime = c.unscaled;
        ASSERT_TRUE(p.isPlaying()); // plays on awake
        app.clock().setTimeScale(c.timeScale);
        app.runFor(1.0);
        EXPECT_EQ(p.hasStopped(), c.stoppedAfterOneSecond);
        EXPECT_EQ(listener.calls, c.reports);
        // The clock is shared by all cases, so the scale is put back before the next one.
        app.clock().setTimeScale(1);
    }
}

TEST_F(ParticlesTest, StopReachesChildSystemsUnlessAskedNotTo) {
    for (bool includeChildren : {true, false}) {
        SCOPED_TRACE(includeChildren);
        engine::Particles& parent = system("parent");
        // The middle object has no particle system, so reaching the grandchild shows that the walk
        // goes through plain objects and does not end at direct children.
        engine::Object& mid = app.world().createObject("mid", &parent.object());
        engine::Particles& grandchild = system("grandchild", &mid);
        parent.stop(includeChildren);
        EXPECT_FALSE(parent.isPlaying());
        // With children included the grandchild has stopped; without them it plays on.
        EXPECT_EQ(grandchild.isPlaying(), !includeChildren);
        parent.play(true);
        EXPECT_TRUE(grandchild.isPlaying());
    }
}

TEST_F(ParticlesTest, StopReportsAtOnceAndOnlyWhenPlaying) {
    engine::Particles& p = system("burst");
    auto& listener = p.object().add<StopListener>();
    p.reportStop = true;
    p.stop();
    // The second call finds the system already stopped and adds no report. No frame runs in this
    // test, so the first report must come from within stop() itself.
    p.stop();
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(p.stopReports(), 1);
}

TEST_F(ParticlesTest, ALoopingSystemKeepsPlayingAndWrapsItsTime) {
    engine::Particles& p = system("smoke");
    p.duration = 0.5f;
    app.runFor(1.25);
    EXPECT_TRUE(p.isPlaying());
    // 1.25 s is two full rounds of 0.5 s plus 0.25 s. The tolerance leaves room for whole frames.
    EXPECT_NEAR(p.time(), 0.25, 0.02);
}

TEST_F(ParticlesTest, DeactivationSilencesAndReactivationRestarts) {
    engine::Particles& p = system("sparks");
    p.looping = false;
    // Long enough that the system is still running after one second, so the stop seen below comes
    // from the deactivation and not from its duration.
    p.duration = 10;
    app.runFor(1);
    p.object().setOwnActive(false);
    EXPECT_FALSE(p.isPlaying());
    p.object().setOwnActive(true);
    EXPECT_TRUE(p.isPlaying());
    // Reactivation starts from 0 instead of resuming at about 1 s.
    EXPECT_DOUBLE_EQ(p.time(), 0);
}

TEST(Trail, DropsPointsWhileEmittingAndForgetsOldOnes) {
    engine::Application app;
    engine::Object& o = app.world().createObject("lamp");
    auto& trail = o.add<engine::Trail>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        // Steps of 0.25 against a minimum distance of 0.5 leave points at x = 0, 0.5, 1, 1.5 and
        // 2. Multiples of 0.25 are exact in a float, so rounding cannot upset the comparison.
        o.setPosition({static_cast<float>(i) * 0.25f, 0});
        app.frame();
    }
    // Every other frame moves far enough; 10 frames span 1/6 s, well inside the point time.
    EXPECT_EQ(trail.pointCount(), 5);
    trail.emitting = false;
    // Longer than the 0.5 s point time, so even the newest point has expired.
    app.runFor(0.6);
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST(Line, BoundsInWorldOrLocalSpace) {
    engine::Application app;
    engine::Object& o = app.world().createObject("tentacle");
    o.setPosition({10, 0});
    auto& line = o.add<engine::Line>();
    // Point 0 is never set and stays at the origin. In world space the object's position is
    // ignored, giving a maximum of (2, 3); in local space x = 10 is added, giving 10 to 12.
    line.setPositionCount(2);
    line.setPosition(1, {2, 3});
    EXPECT_EQ(line.bounds().max, (engine::Vec2{2, 3}));
    line.useWorldSpace = false;
    EXPECT_EQ(line.bounds().min, (engine::Vec2{10, 0}));
    EXPECT_EQ(line.bounds().max, (engine::Vec2{12, 3}));
    engine::LogCapture logs;
    // An index past the end logs an error and does not grow the line.
    line.setPosition(5, {1, 1});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 1);
}

TEST(ShapeView, SplinePointsGetAndSet) {
    engine::Application app;
    engine::Object& o = app.world().createObject("wall");
    auto& shape = o.add<engine::ShapeView>();
    shape.points = {{0, 0}, {1, 0}, {1, 2}};
    shape.setPoint(2, {3, 4});
    EXPECT_EQ(shape.point(2), (engine::Vec2{3, 4}));
    EXPECT_EQ(shape.bounds().max, (engine::Vec2{3, 4}));
    engine::LogCapture logs;
    shape.setPoint(7, {1, 1});
    EXPECT_EQ(shape.pointCount(), 3);
    // Reading past the end gives a zero vector. The bad write and this read together log a single
    // error.
    EXPECT_EQ(shape.point(7), (engine::Vec2{}));
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 1);
}

} // namespace

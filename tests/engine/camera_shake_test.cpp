// Shakes: every impulse recorded; a receiver sums them, each fading linearly over its duration.
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/camera/shake_receiver.hpp"
#include "engine/engine.hpp"

namespace {

// An impulse offsets the camera by force * strength * (1 - age / duration). With strength 2 and
// duration 1 a unit force starts at 2 and is gone after a second; the rest pose is (2, 3).
class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Object& cam = app.world().createObject("Main Camera");
        cam.setPosition({2, 3, -10});
        cam.add<engine::Camera>().setMain(true);
        receiver = &cam.add<engine::ShakeReceiver>();
        emitter = &app.world().createObject("rock").add<engine::ShakeEmitter>();
        emitter->duration = 1;
        emitter->strength = 2;
    }
    // This is the shaken position, so tests compare it with the rest pose plus the expected
    // offset.
    engine::Vec2 camAt() const { return receiver->object().position().xy(); }

    engine::Application app;
    engine::ShakeReceiver* receiver = nullptr;
    engine::ShakeEmitter* emitter = nullptr;
};

TEST_F(ShakeTest, OneImpulseFadesLinearly) {
    app.frame();
    emitter->emit({0, 1, 0});
    struct Sample {
        int frames; // after the emit, 1/60 s each
        float offsetY;
    };
    int done = 0;
    // Frame counts are totals since the emit, so the loop advances by the difference. After 15
    // frames, 0.25 s, the offset is 2 * 0.75 = 1.5. The row at 90 checks that it stays at zero and
    // does not turn negative once the duration is over.
    for (const Sample& s : std::vector<Sample>{{15, 1.5f}, {30, 1.0f}, {45, 0.5f}, {60, 0}, {90, 0}}) {
        SCOPED_TRACE(s.frames);
        app.frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(receiver->offset().y, s.offsetY, 1e-3);
        EXPECT_NEAR(camAt().y, 3 + s.offsetY, 1e-3);
        EXPECT_NEAR(camAt().x, 2, 1e-5);
    }
}

TEST_F(ShakeTest, ImpulsesAddUpAndEachIsRecorded) {
    auto& second = app.world().createObject("bomb").add<engine::ShakeEmitter>();
    second.duration = 0.5f;
    second.strength = 1;
    app.frame();
    // Read with no frame between it and the emit, so the recorded time must match it exactly.
    double t0 = app.clock().gameTime();
    // The forces lie on different axes, which keeps the two contributions apart. At 0.25 s the
    // first has 0.75 of its strength left, the second, lasting 0.5 s, only half.
    emitter->emit({1, 0, 0});
    second.emit({0, -2, 0});
    app.frames(15); // 0.25 s
    engine::Vec3 off = receiver->offset();
    EXPECT_NEAR(off.x, 1 * 2 * 0.75f, 1e-3);
    EXPECT_NEAR(off.y, -2 * 1 * 0.5f, 1e-3);
    const auto& record = app.module<engine::CameraDriver>().impulses();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].emitter.get(), emitter);
    EXPECT_EQ(record[1].emitter.get(), &second);
    EXPECT_EQ(record[1].force, (engine::Vec3{0, -2, 0}));
    EXPECT_DOUBLE_EQ(record[0].time, t0);
}

// Each impulse lasts 6 frames, so several overlap at any moment. If an offset were added to an
// already shaken position, the errors would pile up over the 120 frames.
TEST_F(ShakeTest, EmittingEveryFrameKeepsTheCameraAroundItsRestPosition) {
    emitter->duration = 0.1f;
    emitter->strength = 1;
    for (int i = 0; i < 120; ++i) {
        emitter->emit();
        app.frame();
    }
    // Faded impulses stay in the record: all 120 are counted, although most ended long before.
    EXPECT_EQ(app.module<engine::CameraDriver>().impulseCount(), 120u);
    // Ten frames exceed the 0.1 s duration, so the last impulse has ended and the camera must be
    // back at its rest position.
    app.frames(10);
    EXPECT_EQ(camAt(), (engine::Vec2{2, 3}));
}

TEST_F(ShakeTest, AShakeRunsItsCourseAfterItsEmitterIsGone) {
    app.frame();
    emitter->emit({0, 1, 0});
    // Destroyed before a single frame has applied the impulse, so strength and duration must be
    // available without the emitter. Halfway through, 2 * 0.5 = 1 remains.
    app.world().destroy(&emitter->object());
    app.frames(30);
    EXPECT_NEAR(receiver->offset().y, 1.0f, 1e-3);
    // The record outlasts the emitter and its handle then tests false; code reading the record has
    // to check the handle before using it.
    EXPECT_FALSE(app.module<engine::CameraDriver>().impulses()[0].emitter);
}

// The follow camera replaces the starting pose (2, 3) with (10, 0), and the shake has to be added
// to that new pose: y is 0 + 2 * 0.5 = 1.
TEST_F(ShakeTest, TheShakeRidesOnTopOfTheFollowedPose) {
    engine::Object& hero = app.world().createObject("hero");
    hero.setPosition({10, 0});
    app.world().createObject("vcam").add<engine::FollowCamera>().setTarget(&hero);
    app.frame();
    emitter->emit({0, 1, 0});
    app.frames(30);
    EXPECT_NEAR(camAt().x, 10, 1e-4);
    EXPECT_NEAR(camAt().y, 1.0f, 1e-3);
}

} // namespace

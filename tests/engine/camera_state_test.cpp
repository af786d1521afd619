// The state camera: bool states choose a child camera; changes blend linearly over game time.
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/engine.hpp"

namespace {

// Two child cameras differ in both position and lens, so a blend can be read from either. A blend
// of 1 s spans 60 frames.
class StateCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.world().createObject("Main Camera").add<engine::Camera>().setMain(true);
        main = app.module<engine::CameraDriver>().mainCamera();
        engine::Object& root = app.world().createObject("State Camera");
        states = &root.add<engine::StateCamera>();
        states->defaultBlend = 1;
        // Registration order matters: the first state added is the one used when no bool is set,
        // and it also wins when several are set.
        normal = &child("Normal", {0, 0}, 5);
        cutScene = &child("ShowCutSceneCam2", {10, -20}, 7);
    }
    // The state shares its name with the child object, so setBool(name) selects that child. With
    // no target set, the child holds the position given here, which makes the blend's end points
    // fixed.
    engine::FollowCamera& child(const char* name, engine::Vec2 at, float lens) {
        engine::Object& o = app.world().createObject(name, &states->object());
        o.setPosition(at);
        auto& f = o.add<engine::FollowCamera>();
        f.lensSize = lens;
        states->addState(name, f);
        return f;
    }
    engine::Vec2 camAt() const { return main->object().position().xy(); }

    engine::Application app;
    engine::Camera* main = nullptr;
    engine::StateCamera* states = nullptr;
    engine::FollowCamera* normal = nullptr;
    engine::FollowCamera* cutScene = nullptr;
};

TEST_F(StateCameraTest, StartsOnTheFirstStateWithoutABlend) {
    app.frame();
    EXPECT_EQ(states->currentState(), "Normal");
    EXPECT_EQ(states->liveChild(), normal);
    EXPECT_FALSE(states->isBlending());
    EXPECT_EQ(camAt(), (engine::Vec2{0, 0}));
    // Its children are chosen by state, never by their own priority.
    EXPECT_EQ(app.module<engine::CameraDriver>().liveCamera(), states);
}

TEST_F(StateCameraTest, AStateChangeBlendsPositionAndSizeOverTheBlendTime) {
    // One frame makes Normal the live child, so that the change below has a pose to blend from.
    app.frame();
    states->setBool("ShowCutSceneCam2", true);
    struct Sample {
        int frames; // 1/60 s each
        float progress;
    };
    // The blend starts on the frame the change is seen.
    int done = 0;
    // Because the first frame only starts the blend, n frames give (n - 1) / 60 of it. At 16
    // frames that is 0.25: position (2.5, -5) and size 5 + 2 * 0.25 = 5.5. The row at 70 checks
    // that progress stops at 1.
    for (const Sample& s : std::vector<Sample>{{1, 0}, {16, 0.25f}, {31, 0.5f}, {61, 1}, {70, 1}}) {
        SCOPED_TRACE(s.frames);
        app.frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(states->blendProgress(), s.progress, 1e-4);
        EXPECT_NEAR(camAt().x, 10 * s.progress, 1e-3);
        EXPECT_NEAR(camAt().y, -20 * s.progress, 1e-3);
        EXPECT_NEAR(main->orthographicSize, 5 + 2 * s.progress, 1e-4);
    }
    EXPECT_FALSE(states->isBlending());
    EXPECT_EQ(states->currentState(), "ShowCutSceneCam2");
}

TEST_F(StateCameraTest, BlendsFollowGameTimeAndStandStillWhenItStops) {
    app.frame();
    states->setBool("ShowCutSceneCam2", true);
    // Starts the blend at progress 0 before time is stopped, so the frames that follow test a
    // blend already under way.
    app.frame();
    app.clock().setTimeScale(0);
    app.frames(30);
    EXPECT_NEAR(states->blendProgress(), 0, 1e-4);
    app.clock().setTimeScale(1);
    // The 30 frames spent at time scale 0 must not count; these 30 alone bring the blend to 30 /
    // 60 = 0.5.
    app.frames(30);
    EXPECT_NEAR(states->blendProgress(), 0.5f, 1e-3);
}

TEST_F(StateCameraTest, TheFirstSetBoolWinsAndClearingGoesBack) {
    app.frame();
    states->setBool("ShowCutSceneCam2", true);
    // Set second, yet it wins: the order of addState() decides, not the order of the setBool()
    // calls.
    states->setBool("Normal", true);
    app.frame();
    EXPECT_EQ(states->currentState(), "Normal");
    states->setBool("Normal", false);
    app.frame();
    EXPECT_EQ(states->currentState(), "ShowCutSceneCam2");
    states->setBool("ShowCutSceneCam2", false);
    app.frame();
    // No bool is set any more, so the camera falls back to the first state. The return is a blend
    // too, not a cut.
    EXPECT_EQ(states->currentState(), "Normal");
    EXPECT_TRUE(states->isBlending());
}

TEST_F(StateCameraTest, AZeroBlendTimeCutsAndAnUnknownStateWarns) {
    states->defaultBlend = 0;
    app.frame();
    states->setBool("ShowCutSceneCam2", true);
    app.frame();
    // The whole distance is covered in the very frame that sees the change, so a zero duration
    // must not be divided by.
    EXPECT_EQ(camAt(), (engine::Vec2{10, -20}));
    // Has to exist before the setBool() call to catch its warning. The unknown name is not stored
    // either, so getBool() answers false.
    engine::LogCapture logs;
    states->setBool("NoSuchState", true);
    EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "NoSuchState"));
    EXPECT_FALSE(states->getBool("NoSuchState"));
}

} // namespace

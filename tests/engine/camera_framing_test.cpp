// The main camera, follow cameras with framing and fences, and which virtual camera is live.
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/camera_fence.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/engine.hpp"

namespace {

// 1600 x 800 pixels: aspect 2, so a lens of 5 gives a 20 x 10 view.
engine::AppSettings wideScreen() {
    engine::AppSettings s;
    s.screenWidth = 1600;
    s.screenHeight = 800;
    return s;
}

// gtest builds a new fixture for each test, so every test starts with its own Application and
// world, and no camera, priority or enabling order carries over. SetUp leaves one main camera and
// one target in that world.
class CameraTest : public ::testing::Test {
protected:
    // The z of -10 matters: points on the z = 0 plane get a depth of 10 in the conversion test,
    // and the framing test checks that this z survives being driven.
    void SetUp() override {
        engine::Object& o = app.world().createObject("Main Camera");
        o.setPosition({0, 0, -10});
        main = &o.add<engine::Camera>();
        main->setMain(true);
        target = &app.world().createObject("hero");
    }
    // A test that passes no priority gets 10, so two such cameras tie and enabling order decides.
    // The object's name is what the priority test later compares. Tests that need a camera
    // standing still clear the target set here.
    engine::FollowCamera& follow(const char* name, int priority = 10) {
        engine::Object& o = app.world().createObject(name);
        auto& f = o.add<engine::FollowCamera>();
        f.priority = priority;
        f.setTarget(target);
        return f;
    }

    // Built before SetUp runs. The two pointers below do not own anything: they refer to things
    // created in this application's world and must not be used beyond it.
    engine::Application app{wideScreen()};
    engine::Camera* main = nullptr;
    engine::Object* target = nullptr;
};

// With a lens of 5 the view reaches 5 up and down and 5 * 2 = 10 to each side. Around the centre
// (4, 2) that gives (-6, -3) to (14, 7).
TEST_F(CameraTest, ViewAndConversionsFromTheBottomLeft) {
    main->object().setPosition({4, 2, -10});
    EXPECT_FLOAT_EQ(main->aspect(), 2);
    engine::Rect view = main->viewRect();
    EXPECT_EQ(view.min, (engine::Vec2{-6, -3}));
    EXPECT_EQ(view.max, (engine::Vec2{14, 7}));
    struct Case {
        engine::Vec3 world;
        engine::Vec3 viewport;
        engine::Vec3 screen;
    };
    // Every row is one point in three spaces, checked in both directions; z is the distance from
    // the camera, 0 - (-10) = 10. In the last row x is (9 + 6) / 20 = 0.75, so 0.75 * 1600 = 1200
    // pixels, and y is (-0.5 + 3) / 10 = 0.25, so 200 pixels counted from the bottom.
    for (const Case& c : std::vector<Case>{{{-6, -3, 0}, {0, 0, 10}, {0, 0, 10}},
                                           {{14, 7, 0}, {1, 1, 10}, {1600, 800, 10}},
                                           {{4, 2, 0}, {0.5f, 0.5f, 10}, {800, 400, 10}},
                                           {{9, -0.5f, 0}, {0.75f, 0.25f, 10}, {1200, 200, 10}}}) {
        EXPECT_EQ(main->worldToViewport(c.world), c.viewport);
        EXPECT_EQ(main->worldToScreen(c.world), c.screen);
        EXPECT_EQ(main->viewportToWorld(c.viewport), c.world);
        EXPECT_EQ(main->screenToWorld(c.screen), c.world);
    }
    // No app.frame() runs in this test, so the count of 2 comes from these two direct calls alone.
    main->renderNow();
    main->renderNow();
    EXPECT_EQ(main->renderCount(), 2);
}

TEST_F(CameraTest, FramingPutsTheTargetAtItsScreenPosition) {
    struct Case {
        const char* name;
        float screenX;
        float screenY;
        engine::Vec2 targetInViewport; // viewport y runs up, framing y runs down
    };
    // Worked for the first row with the target at (7, -3): to stand on the left and top edges the
    // view must span x 7 to 27 and y -13 to -3, which puts the camera at (17, -8). The flip of y
    // turns a framing of 0.25 down into a viewport height of 0.75.
    const std::vector<Case> cases = {
        {"left and top edges", 0, 0, {0, 1}},
        {"centre", 0.5f, 0.5f, {0.5f, 0.5f}},
        {"right and bottom edges", 1, 1, {1, 0}},
        {"a third across, a quarter down", 1.0f / 3, 0.25f, {1.0f / 3, 0.75f}},
    };
    auto& f = follow("vcam");
    target->setPosition({7, -3});
    // The same follow camera serves all rows, so each row starts from the pose the previous one
    // left. One frame has to be enough to arrive at the new framing; any easing towards it would
    // fail here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.framing().screenPosX = c.screenX;
        f.framing().screenPosY = c.screenY;
        app.frame();
        engine::Vec3 v = main->worldToViewport(target->position());
        EXPECT_NEAR(v.x, c.targetInViewport.x, 1e-5);
        EXPECT_NEAR(v.y, c.targetInViewport.y, 1e-5);
        // Following moves the camera in x and y. The follow camera's object was never given a z,
        // yet the main camera must keep the -10 from SetUp.
        EXPECT_FLOAT_EQ(main->object().position().z, -10);
    }
}

TEST_F(CameraTest, FramingIsAddedWhenMissingAndLensSizeReachesTheCamera) {
    auto& f = follow("vcam");
    // follow() adds nothing but a FollowCamera, so a Framing found here was added along with it.
    // The other tests rely on that when they call framing() straight away.
    EXPECT_NE(f.object().get<engine::Framing>(), nullptr);
    // Differs from the 5 used elsewhere, so the check fails if the lens is not copied to the main
    // camera during the frame.
    f.lensSize = 3;
    app.frame();
    EXPECT_FLOAT_EQ(main->orthographicSize, 3);
}

// The camera centres on where the target will be: (1, 1) + 0.5 * (4, -2) = (3, 0).
TEST_F(CameraTest, LookAheadUsesTheTargetVelocity) {
    auto& f = follow("vcam");
    f.framing().lookAheadSeconds = 0.5f;
    target->setPosition({1, 1});
    // The target itself never moves during the checked frame, so the lead can come only from this
    // callback. It recognises the target by address and answers nullopt for any other object,
    // meaning no velocity is known.
    app.module<engine::CameraDriver>().setVelocitySource(
        [this](const engine::Object& o) -> std::optional<engine::Vec2> {
            if (&o == target) return engine::Vec2{4, -2};
            return std::nullopt;
        });
    app.frame();
    EXPECT_EQ(main->object().position().xy(), (engine::Vec2{3, 0}));
}

TEST_F(CameraTest, TheFenceKeepsTheViewInsideItsBoundingBox) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> outline;
        engine::Vec2 targetAt;
        engine::Vec2 expected; // camera centre; the view is 20 x 10
    };
    // The centre may come no closer to a side than half the view, 10 across and 5 up. A box from
    // -50 to 50 therefore leaves x in -40..40 and y in -45..45, and a target at (-48, -49) yields
    // (-40, -45). Where the box is smaller than the view, that axis takes the middle of the box,
    // as in (0 + 8) / 2 = 4, while the other axis is still clamped normally. Two opposite corners
    // are enough as an outline.
    const std::vector<Case> cases = {
        {"inside: untouched", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {3, 4}, {3, 4}},
        {"pushed off the left and bottom", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {-48, -49}, {-40, -45}},
        {"pushed off the right and top", {{-50, -50}, {50, 50}}, {49, 48}, {40, 45}},
        {"box narrower than the view: centred across", {{0, -50}, {8, 50}}, {30, 0}, {4, 0}},
        {"box lower than the view: centred up", {{-50, 2}, {50, 6}}, {0, 100}, {0, 4}},
        {"polygon: only its bounding box counts", {{0, 0}, {60, 10}, {30, 40}}, {-10, -10}, {10, 5}},
    };
    auto& f = follow("vcam");
    auto& fence = f.object().add<engine::CameraFence>();
    // The fence is reshaped in place, so a bounding box kept from the previous row must not
    // outlive setShape().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fence.setShape(c.outline);
        target->setPosition(c.targetAt);
        app.frame();
        EXPECT_EQ(main->object().position().xy(), c.expected);
    }
    // The overload taking two corners follows the same rule: -100 + 10 = -90 is the leftmost
    // centre.
    fence.setShape({-100, -100}, {100, 100});
    target->setPosition({-95, 0});
    app.frame();
    EXPECT_EQ(main->object().position().xy(), (engine::Vec2{-90, 0}));
}

TEST_F(CameraTest, HighestPriorityIsLiveAndTiesGoToTheLatestEnabled) {
    auto& a = follow("a", 10);
    auto& b = follow("b", 10);
    auto& low = follow("low", 5);
    // Without a target a follow camera stays where its object stands. The distinct x values 1, 2
    // and 3 then show on the main camera which one is driving it.
    a.setTarget(nullptr);
    b.setTarget(nullptr);
    low.setTarget(nullptr);
    a.object().setPosition({1, 0});
    b.object().setPosition({2, 0});
    low.object().setPosition({3, 0});

    // The callbacks are plain function pointers, so the lambdas cannot capture; the three cameras
    // are handed in as arguments instead.
    struct Step {
        const char* name;
        void (*act)(engine::FollowCamera& first, engine::FollowCamera& second, engine::FollowCamera& third);
        const char* live;
        float x;
    };
    // Steps build on each other and cannot be reordered: in the last one b wins because a is still
    // disabled from the step before and low, at priority 11, has just dropped out.
    const std::vector<Step> steps = {
        {"tie: b enabled last", [](auto&, auto&, auto&) {}, "b", 2},
        {"a enabled again wins the tie",
         [](auto& first, auto&, auto&) {
             // Off and on again with no frame in between. Enabling order therefore has to be noted
             // at the call; comparing states once per frame would miss it.
             first.setEnabled(false);
             first.setEnabled(true);
         },
         "a", 1},
        {"a's object reactivated keeps it",
         [](auto& first, auto&, auto&) {
             first.object().setOwnActive(false);
             first.object().setOwnActive(true);
         },
         "a", 1},
        {"raised priority beats both", [](auto&, auto&, auto& third) { third.priority = 11; }, "low", 3},
        {"a disabled changes nothing", [](auto& first, auto&, auto&) { first.setEnabled(false); }, "low", 3},
        {"low's object inactive: b", [](auto&, auto&, auto& third) { third.object().setOwnActive(false); }, "b", 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(a, b, low);
        app.frame();
        // Asserted before use, because the lines after it dereference the pointer. Name, isLive()
        // and the driven x must all agree on the same camera.
        auto* live = app.module<engine::CameraDriver>().liveCamera();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->object().name(), s.live);
        EXPECT_TRUE(live->isLive());
        EXPECT_FLOAT_EQ(main->object().position().x, s.x);
    }
}

TEST_F(CameraTest, OnlyTheMainCameraIsDriven) {
    engine::Object& other = app.world().createObject("Minimap");
    // Adding a second Camera does not make it the main one, so it must stay at the origin while
    // the first is driven to (5, 5).
    auto& second = other.add<engine::Camera>();
    follow("vcam");
    target->setPosition({5, 5});
    app.frame();
    EXPECT_EQ(main->object().position().xy(), (engine::Vec2{5, 5}));
    EXPECT_EQ(other.position().xy(), (engine::Vec2{}));
    // Takes the flag away from the first camera, and the driver reports the new main camera at
    // once, before another frame runs.
    second.setMain(true);
    EXPECT_FALSE(main->isMain());
    EXPECT_EQ(app.module<engine::CameraDriver>().mainCamera(), &second);
    target->setPosition({-5, 0});
    app.frame();
    EXPECT_EQ(other.position().xy(), (engine::Vec2{-5, 0}));
    // A camera that is no longer main is left at its last driven pose and not reset.
    EXPECT_EQ(main->object().position().xy(), (engine::Vec2{5, 5}));
}

} // namespace

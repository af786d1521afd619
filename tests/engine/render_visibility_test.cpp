// Visibility: judged once per frame against enabled cameras, reported on changes only.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/engine.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"

namespace {

// One log for all probes here, held in a function-local static so that it outlives each
// Application. Probes still append while a fixture's app is torn down after the test body, so
// exact comparisons need the log cleared first.
std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

class VisibilityProbe : public engine::Component {
public:
    std::string label = "probe";
    int shown = 0;
    int hidden = 0;
    bool throwOnShow = false;
    void becameVisible() override {
        // Counted and logged before the throw, so a throwing hook still shows up as having run.
        ++shown;
        hookLog().push_back(label + ".visible");
        if (throwOnShow) throw std::runtime_error("no");
    }
    void becameInvisible() override {
        ++hidden;
        hookLog().push_back(label + ".invisible");
    }
    void onDisable() override { hookLog().push_back(label + ".onDisable"); }
    void destroyed() override { hookLog().push_back(label + ".destroyed"); }
};

// A main camera at the origin: 10 units high, 16:9 wide.
class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        hookLog().clear();
        cameraObject = &app.world().createObject("Main Camera");
        camera = &cameraObject->add<engine::Camera>();
        camera->setMain(true);
    }
    // Builds a 1 x 1 sprite object with one probe labelled after it. Each call repoints probe,
    // which doesn't own the component, so it refers to the latest object and must not be used once
    // that object is destroyed.
    engine::Object& spriteAt(engine::Vec2 p, const std::string& name = "thing") {
        engine::Object& o = app.world().createObject(name);
        o.setPosition(p);
        auto& view = o.add<engine::SpriteView>();
        view.sprite = std::make_shared<engine::Sprite>("box", engine::Vec2{1, 1});
        probe = &o.add<VisibilityProbe>();
        probe->label = name;
        return o;
    }

    engine::Application app;
    engine::Object* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    VisibilityProbe* probe = nullptr;
};

// Each row walks a fresh sprite through its x positions. The view reaches 5 x 16/9 = 8.89 to the
// right and the sprite half a unit further, so contact ends at about 9.39: 9.38 is seen, 9.4 is
// not. In the second row the frames at 0, 0 and 1 are the three visible ones, with one hook on
// entering and one on leaving.
TEST_F(VisibilityTest, ReportsOnlyTransitionsAlongAPath) {
    struct Case {
        const char* name;
        std::vector<float> xs; // one x per frame
        int shown;
        int hidden;
        int visibleFrames;
    };
    const std::vector<Case> cases = {
        {"initially outside, never in", {50, 40, 30}, 0, 0, 0},
        {"outside, in, out", {50, 30, 0, 0, 1, 30, 40}, 1, 1, 3},
        {"inside from the first frame", {0, 1, 2}, 1, 0, 3},
        {"just touching the right edge counts", {9.38f, 9.4f}, 1, 1, 1},
        {"in and out twice", {0, 30, 0, 30}, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = spriteAt({c.xs.front(), 0}, c.name);
        auto* view = o.get<engine::SpriteView>();
        for (float x : c.xs) {
            o.setPosition({x, 0});
            app.frame();
        }
        // Read while the object still lives: destroying a visible one raises becameInvisible,
        // which would spoil the 0 expected for the row that ends inside.
        EXPECT_EQ(probe->shown, c.shown);
        EXPECT_EQ(probe->hidden, c.hidden);
        EXPECT_EQ(view->visibleFrames(), c.visibleFrames);
        app.world().destroy(&o);
        app.frame();
    }
}

TEST_F(VisibilityTest, SeenLastFrameReadsTheLastEvaluation) {
    engine::Object& o = spriteAt({0, 0});
    auto* view = o.get<engine::SpriteView>();
    auto& render = app.module<engine::RenderModule>();
    EXPECT_FALSE(view->seenLastFrame());
    app.frame();
    EXPECT_TRUE(view->seenLastFrame());
    EXPECT_TRUE(render.isVisible(o));
    // Moving between frames changes nothing until the next evaluation.
    o.setPosition({50, 0});
    EXPECT_TRUE(view->seenLastFrame());
    app.frame();
    EXPECT_FALSE(view->seenLastFrame());
    EXPECT_FALSE(render.isVisible(o));
}

TEST_F(VisibilityTest, HooksReachDisabledComponentsToo) {
    spriteAt({0, 0});
    // The SpriteView stays enabled, so the object still becomes visible; what is tested is whether
    // the hook reaches a disabled listener.
    probe->setEnabled(false);
    app.frame();
    EXPECT_EQ(probe->shown, 1);
}

// Both probes sit on one object and the first throws from becameVisible. The second must still be
// called, and the error line must join the hook's name, the object's name and the exception's
// text.
TEST_F(VisibilityTest, AThrowingHookIsLoggedAndTheNextComponentStillHearsIt) {
    engine::Object& o = spriteAt({0, 0}, "first");
    probe->throwOnShow = true;
    auto& second = o.add<VisibilityProbe>();
    engine::LogCapture logs;
    app.frame();
    EXPECT_EQ(second.shown, 1);
    EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "becameVisible on 'first': no"));
}

// Deactivating the object is the odd row: it stops being seen without a becameInvisible, yet its
// return raises becameVisible again. The two hooks therefore need not come in pairs.
TEST_F(VisibilityTest, WhatStopsARendererBeingSeen) {
    struct Case {
        const char* name;
        void (*hide)(engine::Object& thing, engine::Camera& camera);
        int hidden; // hooks raised by hiding
    };
    const std::vector<Case> cases = {
        {"renderer disabled",
         [](engine::Object& o, engine::Camera&) { o.get<engine::SpriteView>()->setEnabled(false); }, 1},
        {"camera disabled", [](engine::Object&, engine::Camera& c) { c.setEnabled(false); }, 1},
        {"camera moved away",
         [](engine::Object&, engine::Camera& c) {
             c.object().setPosition({100, 0});
         },
         1},
        {"object deactivated", [](engine::Object& o, engine::Camera&) { o.setOwnActive(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = spriteAt({0, 0}, c.name);
        app.frame();
        ASSERT_EQ(probe->shown, 1);
        c.hide(o, *camera);
        // Two frames, so that a hook repeated on every unseen frame would push the count past 1.
        app.frames(2);
        EXPECT_EQ(probe->hidden, c.hidden);
        EXPECT_FALSE(o.get<engine::SpriteView>()->seenLastFrame());
        EXPECT_FALSE(app.module<engine::RenderModule>().isVisible(o));
        // Undo: seen again, one more becameVisible.
        o.setOwnActive(true);
        // Each way of hiding is reversed whichever row ran: the camera is shared, and a leftover
        // change would hide the next row's sprite.
        o.get<engine::SpriteView>()->setEnabled(true);
        camera->setEnabled(true);
        cameraObject->setPosition({0, 0});
        app.frame();
        EXPECT_EQ(probe->shown, 2);
        app.world().destroy(&o);
        app.frame();
    }
}

TEST_F(VisibilityTest, DestructionRaisesBecameInvisibleBeforeOnDisable) {
    engine::Object& o = spriteAt({0, 0}, "doomed");
    app.frame();
    // Drops doomed.visible from the first frame, so the exact comparison covers destruction alone.
    hookLog().clear();
    app.world().destroy(&o);
    app.frame();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"doomed.invisible", "doomed.onDisable", "doomed.destroyed"}));
}

TEST_F(VisibilityTest, AnUnseenObjectIsDestroyedWithoutAHook) {
    engine::Object& o = spriteAt({50, 0}, "far");
    app.frame();
    app.world().destroy(&o);
    app.frame();
    EXPECT_EQ(hookLog(), (std::vector<std::string>{"far.onDisable", "far.destroyed"}));
}

// No fixture, because the Application has to be destroyed by the inner block while the test can
// still read the log. The view is given no sprite, yet the first line expected is seen.visible, so
// an empty view at the origin counts as seen.
TEST(VisibilityTeardown, TeardownRaisesBecameInvisibleFirst) {
    hookLog().clear();
    {
        engine::Application app;
        engine::Object& cam = app.world().createObject("cam");
        cam.add<engine::Camera>().setMain(true);
        engine::Object& o = app.world().createObject("seen");
        o.add<engine::SpriteView>();
        o.add<VisibilityProbe>().label = "seen";
        app.frame();
    }
    ASSERT_FALSE(hookLog().empty());
    EXPECT_EQ(hookLog().front(), "seen.visible");
    EXPECT_EQ(hookLog().at(1), "seen.invisible");
    EXPECT_EQ(hookLog().at(2), "seen.onDisable");
}

TEST_F(VisibilityTest, AnyOfSeveralRenderersKeepsTheObjectVisible) {
    engine::Object& o = spriteAt({0, 0});
    auto& second = o.add<engine::SpriteView>();
    app.frame();
    // This relies on get returning the first view: second stays enabled and keeps the object
    // visible until it is switched off too.
    o.get<engine::SpriteView>()->setEnabled(false);
    app.frame();
    EXPECT_EQ(probe->hidden, 0);
    second.setEnabled(false);
    app.frame();
    EXPECT_EQ(probe->hidden, 1);
}

// The main camera is off and the one at x = 100 is not marked main, so being seen depends on
// enabled cameras and not on the main one.
TEST_F(VisibilityTest, AnyEnabledCameraCounts) {
    camera->setEnabled(false);
    engine::Object& other = app.world().createObject("side camera");
    other.setPosition({100, 0});
    other.add<engine::Camera>();
    spriteAt({100, 0});
    app.frame();
    EXPECT_EQ(probe->shown, 1);
}

TEST_F(VisibilityTest, EvaluatedOncePerFrame) {
    auto& render = app.module<engine::RenderModule>();
    uint64_t before = render.evaluations();
    app.frames(3);
    EXPECT_EQ(render.evaluations(), before + 3);
}

// Bounds are read without running a frame, so they must follow from the current fields and
// transform. With a bottom-left pivot the box spans 10 to 12, and flipX mirrors it about the pivot
// to 8 to 10. A scale of -2 by 3 makes the 2 x 1 sprite 4 wide and 3 high, with min still below
// max.
TEST(SpriteBounds, FollowSizePivotFlipAndScale) {
    struct Case {
        const char* name;
        engine::Vec2 pivot;
        bool flipX;
        engine::Vec3 scale;
        engine::Rect expected; // object at (10, 0), sprite 2 x 1
    };
    const std::vector<Case> cases = {
        {"centred", {0.5f, 0.5f}, false, {1, 1, 1}, {{9, -0.5f}, {11, 0.5f}}},
        {"bottom-left pivot", {0, 0}, false, {1, 1, 1}, {{10, 0}, {12, 1}}},
        {"flipped about the pivot", {0, 0}, true, {1, 1, 1}, {{8, 0}, {10, 1}}},
        {"scaled and mirrored", {0.5f, 0.5f}, false, {-2, 3, 1}, {{8, -1.5f}, {12, 1.5f}}},
    };
    engine::Application app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = app.world().createObject("s");
        o.setPosition({10, 0});
        o.setLocalScale(c.scale);
        auto& view = o.add<engine::SpriteView>();
        view.sprite = std::make_shared<engine::Sprite>("s", engine::Vec2{2, 1}, c.pivot);
        view.flipX = c.flipX;
        engine::Rect b = view.bounds();
        EXPECT_EQ(b.min, c.expected.min);
        EXPECT_EQ(b.max, c.expected.max);
    }
}

} // namespace

// The intro as shipped (data/scenes/Intro.json): the skip prompt by device, the hold-to-skip by finger with
// its bar and its jump, the skipper's one jump per director, and the film's ruins and goblins.
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/timeline.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/intro/skip_time_line.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class Intro : public gametest::TextTest {
public:
    void enter() {
        world().loadNow("Intro");
        app().frame();
    }
    uint64_t next() { return app().clock().frameCount() + 1; }
    engine::ScriptedInput& script() { return app().module<engine::Input>().script(); }
    void fingerDown(int id) {
        script().fingerDown(next(), id, {960, 540});
        app().frame();
    }
    void fingerUp(int id) {
        script().fingerUp(next(), id, engine::Vec2{960, 540});
        app().frame();
    }
    game::PlayersController& controller() { return *game::PlayersController::inst; }
    double filmTime() { return world().findByName("Director")->get<engine::Timeline>()->time(); }
    engine::Object* skipBar() { return controller().skipping.get(); }
    float fill() { return controller().SkippingBarFill->fillAmount(); }
    int countNamed(const std::string& name) {
        int n = 0;
        for (engine::SpriteView* v : world().findAll<engine::SpriteView>(true))
            if (v->object().name() == name) ++n;
        return n;
    }
};

TEST_F(Intro, PromptNamesTheSkipControlOfTheDeviceInUse) {
    struct Case {
        bool gamepad, keyboard, webGL;
        const char* key;
    };
    const Case cases[] = {
        {false, false, false, "Intro_PressTouch"}, {true, false, false, "Intro_PressStart"},
        {true, true, true, "Intro_PressStart"},    {false, true, true, "Intro_PressCaps"},
        {false, true, false, "Intro_PressEsc"},
    };
    for (const Case& c : cases) {
        SetUp();
        G::gamepadUsed = c.gamepad;
        G::keyboardUsed = c.keyboard;
        G::webGLControls = c.webGL;
        enter();
        auto* prompt = world().findByName("Prompt")->get<game::Translate>();
        EXPECT_EQ(prompt->msgParam, c.key) << c.gamepad << c.keyboard << c.webGL;
        app_.reset();
        TearDown();
    }
}

TEST_F(Intro, HeldFingerFillsTheBarAndSkipsPastTheLimit) {
    struct Case {
        const char* what;
        double hold; // seconds, after the film handed its director over
        float fillThen;
        bool skipped;
    };
    // The shipped limit is 2 s; the bar is full after half a second.
    const Case cases[] = {
        {"a quarter second", 0.25, 0.5f, false},
        {"just over half a second", 0.6, 1.0f, false},
        {"past the limit", 2.2, 1.0f, true},
    };
    for (const Case& c : cases) {
        SetUp();
        enter();
        app().runFor(0.2);
        fingerDown(1);
        EXPECT_TRUE(skipBar()->activeInTree()) << c.what;
        app().runFor(c.hold);
        // Physics steps of 0.02 s fill it, one or two frames more than the hold itself.
        EXPECT_NEAR(fill(), c.fillThen, 0.08f) << c.what;
        EXPECT_EQ(filmTime() >= game::SkipTimeLine::kSkipTo, c.skipped) << c.what << ", film at " << filmTime();
        fingerUp(1);
        EXPECT_FALSE(skipBar()->activeInTree()) << c.what;
        EXPECT_EQ(controller().skipIntroTimer, 0) << c.what;
        app_.reset();
        TearDown();
    }
}

TEST_F(Intro, LiftingEitherOfTwoFingersCancelsTheHold) {
    enter();
    app().runFor(0.2);
    fingerDown(1);
    fingerDown(2);
    app().runFor(1.5);
    fingerUp(2);
    EXPECT_FALSE(controller().countSkipIntroTimer);
    EXPECT_EQ(controller().skipIntroTimer, 0);
    EXPECT_FALSE(skipBar()->activeInTree());
    // Finger 1 is still down, but the count starts again only with a new touch.
    app().runFor(1.0);
    EXPECT_LT(filmTime(), game::SkipTimeLine::kSkipTo);
    fingerDown(3);
    EXPECT_TRUE(controller().countSkipIntroTimer);
    EXPECT_TRUE(skipBar()->activeInTree());
}

TEST_F(Intro, SkipperJumpsOncePerDirectorAndNeedsOne) {
    enter();
    engine::Object& o = world().createObject("Skipper");
    auto& skipper = o.add<game::SkipTimeLine>();
    {
        engine::LogCapture log;
        skipper.SkipToTime();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no timeline director was handed over"));
        EXPECT_FALSE(skipper._sceneSkipped);
    }
    skipper.GetDirector(engine::Ref<engine::Object>(world().findByName("Director")));
    engine::LogCapture log;
    skipper.SkipToTime();
    EXPECT_TRUE(log.contains("Skip to time: 50"));
    app().runFor(1.0);
    const double later = filmTime();
    EXPECT_GT(later, 50.9);
    skipper.SkipToTime();
    EXPECT_DOUBLE_EQ(filmTime(), later);
    // A new director hands over a new skip.
    skipper.GetDirector(engine::Ref<engine::Object>(world().findByName("Director")));
    skipper.SkipToTime();
    EXPECT_DOUBLE_EQ(filmTime(), 50.0);
}

TEST_F(Intro, TheDoorsRuinsComeTwiceAndTheGoblinsStop) {
    enter();
    app().runFor(6.0);
    EXPECT_EQ(countNamed("DoorRuin(Clone)"), 0);
    // The film shows the ruins' object at 6.5 s, and the door leaves its breaking state at 7 s.
    app().runFor(1.2);
    EXPECT_EQ(countNamed("DoorRuin(Clone)"), 4);
    for (const char* goblin : {"GoblinAxeOne", "GoblinAxeTwo", "GoblinSpearMele", "GoblinHalbered"})
        EXPECT_TRUE(world().findByName(goblin)->get<engine::StateAnimator>()->getBoolParam("Walking")) << goblin;
    app().runFor(5.0); // the goblins' entrance lasts 12 s
    for (const char* goblin : {"GoblinAxeOne", "GoblinAxeTwo", "GoblinSpearMele", "GoblinHalbered"})
        EXPECT_FALSE(world().findByName(goblin)->get<engine::StateAnimator>()->getBoolParam("Walking")) << goblin;
}

} // namespace

// The title menu as shipped (data/scenes/MainMenu.json): the navigation lock of its opening, navigation by
// each input source, the tutorial's lock on the start button, the one-shot start, the press animation and
// the options round trip.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/menus/main/button_pressed.hpp"
#include "game/menus/main/menu_controller.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class MainMenu : public gametest::TextTest {
public:
    engine::Ui& ui() { return app().module<engine::Ui>(); }
    engine::Input& input() { return app().module<engine::Input>(); }
    engine::ScriptedInput& script() { return input().script(); }
    uint64_t next() { return app().clock().frameCount() + 1; }
    void runFrames(int n) { app().frames(n); }

    void open(bool tutorialDone) {
        G::tutorialIsDone = tutorialDone;
        world().loadNow("MainMenu");
        // The stored flag is read at the scene set-up; the test's own value must win.
        app().frame();
        G::tutorialIsDone = tutorialDone;
    }
    std::string selected() {
        engine::Object* o = ui().selected();
        return o ? o->name() : "(none)";
    }
    engine::Object& named(const char* name) { return *world().findByName(name); }
    engine::Button& button(const char* name) { return *named(name).get<engine::Button>(); }
    engine::Vec2 centreOf(const char* name) { return named(name).get<engine::RectPlacement>()->screenRect().centre(); }
    game::MenuController& menu() { return *world().findFirst<game::MenuController>(); }
};

TEST_F(MainMenu, NavigationByEachInputSourceWaitsForTheOpening) {
    struct Case {
        const char* source;
        std::function<void(MainMenu&)> down; // one step down from the start button
        const char* whileLocked;             // the selection after the same input in the first two seconds
    };
    const Case cases[] = {
        {"keyboard arrow",
         [](MainMenu& t) {
             t.script().press(t.next(), "downArrow");
             t.script().release(t.next() + 1, "downArrow");
         },
         "BtnTuto"},
        {"pad d-pad",
         [](MainMenu& t) {
             t.script().press(t.next(), "<Gamepad>/dpad/down");
             t.script().release(t.next() + 1, "<Gamepad>/dpad/down");
         },
         "BtnTuto"},
        {"pad stick",
         [](MainMenu& t) {
             t.script().stick(t.next(), {0, -1});
             t.script().stick(t.next() + 1, {0, 0});
         },
         "BtnTuto"},
        // A pointer picks the widget it presses: no navigation, so no lock either.
        {"mouse click",
         [](MainMenu& t) {
             // Pressed on the button and let go beside it: a selection, not a click.
             t.script().pointerMove(t.next(), t.centreOf("BtnOptions"));
             t.script().press(t.next(), "<Mouse>/leftButton");
             t.script().pointerMove(t.next() + 1, {1, 1});
             t.script().release(t.next() + 1, "<Mouse>/leftButton");
         },
         "BtnOptions"},
        {"touch tap",
         [](MainMenu& t) {
             t.script().fingerDown(t.next(), 1, t.centreOf("BtnOptions"));
             t.script().fingerMove(t.next() + 1, 1, {1, 1});
             t.script().fingerUp(t.next() + 1, 1, engine::Vec2{1, 1});
         },
         "BtnOptions"},
    };
    for (const Case& c : cases) {
        open(true);
        ui().select(&named("BtnTuto"));
        c.down(*this);
        runFrames(3);
        EXPECT_EQ(selected(), c.whileLocked) << c.source << ", in the first two seconds";
        app().runFor(2.0);
        ASSERT_EQ(selected(), "BtnStart") << c.source;
        c.down(*this);
        runFrames(3);
        EXPECT_EQ(selected(), "BtnOptions") << c.source << ", after the opening";
    }
}

TEST_F(MainMenu, StartStaysLockedUntilTheTutorialIsDone) {
    struct Case {
        bool tutorialDone;
        const char* selected;
        bool startInteractive;
        const char* highlight;
    };
    const Case cases[] = {{false, "BtnTuto", false, "selTuto"}, {true, "BtnStart", true, "selStart"}};
    for (const Case& c : cases) {
        open(c.tutorialDone);
        app().runFor(1.9);
        EXPECT_EQ(selected(), "BtnTuto") << "the default selection, before the opening's choice";
        app().runFor(0.2);
        EXPECT_EQ(selected(), c.selected) << c.tutorialDone;
        EXPECT_EQ(button("BtnStart").interactive, c.startInteractive) << c.tutorialDone;
        auto* anim = named("CanvasMain").get<engine::StateAnimator>();
        for (const char* b : {"selTuto", "selStart", "selOpt", "selQuit"})
            EXPECT_EQ(anim->getBoolParam(b), std::string(b) == c.highlight) << b;
        // A locked start ignores a submit.
        ui().select(&named("BtnStart"));
        button("BtnStart").submitted();
        EXPECT_EQ(menu().isLoading, c.startInteractive) << c.tutorialDone;
    }
}

TEST_F(MainMenu, StartPressedTwiceLoadsTheHubOnce) {
    open(true);
    app().runFor(2.1);
    G::lives = 0;
    button("BtnStart").press();
    app().runFor(0.5);
    button("BtnStart").press();
    EXPECT_TRUE(menu().isLoading);
    engine::Ref<game::MenuController> controller = world().findFirst<game::MenuController>();
    while (controller->hasPendingCall("LoadChooseMenu"))
        app().frame();
    // The first press's load is under way, and the second scheduled none of its own.
    auto loader = world().findFirst<game::LoadingScene>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->sceneName(), "ChooseMenu");
    EXPECT_FALSE(controller->hasPendingCall());
    EXPECT_EQ(G::lives, G::startingLives); // the new beginning's reset
    app().runFor(1.0);
    EXPECT_EQ(world().activeScene().name, "ChooseMenu");
}

TEST_F(MainMenu, PressGrowsToOneAndAHalfAndEndsAtSevenTenths) {
    open(true);
    app().runFor(2.1);
    engine::Object& holder = named("HolderQuit");
    auto* pressed = named("BtnQuit").get<game::ButtonPressed>();
    pressed->Pressed();
    float peak = 0;
    while (pressed->isScaling) {
        app().frame();
        peak = std::max(peak, holder.localScale().x);
    }
    EXPECT_NEAR(peak, 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(holder.localScale().x, 0.7f);
}

TEST_F(MainMenu, OptionsThenBackOpensTheMenuAgainWithNavigationLocked) {
    open(true);
    app().runFor(2.1);
    EXPECT_NE(button("BtnStart").navigationMode, engine::NavigationMode::None);
    button("BtnOptions").press();
    app().runFor(1.1);
    EXPECT_TRUE(G::inMenus);
    EXPECT_FALSE(world().findByName("CanvasMain")); // hidden for the pause menu
    world().findFirst<game::GameManager>()->restoreMainMenu();
    runFrames(1);
    EXPECT_EQ(button("BtnStart").navigationMode, engine::NavigationMode::None);
    app().runFor(0.15);
    EXPECT_LT(named("HolderStart").localScale().x, 0.7f); // scaling in from nothing
    app().runFor(2.0);
    EXPECT_EQ(button("BtnStart").navigationMode, engine::NavigationMode::Explicit);
    EXPECT_EQ(button("BtnStart").navDown.get(), &button("BtnOptions"));
}

TEST_F(MainMenu, ReopeningWhileStillLockedKeepsTheButtonsNavigation) {
    open(true);
    // Options by pointer in the first second, and back before the first opening's lock has ended.
    button("BtnOptions").press();
    app().runFor(1.1);
    world().findFirst<game::GameManager>()->restoreMainMenu();
    app().runFor(0.5);
    EXPECT_EQ(button("BtnStart").navigationMode, engine::NavigationMode::None);
    app().runFor(2.1);
    EXPECT_EQ(button("BtnStart").navigationMode, engine::NavigationMode::Explicit);
    EXPECT_EQ(button("BtnStart").navDown.get(), &button("BtnOptions"));
    EXPECT_EQ(button("BtnOptions").navUp.get(), &button("BtnStart"));
}

TEST_F(MainMenu, AHeldStickOrKeyMovesOneStepPerPush) {
    open(true);
    app().runFor(2.1);
    ASSERT_EQ(selected(), "BtnStart");
    script().stick(next(), {0, -1});
    runFrames(20);
    EXPECT_EQ(selected(), "BtnOptions");
    script().stick(next(), {0, 0});
    script().press(next() + 1, "downArrow");
    runFrames(20);
    EXPECT_EQ(selected(), "BtnQuit");
    // The last button leads nowhere further down.
    script().release(next(), "downArrow");
    script().press(next() + 1, "downArrow");
    runFrames(3);
    EXPECT_EQ(selected(), "BtnQuit");
}

} // namespace

// The pause menu, the hint pop-up and the HUD on the shipped scenes and templates: what pausing does to
// game time and the menu flags by scene, with a hint open or not; the back input after the first pause;
// the menu's handlers; and each HUD piece against the state it shows.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/input/action_event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/hud/attack_icon_controller.hpp"
#include "game/menus/hud/canvas_dead.hpp"
#include "game/menus/pause/advert.hpp"
#include "game/menus/pause/change_icon_night.hpp"
#include "game/menus/pause/settings_controller.hpp"
#include "game/menus/screens/pop_up.hpp"
#include "game/menus/screens/pop_up_system.hpp"
#include "game/menus/settings/settings_selected_menu.hpp"
#include "game/text/localisation/translate.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Walks a path of child names from a root object of the scene.
engine::Object* objectAt(engine::World& world, const std::string& path) {
    // A path without a slash gives npos, so the whole string names the root and the loop is
    // skipped.
    size_t slash = path.find('/');
    // A hidden root is not found and gives null, whereas hidden children further down are found.
    // Many callers use the result unchecked, so their root has to be active at that frame.
    engine::Object* o = world.findByName(path.substr(0, slash));
    while (o && slash != std::string::npos) {
        size_t next = path.find('/', slash + 1);
        // The name runs from behind this slash to the next one or to the end. For
        // CanvasPause/PauseBox/PanelPause the slashes are at 11 and 20, so the first step takes 20
        // - 11 - 1 = 8 characters, PauseBox.
        o = o->findChild(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
        slash = next;
    }
    return o;
}

// One snapshot of what pausing changes, compared as a whole so that a failure shows the three
// values together. Exact comparison of the time scale is fine here because the expected values are
// 0 and 1.
struct Flags {
    // No case expects -1, so a snapshot that was never filled cannot match by accident.
    double timeScale = -1;
    bool timePaused = false;
    bool inMenus = false;
    bool operator==(const Flags&) const = default;
};

Flags flagsNow(app::PlaySession& play) {
    return {play.app().clock().timeScale(), G::TimePaused, G::inMenus};
}

// Has to stay in the namespace of Flags: gtest finds it there through argument-dependent lookup
// and prints readable values when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "{timeScale " << f.timeScale << ", TimePaused " << f.timePaused << ", inMenus " << f.inMenus << "}";
}

// Plays the shipped scene with no input, running the steps at their frames; the world is read in the steps.
void play(const std::string& scene, int frames, std::map<uint64_t, std::function<void(app::PlaySession&)>> steps) {
    // The map's keys are frame counts of the session, so a frame has one step at most. Keep them
    // below the number of frames played: a step whose frame never comes is skipped without an
    // error, and the checks inside it are skipped too.
    gamekit::Segment segment{.scene = scene, .frames = frames, .name = "pause-menu-" + scene};
    gamekit::SegmentRun run = gamekit::playSegment(segment, [&](app::PlaySession& session, const auto&) {
        auto it = steps.find(session.frameCount());
        if (it != steps.end()) it->second(session);
    });
    EXPECT_TRUE(run.started) << scene;
    gamekit::removeSegmentSaves(segment);
    // The globals are static and outlive the session, so they are reset for the next run. A test
    // that needs one of them after play has to copy it inside a step.
    G::resetToDefaults();
}

game::GameManager& manager(app::PlaySession& s) {
    return *s.world().findFirst<game::GameManager>();
}

// The argument includes inactive objects. The pause box is hidden until the game is paused, and
// the touch layout test uses its controller without pausing.
game::SettingsController& settings(app::PlaySession& s) {
    return *s.world().findFirst<game::SettingsController>(true);
}

// Takes the flags before the pause, during it and after it. With a hint open on Map01 they go from
// {0, true, false} to {0, true, true} and back, so closing the menu clears inMenus and leaves time
// stopped for the hint.
TEST(PauseMenu, PauseMatrixByScenePopUpAndMenu) {
    struct Case {
        std::string scene;
        bool popUp;
        Flags paused, popUpOnly, afterUnpause;
    };
    const std::vector<Case> cases = {
        // In a map the menu stops time; closing it restarts time unless a hint is still open.
        {"Map01", false, {0, true, true}, {1, false, false}, {1, false, false}},
        {"Map01", true, {0, true, true}, {0, true, false}, {0, true, false}},
        // The main menu's options box leaves time running and the menu flag set.
        {"MainMenu", false, {1, false, true}, {1, false, true}, {1, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + (c.popUp ? " with a hint open" : ""));
        // Empty until their steps have run, which keeps a skipped step apart from a snapshot with
        // wrong values.
        std::optional<Flags> popUpOnly, paused, afterUnpause;
        // The hint opens at frame 12 and is read at 14, before the pause at 15, so its own effect
        // is seen apart from the menu's. The flags are read a frame or two after each action.
        play(c.scene, 60,
             {{12,
               [&](app::PlaySession& s) {
                   if (c.popUp) objectAt(s.world(), "HintBoard")->get<game::PopUp>()->RevealPopUp();
               }},
              {14, [&](app::PlaySession& s) { popUpOnly = flagsNow(s); }},
              {15, [&](app::PlaySession& s) { manager(s).PauseBtn(); }},
              {16, [&](app::PlaySession& s) { paused = flagsNow(s); }},
              {40, [&](app::PlaySession& s) { manager(s).UnpauseBtn(); }},
              {42, [&](app::PlaySession& s) { afterUnpause = flagsNow(s); }}});
        // Stops here if a step did not run; the comparisons below dereference the three optionals.
        ASSERT_TRUE(paused && afterUnpause && popUpOnly);
        EXPECT_EQ(*paused, c.paused);
        EXPECT_EQ(*afterUnpause, c.afterUnpause);
        // Without a hint, frame 14 merely shows the scene before the pause, and those flags are
        // not compared.
        if (c.popUp) {
            EXPECT_EQ(*popUpOnly, c.popUpOnly);
        }
    }
}

// Two things hold time here, the menu and the hint. Frame 50 comes after the menu has closed and
// must still read 0; frame 80 comes after the hint has closed and must read 1.
TEST(PauseMenu, APopUpThenPauseThenUnpauseKeepsTimeStoppedUntilThePopUpCloses) {
    std::vector<double> scales;
    play("Map01", 90,
         {{12, [](app::PlaySession& s) { objectAt(s.world(), "HintBoard")->get<game::PopUp>()->RevealPopUp(); }},
          {20, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
          {40, [](app::PlaySession& s) { manager(s).UnpauseBtn(); }},
          {50, [&](app::PlaySession& s) { scales.push_back(s.app().clock().timeScale()); }},
          {55, [](app::PlaySession& s) { s.world().findFirst<game::PopUpSystem>()->ClosePopUp(); }},
          {80, [&](app::PlaySession& s) {
               scales.push_back(s.app().clock().timeScale());
               EXPECT_FALSE(G::popUpOpened);
               EXPECT_EQ(objectAt(s.world(), "CanvasPause/PopUpBox")->ownActive(), false) << "the box went away";
           }}});
    // Comparing the whole vector also fails when one of the two reading steps did not run, since
    // the length would differ.
    EXPECT_EQ(scales, (std::vector<double>{0, 1}));
}

// Sends the same back event twice to the paused game. The first must leave the flags at {0, true,
// true} with the main panel active, and the second must bring them to {1, false, false}.
TEST(PauseMenu, TheFirstBackInputAfterTheFirstPauseOnlyReShowsTheMainPanel) {
    engine::ActionEvent back;
    // The event is built by hand and given straight to the controller, so the test depends on no
    // key binding or input device.
    back.phase = engine::ActionPhase::Started;
    std::vector<Flags> seen;
    std::vector<bool> mainPanel;
    play("Map01", 80,
         {{15, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
          {40,
           [&](app::PlaySession& s) {
               // The starting condition of this test: with the flag false although the menu is
               // open, the first back input does not resume the game.
               EXPECT_FALSE(G::youAreInMenuPause) << "false at the run's first pause";
               s.world().findFirst<game::PlayersController>()->ContinuePause(back);
               seen.push_back(flagsNow(s));
               mainPanel.push_back(objectAt(s.world(), "CanvasPause/PauseBox/PanelPause")->ownActive());
           }},
          {50, [&](app::PlaySession& s) {
               s.world().findFirst<game::PlayersController>()->ContinuePause(back);
               seen.push_back(flagsNow(s));
           }}});
    // Guards the indexing below: a step that did not run would leave fewer than two entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Flags{0, true, true})) << "still paused";
    EXPECT_EQ(mainPanel, std::vector<bool>{true});
    EXPECT_EQ(seen[1], (Flags{1, false, false})) << "the second back input resumes";
}

// Nearly everything happens inside one step at frame 40, with no frame between the calls, so each
// handler has to take effect before it returns. Hiding the quit question is the exception and is
// checked at frame 60.
TEST(PauseMenu, SubMenusGodModeNoticeAndConfirmationPanels) {
    play("Map01", 120,
         {{15, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
          {40,
           [](app::PlaySession& s) {
               game::SettingsController& menu = settings(s);
               // Reads the object's own switch and not its parents', so the answers do not depend
               // on whether the surrounding box or canvas is active.
               auto shown = [&](const char* path) { return objectAt(s.world(), path)->ownActive(); };
               menu.BtnSoundMenu();
               EXPECT_FALSE(G::youAreInMenuPause);
               EXPECT_FALSE(shown("CanvasPause/PauseBox/PanelPause"));
               EXPECT_TRUE(shown("CanvasPause/PauseBox/SoundMenu"));
               menu.BtnReturnToMenuPause();
               EXPECT_TRUE(G::youAreInMenuPause);
               EXPECT_FALSE(shown("CanvasPause/PauseBox/SoundMenu"));
               EXPECT_TRUE(shown("CanvasPause/PauseBox/PanelPause"));

               // God mode flips and its label follows.
               auto* label =
                   objectAt(s.world(), "CanvasPause/PauseBox/PanelPause/BtnGodMode/Txt")->get<game::Translate>();
               // The label's key has to change within the call, S_ON and then S_OFF, since no
               // frame runs before it is read.
               menu.BtnGodMode();
               EXPECT_TRUE(G::godMode);
               EXPECT_EQ(label->msgParam, "S_ON");
               menu.BtnGodMode();
               EXPECT_FALSE(G::godMode);
               EXPECT_EQ(label->msgParam, "S_OFF");

               // The notice only for languages other than English.
               G::lang = "ENG";
               // With English set the call must change nothing: the flag stays false and the main
               // panel stays up.
               menu.Advert();
               EXPECT_FALSE(G::advert);
               EXPECT_TRUE(shown("CanvasPause/PauseBox/PanelPause"));
               G::lang = "CAT";
               menu.Advert();
               EXPECT_TRUE(G::advert);
               EXPECT_FALSE(shown("CanvasPause/PauseBox/PanelPause"));
               EXPECT_TRUE(shown("CanvasPause/PauseBox/Advert"));
               // Closing the notice clears its flag but must not restart time, because the pause
               // menu beneath it still holds the game.
               objectAt(s.world(), "CanvasPause/PauseBox/Advert")->get<game::Advert>()->CloseAdv();
               EXPECT_FALSE(G::advert);
               EXPECT_EQ(s.app().clock().timeScale(), 0) << "the menu is still open";
               // Brings the main panel back after the notice. Without it the panel would already
               // be hidden, and the check after BtnQuit would prove nothing.
               menu.BtnReturnToMenuPause();

               // A dismissed question goes back to the main panel and hides itself a moment later.
               menu.BtnQuit();
               EXPECT_TRUE(shown("CanvasPause/PauseBox/PanelQuit"));
               EXPECT_FALSE(shown("CanvasPause/PauseBox/PanelPause"));
               // The main panel returns at once, but the question's own panel is not checked here
               // because it goes away with a delay.
               menu.BtnNoExit();
               EXPECT_TRUE(shown("CanvasPause/PauseBox/PanelPause"));
               EXPECT_TRUE(G::youAreInMenuPause);
           }},
          {60, [](app::PlaySession& s) {
               EXPECT_FALSE(objectAt(s.world(), "CanvasPause/PauseBox/PanelQuit")->ownActive())
                   << "hidden after 0.1 s of real time while game time stands still";
           }}});
}

// The button swaps layouts 1 and 2 and leaves 3 as it is. With a gamepad in use and no touch,
// layout 1 must stay 1.
TEST(PauseMenu, TheTouchLayoutSwitchWorksOnlyWithTouchInUse) {
    struct Case {
        bool touch, gamepad;
        int before, after;
    };
    const std::vector<Case> cases = {
        {true, false, 1, 2}, {true, false, 2, 1}, {true, false, 3, 3}, {false, true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.touch << ", layout " << c.before);
        // Not a value of the table, so a step that never ran fails the comparison.
        int after = -1;
        play("Map01", 20, {{15, [&](app::PlaySession& s) {
                                // The device flags are set right before the call, in the same
                                // step, so no frame in between can change them.
                                G::touchControlsUsed = c.touch;
                                G::gamepadUsed = c.gamepad;
                                G::touchControls = c.before;
                                settings(s).BtnControls();
                                // Copied here because play resets the globals before it returns.
                                after = G::touchControls;
                            }}});
        EXPECT_EQ(after, c.after);
    }
}

// The editor opens when exactly one of gamepad and keyboard is in use; with both or neither, no
// panel may show. In every row the pause box closes while time stays at 0.
TEST(PauseMenu, ControlSettingsOpenTheEditorOfTheDeviceInUseWithTheBoxClosedAndTimeStopped) {
    struct Case {
        bool touch, gamepad, keyboard;
        const char* editor; // path of the object shown, or null for none
    };
    const std::vector<Case> cases = {
        {false, true, false, "CanvasContSetParent/GamePadPanel"},
        {false, false, true, "CanvasContSetParent/KeyboardPanel"},
        {false, true, true, nullptr},
        {false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gamepad " << c.gamepad << ", keyboard " << c.keyboard);
        play("Map01", 30,
             {{15, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
              {20, [&](app::PlaySession& s) {
                   G::touchControlsUsed = c.touch;
                   G::gamepadUsed = c.gamepad;
                   G::keyboardUsed = c.keyboard;
                   settings(s).PersonalizeControls();
                   // TimePaused stays true while inMenus turns false, the same combination that an
                   // open hint gives.
                   EXPECT_EQ(s.app().clock().timeScale(), 0);
                   EXPECT_TRUE(G::TimePaused);
                   EXPECT_FALSE(G::inMenus) << "the pause box closed";
                   // Both panels are checked in each row, so a wrong second editor is noticed too.
                   // A path that leads to no object counts as hidden, and the null editor is
                   // tested before a string is made from it, since building one from null is
                   // undefined.
                   for (const char* panel : {"CanvasContSetParent/GamePadPanel", "CanvasContSetParent/KeyboardPanel"})
                       EXPECT_EQ(objectAt(s.world(), panel) != nullptr && objectAt(s.world(), panel)->ownActive(),
                                 c.editor && std::string(c.editor) == panel)
                           << panel;
               }}});
    }
}

TEST(PauseMenu, HudPiecesShowTheStateTheyShow) {
    play("Map01", 40,
         {{15,
           [](app::PlaySession& s) {
               engine::World& w = s.world();
               // Keys 2 and 4 picked up: Green and Yellow opaque, Blue and Red faint.
               G::keysIDs = {2, 4};
               // The counts are set before the items menu is switched on, because the texts are
               // read straight afterwards without a frame in between.
               G::arrowsCount = 12;
               G::bombCount = 3;
               G::plungerCount = 0;
               G::epStatueCount = 1;
               objectAt(w, "CanvasHUD/ItemsMenu")->setOwnActive(true);
               std::map<std::string, float> alpha;
               for (const char* key : {"Blue", "Green", "Red", "Yellow"})
                   alpha[key] =
                       objectAt(w, std::string("CanvasHUD/ItemsMenu/Keys/") + key)->get<engine::ImageView>()->colour.a;
               // Keys 2 and 4 are held, so Green and Yellow have alpha 1 and the other two 0.25.
               // Both numbers are exact in a float, which allows plain equality.
               EXPECT_EQ(alpha,
                         (std::map<std::string, float>{{"Blue", 0.25f}, {"Green", 1}, {"Red", 0.25f}, {"Yellow", 1}}));
               std::map<std::string, std::string> counts;
               for (const char* t : {"CountArrow", "CountBomb", "CountPlunger", "CountStatue"})
                   counts[t] = objectAt(w, std::string("CanvasHUD/ItemsMenu/") + t)->get<engine::TextView>()->text();
               // A count of zero is written as 0 and not left blank, unlike the pause panel's
               // count when nothing is equipped.
               EXPECT_EQ(counts,
                         (std::map<std::string, std::string>{
                             {"CountArrow", "12"}, {"CountBomb", "3"}, {"CountPlunger", "0"}, {"CountStatue", "1"}}));

               // Equipped arrows show their icon and count in the pause panel; nothing
               // equipped hides the count and its background.
               G::usingArrows = true;
               engine::Object* panel = objectAt(w, "CanvasPause/PauseBox/PanelPause");
               // The panel takes up the equipped item as it is switched on, so usingArrows has to
               // be set beforehand. The 12 expected below is the arrow count set above.
               panel->setOwnActive(true);
               EXPECT_TRUE(objectAt(w, "CanvasPause/PauseBox/PanelPause/Arrows")->ownActive());
               EXPECT_TRUE(objectAt(w, "CanvasPause/PauseBox/PanelPause/BgCount")->ownActive());
               EXPECT_EQ(objectAt(w, "CanvasPause/PauseBox/PanelPause/CountTxt")->get<engine::TextView>()->text(),
                         "12");
               // Off and on again, so that the panel reads the changed flag; it stayed active
               // while the arrows were equipped.
               panel->setOwnActive(false);
               G::usingArrows = false;
               panel->setOwnActive(true);
               EXPECT_FALSE(objectAt(w, "CanvasPause/PauseBox/PanelPause/Arrows")->ownActive());
               EXPECT_FALSE(objectAt(w, "CanvasPause/PauseBox/PanelPause/BgCount")->ownActive());
               EXPECT_EQ(objectAt(w, "CanvasPause/PauseBox/PanelPause/CountTxt")->get<engine::TextView>()->text(), "");

               // Push and grab swaps the attack icon for the grab icon, and back. (The hero
               // sets the flag each step, so the icon's frame runs here by hand.)
               auto* icon = objectAt(w, "CanvasHUD/AttackIcon")->get<game::AttackIconController>();
               G::pushNGrab = true;
               // Runs the icon's update directly after the flag is set, before a hero step can
               // overwrite it.
               icon->frame();
               EXPECT_TRUE(objectAt(w, "CanvasHUD/AttackIcon/Grab")->ownActive());
               EXPECT_FALSE(objectAt(w, "CanvasHUD/AttackIcon/Attack")->ownActive());
               G::pushNGrab = false;
               icon->frame();
               EXPECT_TRUE(objectAt(w, "CanvasHUD/AttackIcon/Attack")->ownActive());
               EXPECT_FALSE(objectAt(w, "CanvasHUD/AttackIcon/Grab")->ownActive());
           }},
          {17, [](app::PlaySession& s) { s.world().findFirst<game::CanvasDead>(true)->object().setOwnActive(true); }},
          {19, [](app::PlaySession& s) {
               // The death screen's rotating hint shows one of the four hints.
               const std::string& key =
                   objectAt(s.world(), "CanvasDied/Hints/TxtHint")->get<game::Translate>()->msgParam;
               // Which hint comes up is not fixed, so any of the four keys is accepted; an empty
               // or foreign key fails.
               EXPECT_TRUE(key == "Hint_1" || key == "Hint_2" || key == "Hint_3" || key == "Hint_4") << key;
           }}});
}

// Both rows play Map01: unforced, the image keeps what the scene data gave it; with
// forceNightModeUI set, it must carry the sprite PauseNight.
TEST(PauseMenu, ThePauseButtonTakesTheNightIconOnANightMapOnly) {
    struct Case {
        std::string scene;
        bool night, forced;
        std::string sprite; // empty: the data's own
    };
    for (const Case& c : std::vector<Case>{{"Map01", false, false, ""}, {"Map01", false, true, "PauseNight"}}) {
        SCOPED_TRACE(c.scene);
        // The first row expects an empty name, so the start value must not be empty, or a step
        // that never ran would pass.
        std::string sprite = "?";
        // The flag is set at frame 10 and the image read at 15, which leaves the button a few
        // frames to take up the change.
        play(c.scene, 20,
             {{10, [&](app::PlaySession&) { G::forceNightModeUI = c.forced; }},
              {15, [&](app::PlaySession& s) {
                   auto* image = objectAt(s.world(), "CanvasControls/Pause")->get<engine::ImageView>();
                   // An image without a sprite gives the empty name, the same value the unforced
                   // row expects.
                   sprite = image->sprite() ? image->sprite()->name() : "";
               }}});
        EXPECT_EQ(sprite, c.sprite);
    }
}

} // namespace

namespace {

// The animator on the pause box has a bool parameter for a highlighted button, named after the
// button's object.
bool highlightOn(app::PlaySession& s, const std::string& name) {
    return objectAt(s.world(), "CanvasPause/PauseBox")->get<engine::StateAnimator>()->getBoolParam(name);
}

// Goes through three states in one step: the focus given on opening, a new selection that must
// clear the old highlight, and an unknown name that must leave the checked buttons dark.
TEST(PauseMenu, TheHighlightFollowsTheFocusedButtonOnly) {
    play("Map01", 60,
         {{15, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
          {40, [](app::PlaySession& s) {
               // The main panel focused its first button as it opened.
               EXPECT_TRUE(highlightOn(s, "BtnContinue"));
               auto* menu = s.world().findFirst<game::SettingsSelectedMenu>(true).get();
               // Reports the selection to the menu directly, without moving the focus through the
               // interface, so just the highlight's reaction is tested.
               menu->NewSelected(
                   engine::Ref<engine::Object>(objectAt(s.world(), "CanvasPause/PauseBox/PanelPause/BtnGodMode")));
               EXPECT_TRUE(highlightOn(s, "BtnGodMode"));
               EXPECT_FALSE(highlightOn(s, "BtnContinue"));
               // A name without a highlight clears them all.
               menu->ActiveBtn("NoSuchButton");
               for (const char* name : {"BtnContinue", "BtnGodMode", "BtnQuit"})
                   EXPECT_FALSE(highlightOn(s, name)) << name;
           }}});
}

// Language and default font have to be set before the hint is revealed, because the text's font is
// read in the same step right after the reveal.
TEST(PauseMenu, AHintInChineseUsesTheChineseDefaultFont) {
    std::string font;
    play("Map01", 30, {{12, [&](app::PlaySession& s) {
                            G::lang = "ZHO";
                            G::defaultChinesefont = "NotoSansCJK";
                            objectAt(s.world(), "HintBoard")->get<game::PopUp>()->RevealPopUp();
                            font =
                                objectAt(s.world(), "CanvasPause/PopUpBox/PopUpText")->get<engine::TextView>()->font();
                        }}});
    EXPECT_EQ(font, "NotoSansCJK");
}

// Pausing sets the time scale to 0, and that must not carry over into the main menu. Scene and
// scale are therefore read together at frame 119, 79 frames after the confirmation.
TEST(PauseMenu, GoToTheMainMenuFromThePauseMenuEndsTheRunWithTimeRunning) {
    std::string scene;
    double scale = -1;
    play("Map01", 120,
         {{15, [](app::PlaySession& s) { manager(s).PauseBtn(); }},
          {40,
           [](app::PlaySession& s) {
               // The two handlers differ by little in name: this one opens the question panel, and
               // BtnGoMainMenu below confirms it and leaves the map.
               settings(s).BtnGoToMainMenu();
               EXPECT_TRUE(objectAt(s.world(), "CanvasPause/PauseBox/PanelGoToMainMenu")->ownActive());
               settings(s).BtnGoMainMenu();
           }},
          {119, [&](app::PlaySession& s) {
               scene = s.world().activeScene().name;
               scale = s.app().clock().timeScale();
           }}});
    EXPECT_EQ(scene, "MainMenu");
    EXPECT_EQ(scale, 1);
}

} // namespace

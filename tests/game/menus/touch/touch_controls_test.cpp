// The on-screen touch controls on the shipped canvases: when they show, the arrows/stick switch, the
// floating stick, the layout editor's drags, the stored layout (saved, applied, broken), the control
// panels, the rebinding and the browser keyboard labels.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_set.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/toggle.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/touch/change_txt_on_btn_on_web.hpp"
#include "game/menus/touch/control_rebinding.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/menus/touch/joystick.hpp"
#include "game/menus/touch/personalize_controls.hpp"
#include "game/menus/touch/setting_game_pad_controls.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"
#include "game/menus/touch/toggle_web_controls.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using Store = game::StoreAndRestoreDefaultCont;
using engine::Vec2;

std::filesystem::path freshFolder() {
    return gamekit::freshTestFolder("game_touch_");
}

// Gives the application its folder and platform before it is built, so its store starts out in the
// test's folder.
engine::AppSettings settings(const std::filesystem::path& dir, engine::PlatformKind platform) {
    engine::AppSettings s = gamekit::testSettings();
    s.dataFolder = dir;
    s.platform = platform;
    return s;
}

// The shipped controls canvas, the shipped control-settings canvases and the kept hero controller (with
// its floating stick), in a fresh application with a save folder of its own.
class TouchControlsTest : public ::testing::Test {
protected:
    // dir is declared before app and so is initialised first, which settings(dir, platform) relies
    // on. The game's types are registered after the application exists but before the first
    // template is instantiated, because the templates name those types.
    explicit TouchControlsTest(engine::PlatformKind platform = engine::PlatformKind::Other)
        : dir(freshFolder()), app(settings(dir, platform)) {
        gamekit::registerGameTypes();
        G::resetToDefaults();
        app.platform().kind = platform;
        controller = engine::instantiate(world(), engine::TemplateRef("Kept/PlayersController"));
        canvas = engine::instantiate(world(), engine::TemplateRef("Canvases/CanvasControls"));
        settingsRoot = engine::instantiate(world(), engine::TemplateRef("Canvases/CanvasContSetParent"));
        // One frame lets the three new objects start before a test or a derived fixture touches
        // them.
        runFrames(1);
    }
    // app is a member and still exists while this body runs. The globals are reset because they
    // are static and would carry a device flag, a layout choice or an open menu into the next
    // test.
    ~TouchControlsTest() override {
        G::resetToDefaults();
        std::filesystem::remove_all(dir);
    }

    engine::World& world() { return app.world(); }
    engine::Input& input() { return app.module<engine::Input>(); }
    void runFrames(int n) { app.frames(n); }
    // The frame a script event given now happens in.
    uint64_t next() { return world().clock().frameCount() + 1; }

    game::PersonalizeControls& controls() { return *canvas->get<game::PersonalizeControls>(); }
    engine::Canvas& controlsCanvas() { return *canvas->get<engine::Canvas>(); }
    // The child must exist: the pointer is dereferenced unchecked, so a name missing from the
    // canvas crashes the test instead of failing it.
    engine::Object& child(engine::Object* root, const char* name) { return *root->findChild(name); }
    engine::RectPlacement& rectOf(engine::Object* root, const char* name) {
        return *child(root, name).get<engine::RectPlacement>();
    }
    // The layout editor is one panel of the settings canvas. Its controls have the same names as
    // those on the controls canvas, so the helpers need to be told which root to search.
    engine::Object* editorObject() { return settingsRoot->findChild("TouchLayoutEditor"); }
    game::SettingTouchControls& editor() { return *editorObject()->get<game::SettingTouchControls>(); }
    game::FloatingJoyStick& stick() { return *controller->get<game::FloatingJoyStick>(); }
    // Read from the virtual gamepad, so this is what the game receives and not where the knob is
    // drawn.
    Vec2 leftStick() { return input().virtualGamepad().leftStick(); }

    // A finger down makes touch the device in use and shows the controls.
    void touchToShow() {
        // The point is on the right half, so the floating stick does not take this finger. The id
        // 9 is used nowhere else here, which leaves the small ids free for the tests.
        input().fingerDown(9, {1900, 1000});
        input().fingerUp(9);
    }

    std::filesystem::path dir;
    engine::Application app;
    engine::Object* controller = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* settingsRoot = nullptr;
};

// --- When the controls show -------------------------------------------------------------------------

TEST_F(TouchControlsTest, TheCanvasShowsOnlyWhileTouchIsInUseAndNoMenuIsOpen) {
    EXPECT_FALSE(controlsCanvas().enabled()) << "hidden until a finger goes down";
    touchToShow();
    EXPECT_TRUE(G::touchControlsUsed);
    EXPECT_TRUE(controlsCanvas().enabled());

    // A pointer to the static flag lets one loop switch each of them on and off again.
    struct Case {
        const char* what;
        bool* flag;
    };
    const std::vector<Case> hiding = {{"keyboard in use", &G::keyboardUsed},
                                      {"gamepad in use", &G::gamepadUsed},
                                      {"a control-settings canvas open", &G::settingControlCanvasOpened},
                                      {"a menu open", &G::inMenus},
                                      {"the item menu open", &G::itemMenuEnabled},
                                      {"the radial item menu open", &G::itemMenuRadialEnabled}};
    for (const Case& c : hiding) {
        *c.flag = true;
        // The flags are plain variables, and setting one has no effect of its own. The canvas
        // changes only when it is refreshed, so the test asks for that by hand.
        controls().ShowHideUIControls();
        EXPECT_FALSE(controlsCanvas().enabled()) << c.what;
        *c.flag = false;
        // Touch is marked as the device in use again before the refresh, so that the canvas coming
        // back depends only on the flag just cleared.
        G::touchControlsUsed = true;
        controls().ShowHideUIControls();
        EXPECT_TRUE(controlsCanvas().enabled()) << "back after " << c.what;
    }
}

TEST_F(TouchControlsTest, ArrowsOrStickByTheTouchLayoutSetting) {
    struct Case {
        int layout;
        bool stick, arrows, floating;
    };
    // Layout 1 stands at both ends, so the change from the stick back to the arrows is tested too.
    // Besides the picture on the canvas, the stick's component on the hero controller has to go on
    // and off with it.
    const std::vector<Case> cases = {{1, false, true, false}, {2, true, false, true}, {1, false, true, false}};
    touchToShow();
    for (const Case& c : cases) {
        G::touchControls = c.layout;
        controls().ShowHideUIControls();
        EXPECT_EQ(child(canvas, "Stick").ownActive(), c.stick) << c.layout;
        EXPECT_EQ(child(canvas, "Arrows").ownActive(), c.arrows) << c.layout;
        EXPECT_EQ(stick().enabled(), c.floating) << c.layout;
        for (const char* button : {"Jump", "Hit", "Run"})
            EXPECT_TRUE(child(canvas, button).ownActive()) << button;
    }
    // Any other value leaves everything as the last refresh set it.
    G::touchControls = 7;
    // The last row left layout 1, so the arrows must still show and the floating stick must still
    // be off.
    controls().ShowHideUIControls();
    EXPECT_TRUE(child(canvas, "Arrows").ownActive());
    EXPECT_FALSE(stick().enabled());
}

TEST_F(TouchControlsTest, TheCompletionScreenShowsTheControlsWithoutThePauseImage) {
    touchToShow();
    // The canvas was made before this scene change and is used after it, so it has to survive the
    // change.
    world().load("CompleteLevel");
    runFrames(2);
    // An assertion, because the checks below would mean nothing in another scene.
    ASSERT_EQ(world().activeScene().name, "CompleteLevel");
    // Set again after the change of scene, so the result does not depend on whether the load left
    // the flag alone.
    G::touchControlsUsed = true;
    controls().ShowHideUIControls();
    EXPECT_TRUE(controlsCanvas().enabled());
    // The image is switched off through its component; the object itself is not what is tested.
    EXPECT_FALSE(child(canvas, "Pause").get<engine::ImageView>()->enabled());
}

TEST_F(TouchControlsTest, ALaterCopyOfTheCanvasGoesAndTheFirstStays) {
    // These stand for canvases a later scene brings along. Each copy has to notice the existing
    // one and remove itself, so the two pointers must not be used once the frames below have run.
    engine::Object* copy = engine::instantiate(world(), engine::TemplateRef("Canvases/CanvasControls"));
    engine::Object* editorCopy = engine::instantiate(world(), engine::TemplateRef("Canvases/CanvasContSetParent"));
    runFrames(2);
    // The search includes inactive objects, so a copy that was merely hidden would still be
    // counted. The shared inst has to go on pointing at the first one.
    EXPECT_EQ(world().findAll<game::PersonalizeControls>(true).size(), 1u);
    EXPECT_EQ(game::PersonalizeControls::inst.get(), &controls());
    EXPECT_EQ(world().findAll<game::SettingTouchControls>(true).size(), 1u);
    EXPECT_EQ(game::SettingTouchControls::inst.get(), &editor());
    (void)copy;
    (void)editorCopy;
}

TEST_F(TouchControlsTest, AButtonPressesWhereTheLayoutPutsItAndNotWhileTheCanvasIsHidden) {
    touchToShow();
    const auto south = engine::parseControlPath("<Gamepad>/buttonSouth");
    ASSERT_TRUE(south);
    engine::RectPlacement& jump = rectOf(canvas, "Jump");
    // The button is moved first and then pressed at its new place, so the press has to be tested
    // against the current rectangle and not against the one the canvas came with.
    jump.setScreenPosition({1500, 700});
    input().fingerDown(1, {1500, 700});
    EXPECT_EQ(input().virtualGamepad().read(*south), 1.0f);
    input().fingerUp(1);
    EXPECT_EQ(input().virtualGamepad().read(*south), 0.0f);

    G::keyboardUsed = true;
    G::touchControlsUsed = false;
    // This refresh hides the canvas. The menu flag set afterwards keeps it hidden when the finger
    // below makes touch the device in use again.
    controls().ShowHideUIControls();
    // The finger down makes touch the device again, so hide by a menu instead.
    G::keyboardUsed = false;
    G::inMenus = true;
    input().fingerDown(2, {1500, 700});
    EXPECT_EQ(input().virtualGamepad().read(*south), 0.0f) << "a hidden canvas presses nothing";
    input().fingerUp(2);
}

// --- The floating stick ------------------------------------------------------------------------------

class FloatingStickTest : public TouchControlsTest {
protected:
    // The layout is chosen before the finger goes down, because showing the controls is what
    // switches the stick on. The base constructor has already built the application and the
    // canvases.
    FloatingStickTest() {
        G::touchControls = 2;
        touchToShow();
    }
    engine::Object& stickObject() { return child(canvas, "Stick"); }
    // The knob is a child of the stick, so its offset is measured from the stick's centre and is
    // zero at rest.
    engine::RectPlacement& knob() { return *stickObject().findChild("Knob")->get<engine::RectPlacement>(); }
};

TEST_F(FloatingStickTest, TheKnobFollowsTheFingerUpToTheRadius) {
    ASSERT_TRUE(stick().enabled());
    // The stick moves to where the finger lands, so (400, 300) becomes the centre from which every
    // finger position in the table is measured.
    input().fingerDown(1, {400, 300});
    ASSERT_TRUE(stickObject().activeInTree());
    EXPECT_EQ(stickObject().get<engine::RectPlacement>()->screenPosition(), (Vec2{400, 300}));
    struct Case {
        Vec2 finger;
        Vec2 knob;
    };
    // The radius is half the stick's 200 width: 100.
    const std::vector<Case> cases = {{{700, 300}, {100, 0}},  // 300 away: clamped to 100 in the same direction
                                     {{400, 360}, {0, 60}},   // 60 away: under the finger
                                     {{100, 700}, {-60, 80}}, // 500 away diagonally
                                     {{400, 300}, {0, 0}}};
    for (const Case& c : cases) {
        // Beyond the radius the distance is scaled down and the direction kept. The finger at
        // (100, 700) is (-300, 400) from the centre, 500 long, so it is scaled by 100/500 to (-60,
        // 80).
        input().fingerMove(1, c.finger);
        EXPECT_NEAR(knob().offset.x, c.knob.x, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(knob().offset.y, c.knob.y, 1e-3) << c.finger.x << "," << c.finger.y;
        // The stick value is the knob's offset divided by the radius: (-60, 80) gives (-0.6, 0.8),
        // so its length cannot exceed 1.
        EXPECT_NEAR(leftStick().x, c.knob.x / 100, 1e-3);
        EXPECT_NEAR(leftStick().y, c.knob.y / 100, 1e-3);
    }
    input().fingerUp(1);
    // Lifting the finger hides the stick and clears both the knob and the value. A value left
    // behind would keep reaching the game with no finger on the screen.
    EXPECT_FALSE(stickObject().ownActive());
    EXPECT_EQ(knob().offset, (Vec2{0, 0}));
    EXPECT_EQ(leftStick(), (Vec2{0, 0}));
}

TEST_F(FloatingStickTest, OnlyAFirstFingerOnTheLeftHalfTakesTheStick) {
    struct Case {
        float x;
        bool takes;
    };
    // Half of 1920, whole pixels: 960.
    const std::vector<Case> cases = {{960, true}, {960.5f, false}, {1500, false}, {0, true}};
    for (const Case& c : cases) {
        input().fingerDown(1, {c.x, 500});
        // MovementFinger holds the id of the finger that has the stick and is negative while none
        // has it. The border at 960 still belongs to the left half, and 960.5 does not.
        EXPECT_EQ(stick().MovementFinger >= 0, c.takes) << c.x;
        // The finger is lifted in every case, since a stick still held would refuse the next one.
        input().fingerUp(1);
        EXPECT_LT(stick().MovementFinger, 0);
    }
    // Both points lie on the left half, so the second finger is refused because the stick is
    // already held and not because of its place.
    input().fingerDown(1, {300, 300});
    input().fingerDown(2, {200, 200});
    input().fingerMove(2, {250, 250});
    EXPECT_EQ(stickObject().get<engine::RectPlacement>()->screenPosition(), (Vec2{300, 300}))
        << "a second finger does not move the stick";
    EXPECT_EQ(knob().offset, (Vec2{0, 0}));
}

// --- The layout editor and the stored layout ------------------------------------------------------------

class LayoutTest : public TouchControlsTest {
protected:
    // The editor is shown through its own method, which also sets the flag for an open settings
    // canvas. While that flag is set, the touch controls stay hidden.
    LayoutTest() {
        editor().Show(true);
        runFrames(1);
    }
    engine::Object* editorControl(const char* name) { return editorObject()->findChild(name); }
    // The root says which copy of a control is meant: the one in the editor or the one on the
    // controls canvas.
    Vec2 placeOf(engine::Object* root, const char* name) { return rectOf(root, name).screenPosition(); }
    // Presses a control of the editor with a new finger at its centre.
    void press(int finger, const char* name) { input().fingerDown(finger, placeOf(editorObject(), name)); }
    std::string stored(const std::string& key) { return app.prefs().readString(key, ""); }
};

// Show keeps the flag in step both ways. If it stayed set after closing, the touch controls would
// not come back.
TEST_F(LayoutTest, TheEditorMarksItselfOpenWhileShown) {
    EXPECT_TRUE(G::settingControlCanvasOpened);
    editor().Show(false);
    EXPECT_FALSE(G::settingControlCanvasOpened);
}

TEST_F(LayoutTest, AButtonFollowsTheFingerOnTheRightHalfAndTheArrowsOnTheLeftHalf) {
    struct Case {
        const char* control;
        std::vector<Vec2> moves;
        Vec2 endsAt;
    };
    // A move over the middle is dropped whole and not cut off at the border. Jump goes to (960,
    // 520), and the move to (700, 600) changes neither x nor y, so it ends there and not at (960,
    // 600). The border itself belongs to both halves.
    const std::vector<Case> cases = {
        {"Jump", {{1300, 500}, {960, 520}, {700, 600}, {500, 600}}, {960, 520}}, // stops at the half
        {"Arrows", {{600, 400}, {960, 450}, {1200, 450}}, {960, 450}},
        {"Shield", {{1100, 900}}, {1100, 900}},
    };
    int finger = 1;
    for (const Case& c : cases) {
        press(finger, c.control);
        // An assertion, because without a selection the moves below would have nothing to drag.
        ASSERT_TRUE(editor().btnSelected) << c.control;
        EXPECT_EQ(editor().currentSelected.get(), editorControl(c.control));
        for (Vec2 m : c.moves)
            input().fingerMove(finger, m);
        input().fingerUp(finger);
        EXPECT_FALSE(editor().btnSelected);
        // Once released, the stored touch id no longer matches a finger, so later moves cannot
        // drag the control.
        EXPECT_EQ(editor().fingerBtnTouchId, game::SettingTouchControls::kReleasedTouchId);
        EXPECT_EQ(placeOf(editorObject(), c.control), c.endsAt) << c.control;
        // Every control gets a finger id of its own, so nothing remembered about an earlier finger
        // can help the next case.
        ++finger;
    }
}

TEST_F(LayoutTest, ASecondFingerSelectsButNeitherFingerDrags) {
    input().fingerDown(1, {100, 1000}); // somewhere empty: the first finger
    const Vec2 jumpAt = placeOf(editorObject(), "Jump");
    // Selecting and dragging are separate: this press selects Jump, but the finger that may drag
    // is the first one, and that one did not select it.
    press(2, "Jump");
    ASSERT_TRUE(editor().btnSelected);
    input().fingerMove(2, {1300, 600});
    input().fingerMove(1, {1300, 600});
    EXPECT_EQ(placeOf(editorObject(), "Jump"), jumpAt);
    // Lifting the second finger also gives up the first one's role, although that finger is still
    // down. This is what lets the next press start a drag.
    input().fingerUp(2);
    EXPECT_FALSE(editor().btnSelected);
    EXPECT_EQ(editor().MovementFinger, -1);
    // The next finger down selects and drags again.
    press(3, "Jump");
    input().fingerMove(3, {1300, 600});
    EXPECT_EQ(placeOf(editorObject(), "Jump"), (Vec2{1300, 600}));
    input().fingerUp(3);
    input().fingerUp(1);
    // After both lifts the editor must have forgotten every finger, including the first one, which
    // never touched a control.
    EXPECT_TRUE(editor().allFingers.empty());
}

// The button's handler is called directly, as a press that comes without a finger would do. There
// is no finger to follow, so the editor must not enter the selected state.
TEST_F(LayoutTest, APressWithNoFingerDownSelectsNothing) {
    editor().JumpSelected();
    EXPECT_FALSE(editor().btnSelected);
}

TEST_F(LayoutTest, NothingIsRestoredBeforeTheFirstSave) {
    const Vec2 before = placeOf(canvas, "Jump");
    // The place differs from the one the canvas came with, so a restore made without the
    // "SavedControls" marker would be seen.
    rectOf(canvas, "Jump").setScreenPosition({1400, 800}); // a scene layout of its own
    touchToShow();
    EXPECT_EQ(placeOf(canvas, "Jump"), (Vec2{1400, 800}));
    (void)before;
}

TEST_F(LayoutTest, SavingStoresThirtyStringsAndTheMarkerInOneWriteAndTheControlsUseThem) {
    // Both drags stay within the half allowed to their control, so the saved places are exactly
    // the last finger positions.
    press(1, "Jump");
    input().fingerMove(1, {1500, 640});
    input().fingerUp(1);
    press(2, "Arrows");
    input().fingerMove(2, {500, 500});
    input().fingerUp(2);
    engine::LogCapture log;
    editor().SaveCurrentVals();
    EXPECT_FALSE(editor().enabled()) << "the editor hides after a save";
    EXPECT_FALSE(G::settingControlCanvasOpened);

    // What reached the disk, read by a store of its own.
    engine::DataFolder folder;
    folder.setRoot(dir);
    engine::Preferences disk(folder);
    EXPECT_EQ(disk.readString("SavedControls", "No"), "Yes");
    int keys = 0;
    // The keys are built as prefix plus suffix, such as "currentCoordsBtnJump" and "Position",
    // from the same tables the game uses. A key that was not written lowers the count.
    for (const char* prefix : Store::kPrefixes)
        for (const char* suffix : Store::kSuffixes)
            keys += disk.contains(std::string(prefix) + suffix) ? 1 : 0;
    EXPECT_EQ(keys, 30);
    // A position is written with three numbers and a size with two. Whole numbers keep their ".0",
    // and since the stored text is compared exactly, a change of format fails here.
    EXPECT_EQ(disk.readString("currentCoordsBtnJumpPosition"), "{\"x\":1500.0,\"y\":640.0,\"z\":0.0}");
    EXPECT_EQ(disk.readString("currentCoordsBtnJumpSizeDelta"), "{\"x\":160.0,\"y\":160.0}");
    EXPECT_TRUE(G::currentCoordsBtnJump) << "the holders were made by the first save";
    EXPECT_EQ(G::currentCoordsBtnJump->get<engine::RectPlacement>()->screenPosition(), (Vec2{1500, 640}));

    // The touch controls take the saved places the next time they show.
    touchToShow();
    EXPECT_EQ(placeOf(canvas, "Jump"), (Vec2{1500, 640}));
    EXPECT_EQ(placeOf(canvas, "Arrows"), (Vec2{500, 500}));
    // Run was not dragged, so what was saved for it is its default place, and applying the layout
    // must leave it on its twin.
    EXPECT_EQ(placeOf(canvas, "Run"), placeOf(canvas, "RunDefault"));
}

TEST_F(LayoutTest, RestoringDefaultsPutsFourControlsOnTheirTwinsAndKeepsTheShield) {
    // All five controls go to one place away from their defaults, so a control that was not
    // restored is easy to tell.
    for (const char* name : {"Arrows", "Jump", "Run", "Hit", "Shield"})
        rectOf(editorObject(), name).setScreenPosition({1000, 100});
    editor().RestoreVals();
    // The twin's name is the control's name with "Default" added, as in "JumpDefault". The shield
    // has no such twin and therefore stays where it was put.
    for (const char* name : {"Arrows", "Jump", "Run", "Hit"})
        EXPECT_EQ(placeOf(editorObject(), name), placeOf(editorObject(), (std::string(name) + "Default").c_str()))
            << name;
    EXPECT_EQ(placeOf(editorObject(), "Shield"), (Vec2{1000, 100}));
    EXPECT_FALSE(app.prefs().contains("SavedControls")) << "nothing is stored until the player saves";
}

TEST_F(LayoutTest, ABrokenStoredStringGivesThatControlItsDefaultAndTheOthersTheirPlaces) {
    // Three controls are moved off their defaults before saving. A control that later stands on
    // its default was therefore sent back there, not just left alone.
    press(1, "Hit");
    input().fingerMove(1, {1200, 300});
    input().fingerUp(1);
    press(2, "Shield");
    input().fingerMove(2, {1250, 500});
    input().fingerUp(2);
    press(3, "Run");
    input().fingerMove(3, {1600, 800});
    input().fingerUp(3);
    editor().SaveCurrentVals();
    struct Case {
        const char* key;
        const char* value;
    };
    // One bad string spoils its whole control. Run's stored position (1600, 800) can still be
    // read, but its size cannot, so Run takes its default place and not the stored one.
    const std::vector<Case> broken = {{"currentCoordsBtnHitPosition", "{\"x\":1,"},  // not JSON
                                      {"currentCoordsBtnShieldAnchorMin", "[0, 0]"}, // not an object
                                      {"currentCoordsBtnRunSizeDelta", "{\"x\":\"a\",\"y\":1}"}};
    for (const Case& c : broken)
        app.prefs().writeString(c.key, c.value);
    app.prefs().remove("currentCoordsArrowAnchorMax"); // missing
    // This place is neither the shield's original one nor the saved (1250, 500), so the check
    // below can tell that the rectangle was left untouched.
    rectOf(canvas, "Shield").setScreenPosition({1111, 222});
    engine::LogCapture log;
    touchToShow();
    EXPECT_EQ(placeOf(canvas, "Hit"), placeOf(canvas, "HitDefault"));
    EXPECT_EQ(placeOf(canvas, "Run"), placeOf(canvas, "RunDefault"));
    EXPECT_EQ(placeOf(canvas, "Arrows"), placeOf(canvas, "ArrowsDefault"));
    EXPECT_EQ(placeOf(canvas, "Shield"), (Vec2{1111, 222})) << "no twin: it keeps its rectangle";
    EXPECT_EQ(placeOf(canvas, "Jump"), placeOf(editorObject(), "Jump")) << "the readable one is applied";
    // Four controls have one unusable string each: three broken and one missing. At least one
    // error is expected for each, and more are allowed.
    EXPECT_GE(log.count(engine::LogLevel::Error), 4);
    EXPECT_TRUE(controlsCanvas().enabled());
}

// Parse and ToJson are static and need no application, so this test does without the fixture.
TEST(TouchLayoutStrings, AStoredVectorReadsOnlyAsAnObjectOfTwoFiniteNumbers) {
    struct Case {
        const char* text;
        bool reads;
        float x, y;
    };
    // The order of the members does not matter and further ones are ignored, so a stored position
    // with a z reads as well. A number such as 1e999, too large to be finite, makes the whole text
    // unreadable.
    const std::vector<Case> cases = {{"{\"x\":160.0,\"y\":-2.5}", true, 160, -2.5f},
                                     {"{\"x\":1,\"y\":2,\"z\":3}", true, 1, 2},
                                     {"{\"y\":2,\"x\":1}", true, 1, 2},
                                     {"{\"x\":1}", false, 0, 0},
                                     {"{\"x\":1e999,\"y\":0}", false, 0, 0},
                                     {"{\"x\":null,\"y\":0}", false, 0, 0},
                                     {"[1,2]", false, 0, 0},
                                     {"", false, 0, 0},
                                     {"{\"x\":1,\"y\":", false, 0, 0}};
    for (const Case& c : cases) {
        const auto v = Store::Vector2Data::Parse(c.text);
        ASSERT_EQ(v.has_value(), c.reads) << c.text;
        if (!v) continue;
        EXPECT_FLOAT_EQ(v->x, c.x) << c.text;
        EXPECT_FLOAT_EQ(v->y, c.y) << c.text;
    }
    EXPECT_EQ(Store::ToJson(Vec2{160, 0.25f}), "{\"x\":160.0,\"y\":0.25}");
    // Writing and reading back must not lose digits. 1e7 is below 2^24, up to which a float holds
    // every whole number exactly, so the comparison can be exact.
    EXPECT_EQ(Store::Vector2Data::Parse(Store::ToJson(Vec2{-3.125f, 1e7f}))->y, 1e7f);
}

// --- Panels, rebinding and the keyboard labels -----------------------------------------------------------

TEST_F(TouchControlsTest, APanelMarksItselfOpenAndSaveReturnsToThePauseMenu) {
    engine::Object& panel = child(settingsRoot, "GamePadPanel");
    // Making the panel active is enough to set the flag; no method of the panel is called for it.
    panel.setOwnActive(true);
    EXPECT_TRUE(G::settingControlCanvasOpened);
    // Restoring leaves the panel open so the player can go on, while saving closes it, and the
    // closing has to clear the flag as well.
    panel.get<game::SettingGamePadControls>()->BtnRestore();
    EXPECT_TRUE(panel.ownActive());
    panel.get<game::SettingGamePadControls>()->BtnSave();
    EXPECT_FALSE(panel.ownActive());
    EXPECT_FALSE(G::settingControlCanvasOpened);
}

class RebindingTest : public TouchControlsTest {
protected:
    // The panel has to be active for a frame before the tests use it, so that its rebinding
    // component has started.
    RebindingTest() {
        child(settingsRoot, "GamePadPanel").setOwnActive(true);
        runFrames(1);
    }
    game::ControlRebinding& rebinding() { return *child(settingsRoot, "GamePadPanel").get<game::ControlRebinding>(); }
    // The press and the release are scripted for two different frames, each the next one to run.
    // The control is therefore seen down in one frame and up in the following one.
    void tap(const char* path) {
        input().script().press(next(), path);
        runFrames(1);
        input().script().release(next(), path);
        runFrames(1);
    }
    std::string jumpPadPath() {
        engine::InputAction* jump = rebinding().inputActions->findAction("PlayerActionMapTouch/Jump");
        // Looks for the first binding that leads to a gamepad and skips those for other devices.
        // The effective path includes a rebinding, so the result changes once a new button is
        // taken. It is empty if no binding fits.
        for (int i = 0; i < jump->bindingCount(); ++i)
            if (jump->binding(i).effectivePath().rfind("<Gamepad>", 0) == 0) return jump->binding(i).effectivePath();
        return {};
    }
};

TEST_F(RebindingTest, TheListedActionsAreReboundInTurnAndExcludedControlsDoNotCount) {
    ASSERT_TRUE(rebinding().inputActions);
    EXPECT_TRUE(rebinding().inputActions->enabled());
    rebinding().StartRebinding();
    EXPECT_TRUE(rebinding().rebinding);
    // The actions stay off during the whole sequence and come back when it ends, whether it was
    // completed or cancelled.
    EXPECT_FALSE(rebinding().inputActions->enabled());
    // An ignored control must neither be taken nor end the wait, so the same first action is still
    // waiting after all three taps.
    for (const char* ignored : {"<Gamepad>/select", "space", "<Mouse>/leftButton"}) {
        tap(ignored);
        EXPECT_TRUE(rebinding().rebinding) << ignored << " does not complete it";
    }
    tap("<Gamepad>/buttonNorth"); // jump
    EXPECT_TRUE(rebinding().rebinding) << "the second listed action is next";
    // The new button is in force as soon as its own step is done, before the second action has
    // been given one.
    EXPECT_EQ(jumpPadPath(), "<Gamepad>/buttonNorth");
    tap("<Gamepad>/leftShoulder"); // hit
    EXPECT_FALSE(rebinding().rebinding);
    EXPECT_TRUE(rebinding().inputActions->enabled());
    // A second start after a completed one starts anew.
    rebinding().StartRebinding();
    EXPECT_TRUE(rebinding().rebinding);
}

TEST_F(RebindingTest, TheCancelActionEndsTheSequenceAndDoesNothingOutsideIt) {
    // Outside a sequence the cancel button has nothing to end, and it must not start one either.
    tap("<Gamepad>/start");
    EXPECT_FALSE(rebinding().rebinding);
    rebinding().StartRebinding();
    tap("<Gamepad>/start"); // the cancel action: excluded from the rebinding, heard by the cancel
    EXPECT_FALSE(rebinding().rebinding);
    EXPECT_TRUE(rebinding().inputActions->enabled());
    // Cancelled before the first action got a button, so jump still has the one it came with.
    EXPECT_EQ(jumpPadPath(), "<Gamepad>/buttonSouth") << "nothing was rebound";
}

class BrowserTest : public TouchControlsTest {
protected:
    // The platform goes to the base constructor, because the canvases are instantiated there and
    // would otherwise start as on another platform.
    BrowserTest() : TouchControlsTest(engine::PlatformKind::Browser) {
        child(settingsRoot, "KeyboardPanel").setOwnActive(true);
        runFrames(2);
    }
    engine::Object& keyboardPanel() { return child(settingsRoot, "KeyboardPanel"); }
    // Reads the words on the screen and not a text key, so the expectations are the key names the
    // player sees.
    std::string label(const char* name) { return keyboardPanel().findChild(name)->get<engine::TextView>()->text(); }
};

TEST_F(BrowserTest, TheBrowserLayoutIsOnAtStartAndTheSwitchRelabelsTheKeysNextFrame) {
    EXPECT_TRUE(G::webGLControls);
    auto* toggle = keyboardPanel().findChild("BrowserLayout")->findChild("Toggle")->get<engine::Toggle>();
    EXPECT_TRUE(toggle->checked());
    struct Case {
        bool browser;
        const char *run, *hit, *pause;
    };
    const Case browser{true, "CapsLock", "Shift", "Tab"}, standard{false, "Shift", "Ctrl", "Esc"};
    // The first round changes nothing and checks the labels as they are at the start. The other
    // two go through the switch once in each direction.
    for (const Case& c : {browser, standard, browser}) {
        // Flipped only when the wanted layout is not the current one. The global changes within
        // this call, but the labels follow in the next frame, which is why one is run before they
        // are read.
        if (G::webGLControls != c.browser) toggle->setChecked(!toggle->checked());
        EXPECT_EQ(G::webGLControls, c.browser);
        runFrames(1);
        EXPECT_EQ(label("RunKey"), c.run);
        EXPECT_EQ(label("HitKey"), c.hit);
        EXPECT_EQ(label("PauseKey"), c.pause);
    }
}

TEST_F(TouchControlsTest, TheBrowserSwitchIsHiddenOnOtherPlatforms) {
    child(settingsRoot, "KeyboardPanel").setOwnActive(true);
    // The panel needs to have run before the switch is looked at, since it is the running panel
    // that hides it away from the browser.
    runFrames(2);
    EXPECT_FALSE(child(settingsRoot, "KeyboardPanel").findChild("BrowserLayout")->ownActive());
    EXPECT_FALSE(G::webGLControls);
}

} // namespace

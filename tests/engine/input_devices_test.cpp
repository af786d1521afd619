/*
 * These tests read devices directly: keyboard, gamepads and touchscreen, then the on-screen
 * controls that turn touches into virtual gamepad values, and last the component that gives a
 * player its own copy of an input set. Scripted events take effect when the frame they were queued
 * for runs, while values written straight to a pad can be read back at once. Where several events
 * are queued together, offsets on next() spread them over the frames that follow.
 */
#include "engine/input/action_map.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"
#include "input_kit.hpp"

namespace enginetest {
namespace {

using engine::Vec2;

using InputKeyboardTest = InputTest;

// The pressed and released flags last for the frame of the change, while held() spans the frames
// between.
TEST_F(InputKeyboardTest, KeysHeldPressedAndReleasedThisFrame) {
    engine::Keyboard& kb = input.keyboard();
    EXPECT_FALSE(kb.anyKeyHeld());
    script.press(next(), "a");
    app.frame();
    EXPECT_TRUE(kb.held("a"));
    EXPECT_TRUE(kb.pressedThisFrame("a"));
    EXPECT_TRUE(kb.anyKeyHeld());
    app.frame();
    EXPECT_FALSE(kb.pressedThisFrame("a"));
    // The full control path and the bare key name "a" refer to the same key.
    script.release(next(), "<Keyboard>/a");
    app.frame();
    EXPECT_TRUE(kb.releasedThisFrame("a"));
    EXPECT_FALSE(kb.anyKeyHeld());
}

// "shift" is a combined name that reads as held when either shift key is down. Each key is
// released before the next is tried, so both are proved separately.
TEST_F(InputKeyboardTest, EitherShiftAndCapsLockHeld) {
    engine::Keyboard& kb = input.keyboard();
    for (const char* key : {"leftShift", "rightShift"}) {
        script.press(next(), key);
        app.frame();
        EXPECT_TRUE(kb.shiftHeld()) << key;
        EXPECT_TRUE(kb.held("shift")) << key;
        script.release(next(), key);
        app.frame();
        EXPECT_FALSE(kb.shiftHeld()) << key;
    }
    script.press(next(), "capsLock");
    app.frame();
    EXPECT_TRUE(kb.capsLockHeld());
    script.release(next(), "capsLock");
    app.frame();
    EXPECT_FALSE(kb.capsLockHeld()); // the key, not its lock state
}

// A misspelt key name does not throw: it reads as not held and leaves a warning containing the
// name.
TEST_F(InputKeyboardTest, UnknownKeyWarnsAndReadsUp) {
    engine::LogCapture log;
    EXPECT_FALSE(input.keyboard().held("hyperKey"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "hyperKey"));
    EXPECT_EQ(engine::Keyboard::current(), &input.keyboard());
}

using InputGamepadTest = InputTest;

// The virtual pad keeps index 0 and the plain name "Gamepad"; scripted pads are numbered from 1
// behind it. Connecting a pad is enough to make it current, even before it sends any input.
TEST_F(InputGamepadTest, VirtualPadIsAlwaysThereAndScriptedPadsJoinIt) {
    ASSERT_EQ(input.gamepads().size(), 1u);
    EXPECT_EQ(input.gamepads()[0]->name(), "Gamepad");
    EXPECT_EQ(&input.currentGamepad(), &input.virtualGamepad());
    script.connectPad(next());
    app.frame();
    ASSERT_EQ(input.gamepads().size(), 2u);
    int named = 0;
    for (engine::Gamepad* p : input.gamepads())
        named += p->name() == "Gamepad" ? 1 : 0;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(input.gamepads()[1]->name(), "Scripted Gamepad 1");
    EXPECT_EQ(input.currentGamepad().name(), "Scripted Gamepad 1"); // last connected
}

// Input outranks connection order: the second scripted pad connected last, but the press on pad 1
// makes that one current.
TEST_F(InputGamepadTest, CurrentIsTheLastPadWithInput) {
    script.connectPad(next());
    script.connectPad(next());
    app.frame();
    script.press(next(), "<Gamepad>/buttonSouth", 1);
    app.frame();
    EXPECT_EQ(input.currentGamepad().name(), "Scripted Gamepad 1");
    // A direct write counts as input and switches the current pad without a frame in between.
    input.virtualGamepad().setButton(engine::controls::ButtonNorth, 1);
    EXPECT_EQ(input.currentGamepad().name(), "Gamepad");
    // Three pads were present, so two remain. The virtual pad had the last input and stays
    // current.
    script.disconnectPad(next(), 1);
    app.frame();
    EXPECT_EQ(input.gamepads().size(), 2u);
    EXPECT_EQ(engine::Gamepad::current(), &input.virtualGamepad());
}

// Values are written directly, so no frame is needed. A stick at 0.3 does not count as a pressed
// control, but a trigger at 0.7 does.
TEST_F(InputGamepadTest, ButtonsSticksAnyControlAndRumble) {
    engine::Gamepad& pad = input.connectGamepad();
    EXPECT_FALSE(pad.anyControlPressed());
    pad.setStick(engine::controls::LeftStick, {0.3f, 0});
    EXPECT_FALSE(pad.anyControlPressed());
    pad.setButton("rightTrigger", 0.7f);
    EXPECT_TRUE(pad.anyControlPressed());
    EXPECT_TRUE(pad.pressed("rightTrigger"));
    pad.setButton("dpad/up", 1);
    EXPECT_EQ(pad.dpad(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(pad.read(*engine::parseControlPath("<Gamepad>/leftStick/x")), 0.3f);
    // The left half of the stick reads 0 because the stick is pushed right; the x axis above gives
    // the signed 0.3.
    EXPECT_FLOAT_EQ(pad.read(*engine::parseControlPath("<Gamepad>/leftStick/left")), 0);
    pad.setRumble(0.25f, 0.75f);
    EXPECT_TRUE(pad.rumbling());
    EXPECT_FLOAT_EQ(pad.rumbleHigh(), 0.75f);
    // Rumble has no separate stop call here: setting both strengths to zero ends it.
    pad.setRumble(0, 0);
    EXPECT_FALSE(pad.rumbling());
}

// The binding names a kind of device and not one pad, so either pad can hold the action. Pad 0 is
// the virtual one and pad 1 the scripted one, which connects only after the set was enabled.
TEST_F(InputGamepadTest, GamepadBindingsMatchEveryPad) {
    engine::InputSet set{"s"};
    engine::ActionMap& m = set.addMap("M");
    engine::InputAction& a = m.addAction("Jump", engine::ActionKind::Button);
    engine::InputBinding b;
    b.path = "<Gamepad>/buttonSouth";
    m.addBinding("Jump", b);
    set.enable();
    script.connectPad(next());
    app.frame();
    for (int pad : {0, 1}) {
        script.press(next(), "<Gamepad>/buttonSouth", pad);
        app.frame();
        EXPECT_TRUE(a.held()) << pad;
        script.release(next(), "<Gamepad>/buttonSouth", pad);
        app.frame();
        EXPECT_FALSE(a.held()) << pad;
    }
}

// Component that writes each finger event as one line of text, so that order, identity and
// position can be compared together.
class FingerLog : public engine::Component {
public:
    std::vector<std::string> seen;
    void down(const engine::FingerEvent& e) { note("down", e); }
    void moved(const engine::FingerEvent& e) { note("move", e); }
    void up(const engine::FingerEvent& e) { note("up", e); }
    // Builds entries such as "down i0 s1 100,50": finger index, touch serial, then the position
    // cut to whole numbers.
    void note(const char* what, const engine::FingerEvent& e) {
        seen.push_back(std::string(what) + " i" + std::to_string(e.index) + " s" + std::to_string(e.touchSerial) + " " +
                       std::to_string(static_cast<int>(e.screenPosition.x)) + "," +
                       std::to_string(static_cast<int>(e.screenPosition.y)));
    }
};

using InputTouchTest = InputTest;

// The ids 7, 9 and 8 belong to the script and do not appear in the events. The index is a slot
// that is reused, and the serial goes up with each new touch: once finger 7 lifts, finger 8 gets
// index 0 again but serial 3.
TEST_F(InputTouchTest, FingerEventsReachEverySubscriberOnceWithStableIdentity) {
    engine::Touchscreen& touch = input.touch();
    FingerLog& a = app.world().createObject("a").add<FingerLog>();
    FingerLog& b = app.world().createObject("b").add<FingerLog>();
    for (FingerLog* l : {&a, &b, &a}) { // a twice: still one entry
        touch.fingerDown().add(*l, &FingerLog::down);
        touch.fingerMove().add(*l, &FingerLog::moved);
        touch.fingerUp().add(*l, &FingerLog::up);
    }
    // Subscribing alone is not enough; touch events are delivered only while the touchscreen is
    // enabled.
    touch.enable();
    script.fingerDown(next(), 7, {100, 50});
    script.fingerDown(next(), 9, {900, 60});
    script.fingerMove(next() + 1, 7, {120, 55});
    script.fingerUp(next() + 2, 7, Vec2{130, 56});
    script.fingerDown(next() + 3, 8, {10, 10});
    app.frames(4);
    const std::vector<std::string> expected = {"down i0 s1 100,50", "down i1 s2 900,60", "move i0 s1 120,55",
                                               "up i0 s1 130,56", "down i0 s3 10,10"};
    EXPECT_EQ(a.seen, expected);
    EXPECT_EQ(b.seen, expected);
    // Fingers 9 and 8 are still down.
    EXPECT_EQ(touch.activeCount(), 2);
}

// enable() and disable() work as a counter. Two enables and one disable leave touch on, and the
// second disable turns it off, so the second finger adds nothing to the log.
TEST_F(InputTouchTest, DisabledTouchDeliversNothingAndEnablingIsCounted) {
    engine::Touchscreen& touch = input.touch();
    FingerLog& a = app.world().createObject("a").add<FingerLog>();
    touch.fingerDown().add(a, &FingerLog::down);
    touch.enable();
    touch.enable();
    touch.disable(); // one subscriber left still wants touches
    script.fingerDown(next(), 1, {1, 1});
    app.frame();
    EXPECT_EQ(a.seen.size(), 1u);
    touch.disable();
    script.fingerDown(next(), 2, {1, 1});
    app.frame();
    EXPECT_EQ(a.seen.size(), 1u);
}

// This works without touch.enable(), so the pointer does not depend on the count of touch
// subscribers. The lift gives no position.
TEST_F(InputTouchTest, TouchesCanActAsThePointer) {
    input.setTouchesActAsPointer(true);
    script.fingerDown(next(), 3, {40, 30});
    app.frame();
    EXPECT_TRUE(input.pointer().held());
    EXPECT_EQ(input.pointer().position(), Vec2(40, 30));
    script.fingerUp(next(), 3);
    app.frame();
    EXPECT_FALSE(input.pointer().held());
}

// What matters is whether a finger is over the button now, not where it first came down. A finger
// that lands elsewhere presses by sliding on and releases by sliding off.
TEST_F(InputTouchTest, TouchButtonPressesTheVirtualPadWhileAFingerIsOnIt) {
    engine::TouchButton& button = app.world().createObject("jump").add<engine::TouchButton>();
    button.controlPath = "<Gamepad>/buttonSouth";
    button.screenPosition = {1700, 200};
    engine::Gamepad& pad = input.virtualGamepad();
    script.fingerDown(next(), 1, {100, 100}); // elsewhere
    app.frame();
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 0);
    script.fingerMove(next(), 1, {1690, 210}); // slides on
    app.frame();
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 1);
    script.fingerMove(next(), 1, {1500, 210}); // slides off
    app.frame();
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 0);
    script.fingerDown(next(), 2, {1700, 200});
    app.frame();
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 1);
    // Finger 2 is still on the button, and no frame runs before the check, so the release has to
    // happen inside setEnabled().
    button.setEnabled(false); // going away releases
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 0);
    // The component is still disabled here, and the direct call writes to the pad all the same.
    button.pointerEnter(); // interface code may drive it directly
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 1);
    button.pointerExit();
    EXPECT_FLOAT_EQ(pad.value(engine::controls::ButtonSouth), 0);
}

// On-screen controls write to the virtual gamepad, so a keyboard path cannot be served. Both calls
// meet the bad path, but only one warning is logged, and neither device changes.
TEST_F(InputTouchTest, OnScreenControlWithABadPathWarnsOnceAndSendsNothing) {
    engine::LogCapture log;
    engine::TouchButton& button = app.world().createObject("odd").add<engine::TouchButton>();
    button.controlPath = "<Keyboard>/space";
    button.pointerDown();
    button.pointerUp();
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_FALSE(input.virtualGamepad().anyControlPressed());
    EXPECT_FALSE(input.keyboard().held("space"));
}

// The offset from the centre is divided by movementRange and limited to length 1. A finger at x
// 225 is 25 off centre and gives 25 / 50 = 0.5; at y 290 it is 90 off, past the range, and gives
// 1. Lifting the finger returns the stick to zero.
TEST_F(InputTouchTest, TouchStickWritesItsClampedOffset) {
    engine::TouchStick& stick = app.world().createObject("stick").add<engine::TouchStick>();
    stick.screenPosition = {200, 200};
    stick.size = {200, 200};
    stick.movementRange = 50;
    script.fingerDown(next(), 1, {225, 200});
    script.fingerMove(next() + 1, 1, {200, 290});
    script.fingerUp(next() + 2, 1);
    app.frame();
    EXPECT_EQ(input.virtualGamepad().leftStick(), Vec2(0.5f, 0));
    app.frame();
    EXPECT_EQ(input.virtualGamepad().leftStick(), Vec2(0, 1));
    app.frame();
    EXPECT_EQ(input.virtualGamepad().leftStick(), Vec2(0, 0));
}

// Fixture whose source set has two maps with the same Jump action on the same key, so that only
// the choice of map tells them apart. Dig exists in Ground alone.
class InputPlayerControlsTest : public InputTest {
protected:
    engine::InputSet source{"controls"};
    void SetUp() override {
        for (const char* name : {"Ground", "Water"}) {
            engine::ActionMap& m = source.addMap(name);
            m.addAction("Jump", engine::ActionKind::Button);
            engine::InputBinding b;
            b.path = "<Keyboard>/space";
            m.addBinding("Jump", b);
        }
        source.findMap("Ground")->addAction("Dig", engine::ActionKind::Button);
    }
    // Creates a player and hands it the source set. No map is selected yet, so tests call
    // switchMap() before they use currentMap().
    engine::PlayerControls& make() {
        auto& pc = app.world().createObject("player").add<engine::PlayerControls>();
        pc.setActions(source);
        return pc;
    }
};

// The component works on its own copy, so switching maps never enables the source. A switch
// disables the old map and enables the new one, which is why the shared key holds only Water's
// Jump at the end.
TEST_F(InputPlayerControlsTest, OwnCopySwitchedByMapName) {
    engine::PlayerControls& pc = make();
    EXPECT_NE(pc.actions(), &source);
    EXPECT_EQ(pc.currentMap(), nullptr);
    ASSERT_TRUE(pc.switchMap("Ground"));
    EXPECT_TRUE(pc.currentMap()->enabled());
    EXPECT_FALSE(source.enabled());
    engine::InputAction* groundJump = pc.action("Jump");
    ASSERT_TRUE(pc.switchMap("Water"));
    EXPECT_FALSE(pc.actions()->findMap("Ground")->enabled());
    EXPECT_TRUE(pc.actions()->findMap("Water")->enabled());
    EXPECT_NE(pc.action("Jump"), groundJump); // the current map's action first
    // The qualified name still reaches a map that is not current, and returns the same action
    // object as before the switch.
    EXPECT_EQ(pc.action("Ground/Jump"), groundJump);
    script.press(next(), "space");
    app.frame();
    EXPECT_TRUE(pc.action("Jump")->held());
    EXPECT_FALSE(groundJump->held());
}

// A failed lookup and a failed switch log one warning each, and the failed switch leaves Water
// selected.
TEST_F(InputPlayerControlsTest, MissingActionOrMapWarns) {
    engine::PlayerControls& pc = make();
    pc.switchMap("Water");
    engine::LogCapture log;
    EXPECT_EQ(pc.action("Fly"), nullptr);
    EXPECT_FALSE(pc.switchMap("Air"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(pc.currentMap()->name(), "Water");
}

// Both ways of turning input off keep the current map selected and only disable it, so turning
// input back on needs no new switchMap().
TEST_F(InputPlayerControlsTest, InputOffAndOnAndComponentDisable) {
    engine::PlayerControls& pc = make();
    pc.switchMap("Ground");
    pc.inputOff();
    EXPECT_FALSE(pc.currentMap()->enabled());
    pc.inputOn();
    EXPECT_TRUE(pc.currentMap()->enabled());
    pc.setEnabled(false);
    EXPECT_FALSE(pc.currentMap()->enabled());
    pc.setEnabled(true);
    EXPECT_TRUE(pc.currentMap()->enabled());
}

TEST_F(InputPlayerControlsTest, BadResourceIsLoggedWithoutACopy) {
    engine::LogCapture log;
    // Staging lets the resource name be set before the component starts; committing the object is
    // what triggers the load.
    engine::Object& o = app.world().createStaged("p");
    auto& pc = o.add<engine::PlayerControls>();
    // A name that steps up to a parent directory is refused. The component then stays without a
    // set and the error goes to the log.
    pc.actionsResource = "../secret";
    app.world().commitStaged(o);
    EXPECT_EQ(pc.actions(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "bad resource name"));
}

} // namespace
} // namespace enginetest

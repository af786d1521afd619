/*
 * Checks the hero's input configuration from two sides: what it holds, and how its actions respond
 * to scripted devices. The static tests flatten actions and bindings to text and compare them, in
 * order, with two tables of expected rows, then try the lookups, the stored text and texts with
 * one name altered. The played tests share a fixture that owns an application and an action set:
 * they enable a map, script input for the coming frame, run that frame and only then read the
 * action. That order matters, because a map that is still off leaves its actions idle.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/action_map.hpp"
#include "engine/input/input.hpp"
#include "engine/input/player_controls.hpp"
#include "game/hero/controller/player_one_input_action.hpp"

namespace game {
namespace {

// One binding as "path [groups] {processors}", a composite head as "2DVector", a part as "up=path".
std::string describe(const engine::InputBinding& b) {
    // Groups come before processors, so an expected row has to append its suffixes in that order.
    // An empty field leaves no brackets at all, which keeps a binding without groups distinct from
    // one that has them.
    std::string s = b.isPartOfComposite ? b.name + "=" + b.path : b.path;
    if (!b.groups.empty()) s += " [" + b.groups + "]";
    if (!b.processorText.empty()) s += " {" + b.processorText + "}";
    return s;
}

// A composite's head and its parts are separate bindings here, so one four-way composite yields
// five strings.
std::vector<std::string> bindingsOf(const engine::InputAction& a) {
    std::vector<std::string> out;
    for (int i = 0; i < a.bindingCount(); ++i)
        out.push_back(describe(a.binding(i)));
    return out;
}

// One expected action. The binding strings are compared as a whole vector, so their order counts
// as much as their text; `check` is the expected checkInitialState.
struct ActionRow {
    const char* name;
    engine::ActionKind kind;
    const char* control;
    bool check;
    std::vector<std::string> bindings;
};

// These constants must stay above the tables: namespace-scope strings are built in order of
// definition, and touchMap and webMap concatenate them while being built themselves. The leading
// space belongs to the format that describe produces.
const std::string S = " [touch gamepad keyboard]";
// Group text is compared raw, so the leading semicolon makes this different from S, even though a
// mask holding the plain group name still matches such a binding.
const std::string SS = " [;touch gamepad keyboard]";
const std::string AX = " {AxisDeadzone(min=0.3,max=0.4)}";
const std::vector<std::string> keysWasd = {"2DVector", "up=<Keyboard>/w", "down=<Keyboard>/s", "left=<Keyboard>/a",
                                           "right=<Keyboard>/d"};
const std::vector<std::string> dpad = {"2DVector", "up=<Gamepad>/dpad/up", "down=<Gamepad>/dpad/down",
                                       "left=<Gamepad>/dpad/left" + AX, "right=<Gamepad>/dpad/right" + AX};

// Gives 11 entries: five for the keys, one for the stick, five for the directional pad. The stick
// has to stay between the two composites because order is compared; its processors are the only
// part that differs between the maps.
std::vector<std::string> movements(const std::string& stickProcessors) {
    std::vector<std::string> v = keysWasd;
    v.push_back("<Gamepad>/leftStick" + S + " {" + stickProcessors + "}");
    v.insert(v.end(), dpad.begin(), dpad.end());
    return v;
}

using K = engine::ActionKind;

// Thirteen actions with 33 bindings, 11 of them under Movements. Adding a row or a binding also
// changes the totals given to expectMap and the sums 60 and 22 in the first test.
const std::vector<ActionRow> touchMap = {
    {"Movements", K::Value, "Vector2", true, movements("StickDeadzone(min=0.3)")},
    {"Jump", K::Button, "", false, {"<Keyboard>/space" + S, "<Gamepad>/buttonSouth" + S}},
    {"Hit", K::Button, "", false, {"<Keyboard>/ctrl", "<Gamepad>/buttonEast" + S, "<Gamepad>/rightTrigger"}},
    {"MenuSettings", K::Button, "Button", false, {"<Gamepad>/start" + S, "<Keyboard>/escape" + S}},
    {"Run", K::Button, "", false, {"<Keyboard>/leftShift", "<Gamepad>/buttonWest" + S, "<Gamepad>/leftTrigger"}},
    {"ContinuePauseMenu", K::Button, "Button", false, {"<Gamepad>/buttonEast" + S}},
    {"PopUp", K::Button, "", false, {"<Keyboard>/ctrl" + S, "<Gamepad>/buttonEast" + S, "<Keyboard>/enter"}},
    {"Shield", K::Button, "Button", false, {"<Keyboard>/period", "<Gamepad>/buttonNorth" + S}},
    {"MenuItems", K::Button, "Button", false, {"<Gamepad>/select" + S, "<Keyboard>/rightShift" + S}},
    {"NextWeapon", K::Button, "", false, {"<Gamepad>/rightShoulder" + SS}},
    {"PreviousWeapon", K::Button, "", false, {"<Gamepad>/leftShoulder" + SS}},
    {"SwordShortCut", K::Button, "", false, {"<Gamepad>/leftTrigger" + SS}},
    {"RightStick", K::Value, "Vector2", true, {"<Gamepad>/rightStick" + SS}},
};

// Nine actions with 27 bindings. The same key can mean something else than in touchMap: left shift
// is Hit and PopUp here but Run there, so a test that presses a key must enable the map it means.
const std::vector<ActionRow> webMap = {
    {"Movements", K::Value, "Vector2", true, movements("StickDeadzone")},
    {"Jump", K::Button, "Button", false, {"<Keyboard>/space" + S, "<Gamepad>/buttonSouth" + S}},
    {"Hit", K::Button, "Button", false, {"<Gamepad>/buttonEast" + S, "<Keyboard>/leftShift"}},
    {"MenuSettings", K::Button, "Button", false, {"<Gamepad>/start" + S, "<Keyboard>/backquote"}},
    {"Run", K::Button, "Button", false, {"<Keyboard>/capsLock", "<Gamepad>/buttonWest" + S}},
    {"ContinuePauseMenu", K::Button, "Button", false, {"<Gamepad>/buttonEast" + S}},
    {"PopUp", K::Button, "Button", false, {"<Keyboard>/leftShift" + S, "<Gamepad>/buttonEast" + S, "<Keyboard>/enter"}},
    {"Shield", K::Button, "Button", false, {"<Keyboard>/period", "<Gamepad>/buttonNorth" + S}},
    {"MenuItems", K::Button, "Button", false, {"<Gamepad>/select" + S, "<Keyboard>/rightShift" + S}},
};

void expectMap(const engine::ActionMap& map, const std::vector<ActionRow>& rows, size_t bindingCount) {
    // A size mismatch leaves this helper before the loop can index past the shorter list; the
    // calling test still goes on to its next check.
    ASSERT_EQ(map.actions().size(), rows.size()) << map.name();
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::InputAction& a = *map.actions()[i];
        const ActionRow& r = rows[i];
        EXPECT_EQ(a.name(), r.name) << map.name();
        EXPECT_EQ(a.kind(), r.kind) << r.name;
        EXPECT_EQ(a.expectedControl(), r.control) << r.name;
        EXPECT_EQ(a.checkInitialState(), r.check) << r.name;
        EXPECT_EQ(bindingsOf(a), r.bindings) << map.name() << "/" << r.name;
        EXPECT_FALSE(a.id().empty()) << r.name;
    }
    EXPECT_EQ(map.bindings().size(), bindingCount) << map.name();
    for (const engine::InputBinding& b : map.bindings()) {
        EXPECT_FALSE(b.id.empty());
        // A composite head such as "2DVector" names no control, so it is exempt; the parts and the
        // plain bindings must all have resolved to an address.
        if (!b.isComposite) {
            EXPECT_TRUE(b.address.has_value()) << b.path;
        }
    }
}

TEST(PlayerOneInputActionConfig, BothMapsHoldEveryActionAndBindingInOrder) {
    engine::Application app;
    PlayerOneInputAction actions;
    ASSERT_NE(actions.asset(), nullptr);
    EXPECT_EQ(actions.asset()->name(), "PlayerOneInputAction");
    EXPECT_EQ(actions.asset()->version(), 1);
    ASSERT_EQ(actions.asset()->maps().size(), 2u);
    expectMap(*actions.m_PlayerActionMapTouch, touchMap, 33);
    expectMap(*actions.m_PlayerActionMapTouchWebGL, webMap, 27);
    EXPECT_EQ(actions.PlayerActionMapTouch().SwordShortCut(), actions.FindAction("PlayerActionMapTouch/SwordShortCut"));
    EXPECT_EQ(actions.PlayerActionMapTouchWebGL().MenuItems(), actions.m_PlayerActionMapTouchWebGL_MenuItems);
    EXPECT_EQ(actions.bindings().size(), 60u);
    // Iterating the wrapper runs through both maps, 13 + 9 = 22 actions, and one that Contains did
    // not recognise would lower the count.
    int count = 0;
    for (engine::InputAction* a : actions)
        count += actions.Contains(a) ? 1 : 0;
    EXPECT_EQ(count, 22);
}

TEST(PlayerOneInputActionConfig, OneSchemeWithGamepadKeyboardAndOptionalTouchscreen) {
    PlayerOneInputAction actions;
    ASSERT_EQ(actions.controlSchemes().size(), 1u);
    const engine::ControlScheme& s = actions.touchgamepadkeyboardScheme();
    EXPECT_EQ(s.name, "touch gamepad keyboard");
    EXPECT_EQ(s.bindingGroup, "touch gamepad keyboard");
    // The bool is the optional flag, set for the touchscreen alone.
    const std::vector<engine::ControlScheme::Device> devices = {
        {"<Gamepad>", false}, {"<Keyboard>", false}, {"<Touchscreen>", true}};
    EXPECT_EQ(s.devices, devices);
}

TEST(PlayerOneInputActionConfig, ShippedResourceIsTheStoredConfiguration) {
    std::ifstream in(std::string(PLATFORMER_DATA_DIR) + "/resources/Input/PlayerOneInputAction.json");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    auto shipped = engine::InputSet::fromJson(text.str(), "shipped");
    auto stored = engine::InputSet::fromJson(PlayerOneInputAction::storedText(), "stored");
    // Both texts pass through the same parser and writer, so spacing in the file does not matter,
    // while a difference in anything toJson writes does.
    EXPECT_EQ(shipped->toJson(), stored->toJson());
}

TEST(PlayerOneInputActionConfig, MissingActionOrMapFailsAtConstruction) {
    struct Case {
        std::string remove;
        const char* mentions;
    };
    const std::string text(PlayerOneInputAction::storedText());
    const std::vector<Case> cases = {
        {R"("name": "SwordShortCut")", "SwordShortCut"},
        {R"("name": "PlayerActionMapTouchWebGL")", "PlayerActionMapTouchWebGL"},
    };
    for (const Case& c : cases) {
        std::string broken = text;
        size_t at = broken.find(c.remove);
        ASSERT_NE(at, std::string::npos) << c.remove;
        // Only the name changes and the JSON stays well formed, so the error has to come from
        // looking the name up and not from the parser.
        broken.replace(at, c.remove.size(), R"("name": "Renamed")");
        try {
            PlayerOneInputAction actions(broken);
            // Reached only if the constructor returns. The handler then wants the missing name in
            // the message, so that whoever reads the error knows what to restore.
            ADD_FAILURE() << "built without " << c.mentions;
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(PlayerOneInputAction("{not json"), engine::LoadError);
}

TEST(PlayerOneInputActionConfig, BrowserMapLacksTheWeaponActions) {
    PlayerOneInputAction actions;
    // These are the four rows touchMap has beyond webMap, hence the check on both sides.
    for (const char* name : {"NextWeapon", "PreviousWeapon", "SwordShortCut", "RightStick"}) {
        EXPECT_EQ(actions.m_PlayerActionMapTouchWebGL->findAction(name), nullptr) << name;
        EXPECT_NE(actions.m_PlayerActionMapTouch->findAction(name), nullptr) << name;
    }
    // The second argument turns a missing action from a null result into an exception.
    EXPECT_THROW(actions.FindAction("PlayerActionMapTouchWebGL/RightStick", true), engine::LoadError);
    EXPECT_EQ(actions.FindAction("PlayerActionMapTouchWebGL/RightStick"), nullptr);
}

// The application is declared first because `input` is taken from it and members are built in
// declaration order. Each test gets a new fixture, so frame counts and enabled maps do not carry
// over.
class PlayerOneInputActionPlay : public testing::Test {
protected:
    engine::Application app;
    engine::Input& input = app.module<engine::Input>();
    PlayerOneInputAction actions;
    // The number of the frame that the next app.frame() will run. With the count at 7, a press
    // goes to frame 8, and next() + 1 puts its release on frame 9.
    uint64_t next() { return app.clock().frameCount() + 1; }
};

TEST_F(PlayerOneInputActionPlay, KeyboardDiagonalIsNormalised) {
    actions.PlayerActionMapTouch().Enable();
    input.script().press(next(), "w");
    input.script().press(next(), "a");
    app.frame();
    // The two keys add up to (-1, 1), of length 1.414; scaled to length 1 that leaves 0.7071 on
    // each axis.
    engine::Vec2 v = actions.m_PlayerActionMapTouch_Movements->readVec2();
    EXPECT_NEAR(v.x, -0.70710678f, 1e-5f);
    EXPECT_NEAR(v.y, 0.70710678f, 1e-5f);
}

TEST_F(PlayerOneInputActionPlay, StickDeadZonesDifferBetweenTheMaps) {
    struct Case {
        float x;
        float touch;
        float web;
    };
    // Past its lower limit the stick is rescaled to run from 0 to 1, and both maps share the upper
    // limit 0.925 (0.3 + 0.625, 0.125 + 0.8). At 0.6 the touch map reads 0.3 / 0.625 = 0.48 and
    // the browser map 0.475 / 0.8 = 0.594; at 1.0 both are clamped to 1.
    const std::vector<Case> cases = {
        {0.2f, 0, (0.2f - 0.125f) / 0.8f},
        {0.29f, 0, (0.29f - 0.125f) / 0.8f},
        {0.6f, (0.6f - 0.3f) / 0.625f, (0.6f - 0.125f) / 0.8f},
        {1.0f, 1, 1},
    };
    // Turns on both maps, so one stick position is read through each of them in the same frame.
    actions.Enable();
    for (const Case& c : cases) {
        input.script().stick(next(), {c.x, 0});
        app.frame();
        EXPECT_NEAR(actions.m_PlayerActionMapTouch_Movements->readVec2().x, c.touch, 1e-5f) << c.x;
        EXPECT_NEAR(actions.m_PlayerActionMapTouchWebGL_Movements->readVec2().x, c.web, 1e-5f) << c.x;
    }
}

TEST_F(PlayerOneInputActionPlay, EastButtonDrivesThreeActionsAtOnce) {
    actions.PlayerActionMapTouch().Enable();
    input.script().press(next(), "<Gamepad>/buttonEast");
    app.frame();
    EXPECT_TRUE(actions.m_PlayerActionMapTouch_Hit->held());
    EXPECT_TRUE(actions.m_PlayerActionMapTouch_ContinuePauseMenu->held());
    EXPECT_TRUE(actions.m_PlayerActionMapTouch_PopUp->held());
    EXPECT_FALSE(actions.m_PlayerActionMapTouchWebGL_Hit->held()); // its map stays off
}

// Counts events, not presses: a press that is later released calls OnJump once for each of its
// three phases.
struct CallbackCounter : PlayerOneInputAction::IPlayerActionMapTouchWebGLActions {
    int jumps = 0, others = 0;
    void OnMovements(const engine::ActionEvent&) override { ++others; }
    void OnJump(const engine::ActionEvent&) override { ++jumps; }
    void OnHit(const engine::ActionEvent&) override { ++others; }
    void OnMenuSettings(const engine::ActionEvent&) override { ++others; }
    void OnRun(const engine::ActionEvent&) override { ++others; }
    void OnContinuePauseMenu(const engine::ActionEvent&) override { ++others; }
    void OnPopUp(const engine::ActionEvent&) override { ++others; }
    void OnShield(const engine::ActionEvent&) override { ++others; }
    void OnMenuItems(const engine::ActionEvent&) override { ++others; }
};

TEST_F(PlayerOneInputActionPlay, CallbacksRegisterOnceAndDetachOnRemove) {
    auto web = actions.PlayerActionMapTouchWebGL();
    web.Enable();
    EXPECT_TRUE(web.enabled());
    CallbackCounter a, b;
    web.AddCallbacks(&a);
    web.AddCallbacks(&a); // already registered: nothing
    web.AddCallbacks(nullptr);
    EXPECT_EQ(actions.m_PlayerActionMapTouchWebGLActionsCallbackInterfaces.size(), 1u);
    input.script().press(next(), "space");
    input.script().release(next() + 1, "space");
    app.frames(2);
    EXPECT_EQ(a.jumps, 3);   // started, performed, canceled
    web.RemoveCallbacks(&b); // never registered: nothing
    // Replaces the registered set instead of adding to it, which is why a's count stays at 3
    // through the next press.
    web.SetCallbacks(&b);
    input.script().press(next(), "space");
    app.frame();
    EXPECT_EQ(a.jumps, 3);
    // Started and performed only, since the key is still down.
    EXPECT_EQ(b.jumps, 2);
    web.RemoveCallbacks(&b);
    EXPECT_TRUE(actions.m_PlayerActionMapTouchWebGLActionsCallbackInterfaces.empty());
    // Checks the action itself as well: an empty list alone would not prove that the handlers were
    // detached.
    EXPECT_TRUE(actions.m_PlayerActionMapTouchWebGL_Jump->handlers(engine::ActionPhase::Started).empty());
}

TEST_F(PlayerOneInputActionPlay, FindBindingByPathAndDispose) {
    engine::InputBinding mask;
    mask.path = "<Keyboard>/capsLock";
    engine::InputAction* action = nullptr;
    // The result is the binding's index within its action, and the action comes back through the
    // second argument.
    EXPECT_EQ(actions.FindBinding(mask, action), 0);
    EXPECT_EQ(action, actions.m_PlayerActionMapTouchWebGL_Run);
    mask.path = "<Gamepad>/leftTrigger";
    // The touch map's Run also binds the left trigger, as its third binding but without groups, so
    // adding the group moves the match on to SwordShortCut.
    mask.groups = "touch gamepad keyboard";
    EXPECT_EQ(actions.FindBinding(mask, action), 0);
    EXPECT_EQ(action, actions.m_PlayerActionMapTouch_SwordShortCut);
    actions.Dispose();
    EXPECT_EQ(actions.asset(), nullptr);
    EXPECT_EQ(actions.FindAction("Jump"), nullptr);
    EXPECT_EQ(actions.FindBinding(mask, action), -1);
    actions.Enable(); // harmless once disposed
}

TEST_F(PlayerOneInputActionPlay, PlayerControlsReadTheShippedResource) {
    engine::AppSettings settings;
    settings.dataRoot = PLATFORMER_DATA_DIR;
    engine::Application dataApp(settings);
    // Staged, so that the resource name and the default map are in place before commitStaged
    // brings the component to life.
    engine::Object& o = dataApp.world().createStaged("PlayersController");
    auto& pc = o.add<engine::PlayerControls>();
    pc.actionsResource = "Input/PlayerOneInputAction";
    pc.defaultMap = "PlayerActionMapTouchWebGL";
    dataApp.world().commitStaged(o);
    ASSERT_NE(pc.actions(), nullptr);
    EXPECT_EQ(pc.currentMap()->name(), "PlayerActionMapTouchWebGL");
    EXPECT_EQ(pc.currentMap()->findAction("RightStick"), nullptr);
    auto& script = dataApp.module<engine::Input>().script();
    // Caps lock is bound to Run in the browser map alone, so a held Run shows that the default map
    // is the one listening. Script and clock must be dataApp's, not the fixture's.
    script.press(dataApp.clock().frameCount() + 1, "capsLock");
    dataApp.frame();
    EXPECT_TRUE(pc.action("Run")->held());
    ASSERT_TRUE(pc.switchMap("PlayerActionMapTouch"));
    // Switching also turns the previous map off; otherwise both would answer the same buttons.
    EXPECT_FALSE(pc.actions()->findMap("PlayerActionMapTouchWebGL")->enabled());
}

} // namespace
} // namespace game

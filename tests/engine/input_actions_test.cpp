/*
 * These tests script keyboard and gamepad input, run the application one frame at a time and
 * compare what the actions report with a table or a short expected list. Input is queued for the
 * frame number returned by next(), app.frame() then dispatches it, and a PhaseRecorder collects
 * the phases its handlers hear until take() empties it. The fixture's set is already enabled when
 * a test body begins, so a test that needs it off disables it first. Later tests cover dead zone
 * arithmetic, processor parsing, JSON, overrides and cloning, partly without an application.
 */
#include <cmath>

#include "engine/input/action_map.hpp"
#include "engine/input/input_binding.hpp"
#include "input_kit.hpp"

namespace enginetest {
namespace {

using engine::ActionKind;
using engine::ActionPhase;
using engine::Vec2;

// Fixture with one enabled set holding a button, a two-axis value and a single-axis value. The
// application lives in the base class, so it is built before the set and destroyed after it.
class InputActionTest : public InputTest {
protected:
    // The members below refer into this set and are initialised in declaration order, so set must
    // stay first and map must stay ahead of the actions.
    engine::InputSet set{"test"};
    engine::ActionMap& map = set.addMap("Play");
    engine::InputAction& jump = map.addAction("Jump", ActionKind::Button);
    // The final true asks for the initial state check: a control already held when the action is
    // enabled starts it at the next dispatch. Jump goes without it and waits for a new press.
    engine::InputAction& move = map.addAction("Move", ActionKind::Value, "Vector2", true);
    engine::InputAction& trigger = map.addAction("Trigger", ActionKind::Value, "Axis", true);

    void SetUp() override {
        // Binding order matters to the override tests: for Jump, index 0 is the space key and
        // index 1 the gamepad button.
        engine::InputBinding b;
        b.path = "<Keyboard>/space";
        map.addBinding("Jump", b);
        b.path = "<Gamepad>/buttonSouth";
        map.addBinding("Jump", b);
        // The composite has to exist before its parts; the JSON loader reports a part without one
        // as an error.
        map.addComposite("Move");
        map.addPart("Move", "up", "<Keyboard>/w");
        map.addPart("Move", "down", "<Keyboard>/s");
        map.addPart("Move", "left", "<Keyboard>/a");
        map.addPart("Move", "right", "<Keyboard>/d");
        b.path = "<Gamepad>/leftStick";
        // No arguments are given, so the default range 0.125 to 0.925 applies. The stick test's
        // expected values depend on it.
        b.processorText = "StickDeadzone";
        b.processors = engine::InputProcessor::parseList(b.processorText);
        map.addBinding("Move", b);
        // Clearing the binding keeps the stick's dead zone from carrying over to the trigger,
        // whose raw values then reach the action.
        b = {};
        b.path = "<Gamepad>/leftTrigger";
        map.addBinding("Trigger", b);
        set.enable();
    }
};

// The steps share one button and run in order, so each expectation depends on the state left by
// the step before. At 0.6 the button is already down and nothing is raised, 0.3 cancels it, and
// 0.5 then starts a fresh press, which makes the press point inclusive.
TEST_F(InputActionTest, ButtonPhasesFollowPressAndRelease) {
    struct Step {
        const char* what;
        float value;
        Phases expected;
        bool held;
    };
    const std::vector<Step> steps = {
        {"press", 1, {"started", "performed"}, true},
        {"hold", 1, {}, true},
        {"half press stays pressed", 0.6f, {}, true},
        {"below the press point", 0.3f, {"canceled"}, false},
        {"exactly the press point", 0.5f, {"started", "performed"}, true},
        {"release", 0, {"canceled"}, false},
    };
    PhaseRecorder& r = recorder();
    r.listen(jump);
    for (const Step& s : steps) {
        script.setValue(next(), "<Gamepad>/buttonSouth", s.value);
        app.frame();
        // take() empties the recorder, so the comparison covers the phases of this step's frame
        // alone.
        EXPECT_EQ(r.take(), s.expected) << s.what;
        EXPECT_EQ(jump.held(), s.held) << s.what;
    }
}

// Performed follows a change in the processed value, not in the raw stick. Going from (1, 0) to
// (0, -1) keeps the length at 1 but still counts as a change, and a return to zero raises only
// canceled.
TEST_F(InputActionTest, StickPhasesAndValuesThroughTheDefaultDeadZone) {
    struct Step {
        Vec2 stick;
        Phases expected;
        Vec2 value;
    };
    // This is the dead zone formula (length - min) / (max - min) for a stick at 0.5: 0.375 / 0.8 =
    // 0.46875.
    const float d = (0.5f - 0.125f) / 0.8f;
    const std::vector<Step> steps = {
        {{0.1f, 0}, {}, {0, 0}}, // inside the dead zone
        {{0.5f, 0}, {"started", "performed"}, {d, 0}},
        {{1.0f, 0}, {"performed"}, {1, 0}},
        {{0.95f, 0}, {}, {1, 0}}, // above max saturates: no change
        {{0, -1.0f}, {"performed"}, {0, -1}},
        {{0, 0}, {"canceled"}, {0, 0}},
    };
    PhaseRecorder& r = recorder();
    r.listen(move);
    for (const Step& s : steps) {
        script.stick(next(), s.stick);
        app.frame();
        EXPECT_EQ(r.take(), s.expected) << s.stick.x << "," << s.stick.y;
        EXPECT_NEAR(move.readVec2().x, s.value.x, 1e-5f);
        EXPECT_NEAR(move.readVec2().y, s.value.y, 1e-5f);
    }
}

// With time stopped the clock takes no steps, yet frames still dispatch input. The step count is
// checked at the end to prove that the phases did not come from a simulation step.
TEST_F(InputActionTest, ValueAtTimeScaleZeroDispatchesEveryPhase) {
    app.clock().setTimeScale(0);
    PhaseRecorder& r = recorder();
    r.listen(trigger);
    struct Step {
        float v;
        Phases expected;
    };
    const std::vector<Step> steps = {{0.5f, {"started", "performed"}}, {0.8f, {"performed"}}, {0, {"canceled"}}};
    for (const Step& s : steps) {
        script.setValue(next(), "<Gamepad>/leftTrigger", s.v);
        app.frame();
        EXPECT_EQ(r.take(), s.expected) << s.v;
    }
    EXPECT_EQ(app.clock().stepCount(), 0u);
}

TEST_F(InputActionTest, DiagonalCompositeIsNormalised) {
    script.press(next(), "w");
    script.press(next(), "d");
    app.frame();
    EXPECT_NEAR(move.readVec2().x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(move.readVec2().y, 0.70710678f, 1e-5f);
    script.press(next(), "a"); // left and right cancel
    app.frame();
    EXPECT_NEAR(move.readVec2().x, 0, 1e-6f);
    EXPECT_NEAR(move.readVec2().y, 1, 1e-6f);
}

// The bindings of an action are not summed: the one with the greater magnitude supplies the value.
// The composite's length 1 beats the stick's 0.46875 in the first frame.
TEST_F(InputActionTest, LargestBindingWinsTiesGoToTheFirst) {
    script.press(next(), "d");       // composite (1, 0)
    script.stick(next(), {0, 0.5f}); // stick 0.47 after its dead zone
    app.frame();
    EXPECT_NEAR(move.readVec2().x, 1, 1e-6f);
    // The stick is not scripted again. It keeps its position from the earlier frame and takes over
    // once the composite falls to zero.
    script.release(next(), "d");
    app.frame();
    EXPECT_NEAR(move.readVec2().y, (0.5f - 0.125f) / 0.8f, 1e-5f);
}

// The stick function works on the vector's length and keeps its direction, while the axis function
// works on the magnitude of one number and keeps its sign. Both map min to 0 and max to 1 and
// clamp outside that range.
TEST(InputDeadZones, StickAndAxisTables) {
    struct Case {
        Vec2 in;
        float min, max;
        Vec2 out;
    };
    // In the (0.3, 0.4) row the length is 0.5, so (0.5 - 0.3) / 0.625 = 0.32, and the direction
    // (0.6, 0.8) times 0.32 gives (0.192, 0.256). The last row has length 0.283, under its min of
    // 0.3, although a length equal to min also yields zero, as the second row shows.
    const std::vector<Case> stick = {
        {{0.1f, 0}, 0.125f, 0.925f, {0, 0}},
        {{0.125f, 0}, 0.125f, 0.925f, {0, 0}},
        {{0.525f, 0}, 0.125f, 0.925f, {0.5f, 0}},
        {{2, 0}, 0.125f, 0.925f, {1, 0}},
        {{0.6f, 0.8f}, 0.3f, 0.925f, {0.6f, 0.8f}},     // beyond max: full length, same direction
        {{0.3f, 0.4f}, 0.3f, 0.925f, {0.192f, 0.256f}}, // length 0.5 → 0.32
        {{0.2f, 0.2f}, 0.3f, 0.925f, {0, 0}},
    };
    for (const Case& c : stick) {
        Vec2 v = engine::stickDeadzone(c.in, c.min, c.max);
        EXPECT_NEAR(v.x, c.out.x, 1e-5f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(v.y, c.out.y, 1e-5f) << c.in.x << "," << c.in.y;
    }
    struct AxisCase {
        float in, min, max, out;
    };
    // For example 0.35 lies halfway between 0.3 and 0.4 and gives 0.5, and -0.35 gives -0.5.
    const std::vector<AxisCase> axis = {
        {0.2f, 0.3f, 0.4f, 0},       {0.35f, 0.3f, 0.4f, 0.5f}, {1, 0.3f, 0.4f, 1},
        {-0.35f, 0.3f, 0.4f, -0.5f}, {-1, 0.3f, 0.4f, -1},      {0.525f, 0.125f, 0.925f, 0.5f},
    };
    for (const AxisCase& c : axis)
        EXPECT_NEAR(engine::axisDeadzone(c.in, c.min, c.max), c.out, 1e-5f) << c.in;
}

// Semicolons separate the processors, and an argument left out takes its default. The third entry
// repeats the first one's name without arguments and must get min 0.125, so nothing carries over
// between entries.
TEST(InputProcessors, ParsedWithDefaultsAndErrors) {
    std::string error;
    auto list =
        engine::InputProcessor::parseList("StickDeadzone(min=0.3);AxisDeadzone(min=0.3,max=0.4);StickDeadzone", &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].min, 0.3f);
    EXPECT_FLOAT_EQ(list[0].max, 0.925f);
    EXPECT_FLOAT_EQ(list[1].max, 0.4f);
    EXPECT_FLOAT_EQ(list[2].min, 0.125f);
    // In order: an unknown processor, a value that is not a number, a missing closing bracket and
    // an unknown argument. The fault is reported through the string.
    for (const char* bad : {"Wobble", "StickDeadzone(min=x)", "AxisDeadzone(min=0.3", "StickDeadzone(size=1)"}) {
        std::string e;
        engine::InputProcessor::parseList(bad, &e);
        EXPECT_FALSE(e.empty()) << bad;
    }
}

// An entry is identified by phase, owner and member function together. subscribe() returns false
// when that combination is already present, and unsubscribe() returns false when any one of the
// three differs.
TEST_F(InputActionTest, HandlerAttachedTwiceRunsOncePerPhaseAndAbsentDetachChangesNothing) {
    PhaseRecorder& r = recorder();
    EXPECT_TRUE(jump.subscribe(ActionPhase::Started, r, &PhaseRecorder::onPhase));
    EXPECT_FALSE(jump.subscribe(ActionPhase::Started, r, &PhaseRecorder::onPhase));
    EXPECT_TRUE(jump.subscribe(ActionPhase::Started, r, &PhaseRecorder::other)); // another member is another entry
    EXPECT_FALSE(jump.unsubscribe(ActionPhase::Canceled, r, &PhaseRecorder::onPhase));
    PhaseRecorder& stranger = recorder();
    EXPECT_FALSE(jump.unsubscribe(ActionPhase::Started, stranger, &PhaseRecorder::onPhase));
    EXPECT_EQ(jump.handlers(ActionPhase::Started).size(), 2);
    script.press(next(), "space");
    app.frame();
    // Handlers run in the order they were subscribed.
    EXPECT_EQ(r.take(), (Phases{"started", "other started"}));
    EXPECT_TRUE(jump.unsubscribe(ActionPhase::Started, r, &PhaseRecorder::onPhase));
    script.release(next(), "space");
    // next() does not move until a frame runs, so adding 1 targets the second of the two frames
    // below. The release and the new press thus land in separate frames.
    script.press(next() + 1, "space");
    app.frames(2);
    EXPECT_EQ(r.take(), (Phases{"other started"}));
}

// The handler count is read after a press has been dispatched, so the test asks for the entry to
// be gone by then and not at the moment destroy() returns.
TEST_F(InputActionTest, HandlersOfDestroyedOwnersAreDropped) {
    engine::Object& o = app.world().createObject("gone");
    PhaseRecorder& r = o.add<PhaseRecorder>();
    r.listen(jump);
    app.world().destroy(&o);
    app.frame();
    script.press(next(), "space");
    app.frame();
    EXPECT_EQ(jump.handlers(ActionPhase::Started).size(), 0);
}

// Component whose handler always throws; the log test looks for this exact message.
class Thrower : public engine::Component {
public:
    void boom(const engine::ActionEvent&) { throw std::runtime_error("bad handler"); }
};

// The thrower subscribes first on purpose. If its exception left the dispatch, the recorder behind
// it would hear nothing and app.frame() would throw into the test.
TEST_F(InputActionTest, ThrowingHandlerIsLoggedAndTheNextOneRuns) {
    engine::LogCapture log;
    Thrower& t = app.world().createObject("thrower").add<Thrower>();
    jump.subscribe(ActionPhase::Started, t, &Thrower::boom);
    PhaseRecorder& r = recorder();
    jump.subscribe(ActionPhase::Started, r, &PhaseRecorder::onPhase);
    script.press(next(), "space");
    app.frame();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "bad handler"));
    // The log entry must also name the object that owns the failing handler.
    EXPECT_TRUE(log.contains("on 'thrower'"));
    EXPECT_EQ(r.take(), (Phases{"started"}));
}

TEST_F(InputActionTest, DisablingOneActionSilencesOnlyItAndCancelsInsideTheCall) {
    PhaseRecorder& r = recorder();
    r.listen(jump);
    PhaseRecorder& m = recorder();
    m.listen(move);
    script.press(next(), "space");
    script.press(next(), "d");
    app.frame();
    // The phases of the initial presses are discarded so that the later checks see only what
    // disabling causes.
    r.take();
    m.take();
    jump.disable();
    EXPECT_EQ(r.take(), (Phases{"canceled"})); // raised inside disable()
    EXPECT_FALSE(jump.held());
    script.release(next(), "space");
    script.press(next() + 1, "space");
    // D is still down, so adding w turns the move value from (1, 0) into a diagonal: one performed
    // across the two frames, with no new started.
    script.press(next() + 1, "w");
    app.frames(2);
    EXPECT_TRUE(r.take().empty());
    EXPECT_EQ(m.take(), (Phases{"performed"}));
    EXPECT_TRUE(move.enabled());
    EXPECT_TRUE(map.enabled()); // a map counts as enabled while any of its actions is
}

// The set is switched off before the keys go down, so both controls are already held when it is
// enabled again.
TEST_F(InputActionTest, EnableWithInitialCheckStartsOnAHeldControlAtTheNextDispatch) {
    set.disable();
    script.press(next(), "d");
    script.press(next(), "space");
    app.frame();
    PhaseRecorder& m = recorder();
    m.listen(move);
    PhaseRecorder& j = recorder();
    j.listen(jump);
    set.enable();
    EXPECT_TRUE(m.take().empty()); // nothing inside the call
    app.frame();
    EXPECT_EQ(m.take(), (Phases{"started", "performed"}));
    EXPECT_TRUE(j.take().empty()); // a button without the check waits for a new press
    // Space has been down the whole time, so it must come up before a press can count as new.
    script.release(next(), "space");
    script.press(next() + 1, "space");
    app.frames(2);
    EXPECT_EQ(j.take(), (Phases{"started", "performed"}));
}

// The down and up flags mark the change and last one frame, while held() stays true for as long as
// the button is down.
TEST_F(InputActionTest, PollingDownAndUpOnlyInTheirFrame) {
    script.press(next(), "space");
    app.frame();
    EXPECT_TRUE(jump.downThisFrame());
    EXPECT_TRUE(jump.held());
    EXPECT_FLOAT_EQ(jump.readFloat(), 1);
    app.frame();
    EXPECT_FALSE(jump.downThisFrame());
    EXPECT_TRUE(jump.held());
    script.release(next(), "space");
    app.frame();
    EXPECT_TRUE(jump.upThisFrame());
    EXPECT_FALSE(jump.held());
    EXPECT_FLOAT_EQ(jump.readFloat(), 0);
}

// A binding's groups are a semicolon-separated list. The leading semicolon in ";pad" leaves an
// empty entry that must not stop the match with the mask "pad", whereas a binding only in "keys"
// stays silent.
TEST_F(InputActionTest, BindingMaskAdmitsOnlyItsGroup) {
    engine::InputSet other{"masked"};
    engine::ActionMap& m = other.addMap("M");
    m.addAction("Fire", ActionKind::Button);
    engine::InputBinding b;
    b.path = "<Keyboard>/f";
    b.groups = ";pad";
    m.addBinding("Fire", b);
    b.path = "<Keyboard>/g";
    b.groups = "keys";
    m.addBinding("Fire", b);
    other.setBindingMask(std::string("pad"));
    other.enable();
    script.press(next(), "g");
    app.frame();
    EXPECT_FALSE(m.action("Fire").held());
    script.press(next(), "f");
    app.frame();
    EXPECT_TRUE(m.action("Fire").held());
}

// Serialising and cloning treat overrides differently: the JSON leaves them out, while a clone
// carries them along. The clone starts disabled even though its source is enabled.
TEST_F(InputActionTest, JsonRoundTripAndCloneAreIndependentCopies) {
    map.setId("map-1");
    jump.applyOverride(0, "<Keyboard>/enter");
    auto back = engine::InputSet::fromJson(set.toJson(), "round trip");
    EXPECT_EQ(back->toJson(), set.toJson());
    EXPECT_FALSE(back->findAction("Play/Jump")->binding(0).overridePath); // overrides are saved apart

    auto copy = set.clone();
    EXPECT_FALSE(copy->enabled());
    // A bare action name is accepted as well as the Map/Action form. Maps can likewise be found by
    // id or by name.
    engine::InputAction* cj = copy->findAction("Jump");
    ASSERT_NE(cj, nullptr);
    EXPECT_NE(cj, &jump);
    EXPECT_EQ(cj->binding(0).effectivePath(), "<Keyboard>/enter");
    EXPECT_EQ(copy->findMap("map-1"), copy->findMap("Play"));
    // Changing the clone's override must leave the source's binding as it was.
    cj->applyOverride(0, "<Keyboard>/x");
    EXPECT_EQ(jump.binding(0).effectivePath(), "<Keyboard>/enter");
    EXPECT_EQ(copy->findAction("Play/Missing"), nullptr);
    // With the second argument true a missing action throws; without it the lookup returns null.
    EXPECT_THROW(copy->findAction("Missing", true), engine::LoadError);
}

// Each message has to contain both the reason for the failure and the source name passed to
// fromJson.
TEST(InputSetJson, FaultsAreLoadErrorsNamingThePlace) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Messages count bindings from one, so "binding 1" is the first array entry, while binding(0)
    // in the interface counts from zero.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {"[]", "JSON object"},
        {R"({"maps":[{"actions":[]}]})", "map without a name"},
        {R"({"maps":[{"name":"M","actions":[{"name":"A","kind":"lever"}]}]})", "action 'A'"},
        {R"({"maps":[{"name":"M","actions":[{"name":"A","kind":"button"}],"bindings":[{"action":"B","path":"<Keyboard>/a"}]}]})",
         "binding 1: unknown action 'B'"},
        {R"({"maps":[{"name":"M","actions":[{"name":"A","kind":"value"}],"bindings":[{"action":"A","part":"up","path":"<Keyboard>/a"}]}]})",
         "without a composite"},
        {R"({"maps":[{"name":"M","actions":[{"name":"A","kind":"button"}],"bindings":[{"action":"A","path":"<Keyboard>/a","processors":"Fuzz"}]}]})",
         "unknown processor 'Fuzz'"},
        {R"({"maps":[{"name":"M","actions":[{"name":"A","kind":"button","checkInitialState":"yes"}]}]})",
         "true or false"},
    };
    for (const Case& c : cases) {
        try {
            engine::InputSet::fromJson(c.text, "bad.json");
            // Reached only if the text was accepted. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(InputActionTest, OverridesSaveAndLoadAsJson) {
    jump.applyOverride(1, "<Gamepad>/buttonNorth");
    std::string saved = set.saveOverridesJson();
    // Clearing the override first proves that the path seen afterwards came from the loaded text.
    jump.removeAllOverrides();
    ASSERT_TRUE(set.loadOverridesJson(saved));
    EXPECT_EQ(jump.binding(1).effectivePath(), "<Gamepad>/buttonNorth");
    script.press(next(), "<Gamepad>/buttonNorth");
    app.frame();
    EXPECT_TRUE(jump.held());

    engine::LogCapture log;
    // One text names an action the set lacks and the other is not JSON. Each returns false and
    // logs one error, hence the count of 2.
    EXPECT_FALSE(set.loadOverridesJson(R"({"overrides":[{"action":"Play/Nope","binding":0,"path":"<Keyboard>/x"}]})"));
    EXPECT_FALSE(set.loadOverridesJson("not json"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_EQ(jump.binding(1).effectivePath(), "<Gamepad>/buttonNorth"); // a failed load changes nothing
}

// The count of 2 is the fixture's set plus the temporary one. The closing frame runs after the
// temporary set is destroyed, so dispatch must no longer reach it.
TEST_F(InputActionTest, DestroyedSetLeavesTheInputPhase) {
    {
        engine::InputSet temp{"temp"};
        temp.addMap("M").addAction("A", ActionKind::Button);
        temp.enable();
        EXPECT_EQ(input.trackedSetCount(), 2);
    }
    EXPECT_EQ(input.trackedSetCount(), 1);
    app.frame();
}

} // namespace
} // namespace enginetest

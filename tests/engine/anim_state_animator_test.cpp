/*
 * Drives StateAnimator through an Application stepped by explicit frames. Each test builds a small
 * controller from JSON, sets parameters or settings, steps time and then reads back state names,
 * normalised times, warnings and the shared trace. Trace hooks and event receivers both write to
 * that trace, so its order shows how hooks, events and component callbacks interleave. An update
 * enters a pending state, advances its time, fires the events passed and takes at most one
 * transition out. Tests that reuse the trace clear it first, because entries pile up across
 * animators.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim_kit.hpp"

using namespace animtest;
using engine::AnimClock;
using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::StateAnimator;

namespace {

// A hero-like controller: a trigger and a bool drive the base layer, a float and an int the rest.
const char* kMachine = R"({
  "name": "Machine",
  "parameters": [
    {"name": "Go", "type": "trigger"},
    {"name": "Open", "type": "bool"},
    {"name": "Amount", "type": "float", "default": 0.25},
    {"name": "Count", "type": "int", "default": 2}
  ],
  "layers": [{
    "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "hooks": ["TraceHook"],
       "transitions": [{"to": "Moving", "conditions": [{"param": "Go", "op": "trigger"}]},
                       {"to": "Opened", "conditions": [{"param": "Open", "op": "true"}]},
                       {"to": "Big", "conditions": [{"param": "Amount", "op": "greater", "value": 0.5}]},
                       {"to": "Few", "conditions": [{"param": "Count", "op": "less", "value": 1}]},
                       {"to": "Exact", "conditions": [{"param": "Count", "op": "equals", "value": 7}]}]},
      {"name": "Moving", "length": 1, "hooks": ["TraceHook"],
       "transitions": [{"to": "Idle", "conditions": [{"param": "Go", "op": "trigger"}]}]},
      {"name": "Opened", "length": 1},
      {"name": "Big", "length": 1},
      {"name": "Few", "length": 1},
      {"name": "Exact", "length": 1}
    ]
  }]
})";

// Notes which instance entered and which times it saw.
struct Counting : engine::StateHook {
    // Static, because the animators create the hook objects themselves and the test holds no
    // pointer to them. Entries from every animator using the hook land here together, in call
    // order.
    static inline std::vector<const void*> instances;
    static inline std::vector<float> times;
    // Stores only the address, which is enough to tell whether two entries used the same hook
    // object.
    void enter(engine::StateContext& ctx) override { instances.push_back(this); }
    void update(engine::StateContext& ctx, float t) override {
        times.push_back(t);
        // The time handed to the hook must match what the animator reports at that moment, so the
        // layer's time has to be advanced before its update hooks run.
        EXPECT_FLOAT_EQ(ctx.animator.normalisedTime(ctx.layer), t);
    }
};

// Gives each test its own application and world, with the kit registered before any controller is
// built.
class Animator : public ::testing::Test {
protected:
    void SetUp() override { registerKit(); }

    // Builds an object carrying a receiver and an animator, then sets the controller. Nothing is
    // entered yet: the default state's enter hook waits for the first frame, though parameters can
    // be set straight away. The reference belongs to the object in the world.
    StateAnimator& make(const std::string& name, const std::string& json) {
        engine::Object& o = world.createObject(name);
        o.add<EventReceiver>();
        auto& a = o.add<StateAnimator>();
        a.setController(controller(json));
        return a;
    }

    // Must stay declared before world, which is bound to it during member initialisation.
    Application app;
    engine::World& world = app.world();
};

// --- Parameters ---------------------------------------------------------------------------------------------

TEST_F(Animator, TheBoolSetterOnATriggerSetsAndClearsIt) {
    auto& a = make("m", kMachine);
    app.frame();
    a.setBoolParam("Go", true);
    EXPECT_TRUE(a.getBoolParam("Go"));
    // Set and cleared between two frames, so no update ever sees the trigger and the next frame
    // leaves the animator in Idle.
    a.setBoolParam("Go", false);
    EXPECT_FALSE(a.getBoolParam("Go"));
    app.frame();
    EXPECT_EQ(a.stateName(), "Idle");
    a.setBoolParam("Go", true);
    app.frame();
    EXPECT_EQ(a.stateName(), "Moving");
    EXPECT_FALSE(a.getBoolParam("Go")); // consumed
}

TEST_F(Animator, TheBoolSetterIsIgnoredOnNumbers) {
    auto& a = make("m", kMachine);
    // A known parameter of the wrong type is skipped silently, unlike an unknown name, which logs
    // a warning. The count of zero pins down that difference.
    LogCapture log;
    a.setBoolParam("Amount", true);
    a.setBoolParam("Count", true);
    EXPECT_FLOAT_EQ(a.getFloatParam("Amount"), 0.25f);
    EXPECT_EQ(a.getIntParam("Count"), 2);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(Animator, ATriggerStaysSetUntilATransitionConsumesIt) {
    auto& a = make("m", kMachine);
    a.playState("Opened"); // no transition uses the trigger here
    a.setTriggerParam("Go");
    app.frames(5);
    EXPECT_TRUE(a.getBoolParam("Go"));
    // Back in Idle the trigger that survived five updates is still pending, so a single frame
    // takes the transition and clears it.
    a.playState("Idle");
    app.frame();
    EXPECT_EQ(a.stateName(), "Moving");
    EXPECT_FALSE(a.getBoolParam("Go"));
    // Consumed by one transition: Moving → Idle needs it again.
    app.frames(3);
    EXPECT_EQ(a.stateName(), "Moving");
    // Resetting a trigger that is already clear is harmless: no transition follows and the state
    // stays Moving.
    a.resetTriggerParam("Go");
    app.frame();
    EXPECT_EQ(a.stateName(), "Moving");
}

TEST_F(Animator, UnknownParametersWarnAndChangeNothing) {
    auto& a = make("m", kMachine);
    app.frame();
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"setBoolParam", [&] { a.setBoolParam("Nope", true); }},
        {"setTriggerParam", [&] { a.setTriggerParam("Nope"); }},
        {"resetTriggerParam", [&] { a.resetTriggerParam("Nope"); }},
        {"setFloatParam", [&] { a.setFloatParam("Nope", 9); }},
        {"setIntParam", [&] { a.setIntParam("Nope", 9); }},
    };
    // Every parameter is compared with its default after each call, so a write that landed on the
    // wrong one would show. The state is a second check: a 9 stored in Amount would pass the
    // greater than 0.5 condition and lead to Big.
    for (const Case& c : cases) {
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.contains(LogLevel::Warning, "no parameter 'Nope'")) << c.what;
        EXPECT_FALSE(a.hasParameter("Nope"));
        EXPECT_FALSE(a.getBoolParam("Go"));
        EXPECT_FALSE(a.getBoolParam("Open"));
        EXPECT_FLOAT_EQ(a.getFloatParam("Amount"), 0.25f);
        EXPECT_EQ(a.getIntParam("Count"), 2);
        app.frame();
        EXPECT_EQ(a.stateName(), "Idle") << c.what;
    }
}

TEST_F(Animator, ListsParametersInDataOrder) {
    auto& a = make("m", kMachine);
    std::vector<std::pair<std::string, engine::AnimParamType>> seen;
    // The order must be that of the JSON array, neither sorted by name nor grouped by type.
    for (const auto& p : a.parameters())
        seen.emplace_back(p.name, p.type);
    using T = engine::AnimParamType;
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, T>>{
                        {"Go", T::Trigger}, {"Open", T::Bool}, {"Amount", T::Float}, {"Count", T::Int}}));
    EXPECT_TRUE(a.hasParameter("Count"));
}

TEST_F(Animator, ConditionsOnEveryParameterKind) {
    struct Case {
        const char* what;
        std::function<void(StateAnimator&)> set;
        const char* expected;
    };
    // Two cases expect no move. Amount at 0.5 stays in Idle because "greater" is strict. The
    // mismatch writes 0 through the float setter to the int Count; were it accepted, 0 is less
    // than 1 and the animator would go to Few.
    const std::vector<Case> cases = {
        {"bool true", [](StateAnimator& a) { a.setBoolParam("Open", true); }, "Opened"},
        {"float greater", [](StateAnimator& a) { a.setFloatParam("Amount", 0.75f); }, "Big"},
        {"float not greater at the threshold", [](StateAnimator& a) { a.setFloatParam("Amount", 0.5f); }, "Idle"},
        {"int less", [](StateAnimator& a) { a.setIntParam("Count", 0); }, "Few"},
        {"int equals", [](StateAnimator& a) { a.setIntParam("Count", 7); }, "Exact"},
        {"type mismatch ignored", [](StateAnimator& a) { a.setFloatParam("Count", 0); }, "Idle"},
    };
    for (const Case& c : cases) {
        // A fresh animator for each case, so parameters changed earlier cannot satisfy a condition
        // here. The earlier ones stay in the world and keep running on their own values.
        auto& a = make(c.what, kMachine);
        app.frame();
        c.set(a);
        app.frame();
        EXPECT_EQ(a.stateName(), c.expected) << c.what;
    }
}

// --- Controller swap ----------------------------------------------------------------------------------------

TEST_F(Animator, AnotherControllerTakesItsDefaultsAndEntersItsDefaultStateAtTheNextUpdate) {
    auto& a = make("m", kMachine);
    app.frames(3);
    a.setBoolParam("Open", true);
    // Five satisfies neither the "less than 1" nor the "equals 7" condition, so only Open decides
    // the next state, while the value still differs from both controllers' defaults.
    a.setIntParam("Count", 5);
    app.frame();
    ASSERT_EQ(a.stateName(), "Opened");
    // The default is listed second, so entering Start shows that the "default" key is followed
    // rather than the list order.
    auto other = controller(R"({"parameters": [{"name": "Count", "type": "int", "default": 9}],
        "layers": [{"default": "Start", "states": [{"name": "Other"}, {"name": "Start", "hooks": ["TraceHook"]}]}]})");
    trace().clear();
    a.setController(other);
    // The swap has two halves: parameters are replaced during the call, while the new default
    // state is entered only by the next update.
    EXPECT_EQ(a.getIntParam("Count"), 9);
    EXPECT_FALSE(a.hasParameter("Open"));
    EXPECT_TRUE(trace().empty()); // entered at the next update
    app.frame();
    EXPECT_EQ(a.stateName(), "Start");
    EXPECT_EQ(trace(), std::vector<std::string>{"m:Start.enter"});
}

TEST_F(Animator, TheSameControllerAgainChangesNothing) {
    auto& a = make("m", kMachine);
    // Keeps the same shared pointer the animator already holds; passing it back is what makes the
    // call a no-op.
    auto same = a.controller;
    a.setBoolParam("Open", true);
    app.frame(0.3);
    // The first frame moves to Opened and the second lets time build up there, so a restart would
    // be visible in the normalised time.
    app.frame(0.3);
    ASSERT_EQ(a.stateName(), "Opened");
    float time = a.normalisedTime();
    // Changed from the default of 2, so a reload of the defaults would be noticed.
    a.setIntParam("Count", 5);
    trace().clear();
    a.setController(same);
    EXPECT_EQ(a.stateName(), "Opened");
    EXPECT_FLOAT_EQ(a.normalisedTime(), time);
    EXPECT_EQ(a.getIntParam("Count"), 5);
    EXPECT_TRUE(a.getBoolParam("Open"));
    EXPECT_TRUE(trace().empty());
}

TEST_F(Animator, AnOverrideSetCountsAsAnotherControllerAndPlaysTheNewClipLength) {
    auto& a = make("m", R"({"parameters": [{"name": "Flag", "type": "bool", "default": false}],
        "layers": [{"states": [{"name": "Attack", "clip": "sword", "length": 1}]}]})");
    app.frame(0.25);
    a.setBoolParam("Flag", true);
    EXPECT_FLOAT_EQ(a.normalisedTime(), 0.25f);
    // The override maps the clip "sword" to "bow" with its own length of 0.5 s. It is a different
    // controller object from the one it wraps, so the swap starts over: Flag returns to false and
    // the time begins at zero.
    a.setController(engine::AnimController::makeOverride(a.controller, {{"sword", "bow", 0.5f}}));
    EXPECT_FALSE(a.getBoolParam("Flag"));
    app.frame(0.25);
    EXPECT_EQ(a.currentState()->clip, "bow");
    EXPECT_FLOAT_EQ(a.normalisedTime(), 0.5f); // 0.25 s of a 0.5 s clip
}

// --- Clip events --------------------------------------------------------------------------------------------

TEST_F(Animator, AnEventFiresOnceWhenAFrameSkipsOverIt) {
    struct Case {
        const char* what;
        bool loop;
        std::vector<double> frames;
        int expected;
    };
    // The state lasts 1 s, so seconds equal normalised time, and the event sits at 0.5. The first
    // case passes 0.4, 0.9, 1.4, 1.9 and fires once, since a non-looping state does not repeat.
    // The three-cycle case ends at 2.9, having crossed 0.5, 1.5 and 2.5 in separate frames. A
    // single frame of 3.7 crosses the mark four times yet fires once: one update fires an event at
    // most once.
    const std::vector<Case> cases = {
        {"0.4 then 0.9", false, {0.4, 0.5, 0.5, 0.5}, 1},
        {"exactly on it", false, {0.25, 0.25, 0.25}, 1},
        {"looping, three cycles", true, {0.4, 0.5, 0.5, 0.5, 0.5, 0.5}, 3},
        {"looping, one frame over several cycles", true, {3.7}, 1},
        {"not yet reached", false, {0.2, 0.2}, 0},
    };
    for (const Case& c : cases) {
        // All receivers here write the same "r" label, so the count is only meaningful if the
        // previous case's entries are gone.
        trace().clear();
        std::string loop = c.loop ? "true" : "false";
        auto& a = make(c.what, R"({"layers": [{"states": [{"name": "S", "length": 1, "loop": )" + loop +
                                   R"(, "events": [{"time": 0.5, "method": "Step"}]}]}]})");
        for (double dt : c.frames)
            app.frame(dt);
        EXPECT_EQ(countOf("r.Step"), c.expected) << c.what;
        // Stops this animator before the next case; left active, it would go on firing Step into
        // the shared trace and inflate later counts.
        a.object().setOwnActive(false);
    }
}

TEST_F(Animator, AnEventAtZeroFiresInTheFirstUpdateAfterEntering) {
    auto& a = make("m", R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [{"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [{"param": "Go", "op": "trigger"}]}]},
                               {"name": "B", "events": [{"time": 0, "method": "Hit", "arg": 4}]}]}]})");
    app.frame();
    a.setTriggerParam("Go");
    app.frame();
    ASSERT_EQ(a.stateName(), "B");
    // The frame that switches to B does not advance B, so even an event at time 0 waits for the
    // following update.
    EXPECT_EQ(countOf("r.Hit(4)"), 0);
    app.frame();
    EXPECT_EQ(countOf("r.Hit(4)"), 1);
    // Time moves on from zero and the event is not fired again while B keeps playing.
    app.frames(5);
    EXPECT_EQ(countOf("r.Hit(4)"), 1);
}

TEST_F(Animator, EventsCallEveryReceiverOnTheObjectWithTheirArgument) {
    auto& a = make("m", R"({"layers": [{"states": [{"name": "S", "events": [
        {"time": 0.1, "method": "Say", "arg": "hello"}, {"time": 0.2, "method": "Hit", "arg": 3}, {"time": 0.3, "method": "Nobody"}]}]}]})");
    auto& second = a.object().add<EventReceiver>();
    // The label tells the two receivers apart in the trace.
    second.label = "r2";
    LogCapture log;
    // One frame passes all three events. They fire in time order, and each one reaches both
    // receivers, in the order they were added, before the next event fires.
    app.frame(0.5);
    EXPECT_EQ(trace(), (std::vector<std::string>{"r.Say(hello)", "r2.Say(hello)", "r.Hit(3)", "r2.Hit(3)"}));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "event 'Nobody' has no receiver"));
}

TEST_F(Animator, AtSpeedTimesAThousandADeathStateFiresEveryEventAndItsExitHookOnce) {
    auto& a = make("enemy", R"({"parameters": [{"name": "Die", "type": "trigger"}],
        "layers": [{"states": [
          {"name": "Alive", "loop": true},
          {"name": "Death", "length": 1.2, "hooks": ["TraceHook"], "events": [
              {"time": 0.1, "method": "Hit", "arg": 1}, {"time": 0.5, "method": "Step"}, {"time": 1.0, "method": "Hit", "arg": 2}],
           "transitions": [{"to": "Gone", "exitTime": 1.0}]},
          {"name": "Gone", "loop": true}],
         "anyState": [{"to": "Death", "conditions": [{"param": "Die", "op": "trigger"}]}]}]})");
    app.frame();
    // A default frame is 1/60 s, so at this speed one update covers about 16.7 s, far more than
    // the 1.2 s Death state.
    a.setSpeed(1000);
    a.setTriggerParam("Die");
    app.frame();
    // Death is still current after this frame: time left over from the switch is not spent in the
    // new state, which is what gives its events a chance to fire.
    ASSERT_EQ(a.stateName(), "Death");
    app.frames(5);
    EXPECT_EQ(a.stateName(), "Gone");
    // In the next update the time jumps past all events and the exit time at once. The events must
    // come before the transition, or the exit would cut them off.
    EXPECT_EQ(trace(),
              (std::vector<std::string>{"enemy:Death.enter", "r.Hit(1)", "r.Step", "r.Hit(2)", "enemy:Death.exit"}));
}

// --- Clocks, speed, enabling ----------------------------------------------------------------------------------

TEST_F(Animator, AtTimeScaleZeroAnUnscaledAnimatorReachesItsExitHookAndAScaledOneStandsStill) {
    const char* closing = R"({"layers": [{"states": [
        {"name": "Closing", "length": 0.5, "hooks": ["TraceHook"], "transitions": [{"to": "Closed", "exitTime": 1}]},
        {"name": "Closed", "loop": true}]}]})";
    // Both animators share one description and differ only in their clock, so any difference in
    // outcome comes from the time scale.
    auto& unscaled = make("unscaled", closing);
    unscaled.clock = AnimClock::Unscaled;
    auto& scaled = make("scaled", closing);
    app.clock().setTimeScale(0);
    // One second of real time is twice the 0.5 s state, enough for the unscaled animator to pass
    // exit time 1, while the scaled one receives zero-length steps.
    app.runFor(1);
    EXPECT_EQ(unscaled.stateName(), "Closed");
    EXPECT_EQ(countOf("unscaled:Closing.exit"), 1);
    EXPECT_EQ(scaled.stateName(), "Closing");
    EXPECT_FLOAT_EQ(scaled.normalisedTime(), 0);
    EXPECT_EQ(countOf("scaled:Closing.exit"), 0);
    // Restoring the scale lets the held animator carry on from where it stood, with no need to
    // start it again.
    app.clock().setTimeScale(1);
    app.runFor(1);
    EXPECT_EQ(scaled.stateName(), "Closed");
}

TEST_F(Animator, SpeedsOfAnimatorAndStateMultiply) {
    auto& a = make("m", R"({"layers": [{"states": [{"name": "S", "length": 2, "speed": 1.5, "loop": true}]}]})");
    a.setSpeed(2);
    app.frame(0.25);
    // Elapsed seconds times both speeds, divided by the state length: 0.25 * 2 * 1.5 / 2 = 0.375.
    EXPECT_FLOAT_EQ(a.normalisedTime(), 0.25f * 2 * 1.5f / 2);
    EXPECT_FLOAT_EQ(a.getSpeed(), 2);
}

TEST_F(Animator, ADisabledAnimatorHoldsItsStateAndTime) {
    auto& a = make("m", kMachine);
    app.frame(0.3);
    a.setEnabled(false);
    // Parameters can still be written while the animator is disabled, but no update evaluates
    // them. The value survives enabling, so the first frame afterwards goes to Opened.
    // Deactivating the object, by contrast, resets parameters.
    a.setBoolParam("Open", true);
    app.frames(10);
    EXPECT_EQ(a.stateName(), "Idle");
    EXPECT_FLOAT_EQ(a.normalisedTime(), 0.3f);
    a.setEnabled(true);
    app.frame(0.1);
    EXPECT_EQ(a.stateName(), "Opened");
}

TEST_F(Animator, AReactivatedObjectRestartsFromDefaults) {
    auto& a = make("m", kMachine);
    app.frame();
    a.setBoolParam("Open", true);
    a.setIntParam("Count", 8);
    app.frame();
    ASSERT_EQ(a.stateName(), "Opened");
    a.object().setOwnActive(false);
    app.frames(2);
    // Cleared after the inactive frames, so that only what the restart causes is compared.
    trace().clear();
    a.object().setOwnActive(true);
    // Parameters and the reported state are back to their defaults as soon as the object is
    // active, before any frame. The enter hook still waits for the next update.
    EXPECT_FALSE(a.getBoolParam("Open"));
    EXPECT_EQ(a.getIntParam("Count"), 2);
    EXPECT_EQ(a.stateName(), "Idle");
    app.frame();
    EXPECT_EQ(trace(), std::vector<std::string>{"m:Idle.enter"});
    EXPECT_EQ(a.stateName(), "Idle");
}

// --- States, exit times, layers ------------------------------------------------------------------------------

TEST_F(Animator, PlayStateSwitchesAtOnceExitThenEnter) {
    auto& a = make("m", kMachine);
    app.frame();
    trace().clear();
    // The arguments are state, layer and normalised start time. No frame runs before the checks,
    // so the exit hook, the switch and the enter hook must all happen inside the call.
    a.playState("Moving", 0, 0.5f);
    EXPECT_EQ(a.stateName(), "Moving");
    EXPECT_TRUE(a.isInState("Moving"));
    EXPECT_FLOAT_EQ(a.normalisedTime(), 0.5f);
    EXPECT_EQ(trace(), (std::vector<std::string>{"m:Idle.exit", "m:Moving.enter"}));
    LogCapture log;
    // An unknown state and a layer index beyond the only layer each log one warning and leave the
    // current state alone.
    a.playState("Nowhere");
    a.playState("Idle", 3);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_EQ(a.stateName(), "Moving");
}

TEST_F(Animator, ALoopingStateOnlyLeavesAtItsExitFraction) {
    auto& a = make("m", R"({"parameters": [{"name": "Done", "type": "bool"}],
        "layers": [{"states": [{"name": "Loop", "length": 1, "loop": true,
          "transitions": [{"to": "After", "exitTime": 0.5, "conditions": [{"param": "Done", "op": "true"}]}]},
          {"name": "After"}]}]})");
    struct Step {
        double dt;
        const char* state;
    };
    // The exit fraction of 0.5 is crossed here with Done still false, so this cycle's chance
    // passes unused.
    app.frame(0.6); // past the exit time, condition false
    app.frame(0.6); // 1.2
    a.setBoolParam("Done", true);
    // With Done true, the total time is already beyond 0.5, yet a looping state must reach that
    // fraction again in its current cycle. Only the last step, from 1.4 to 1.55, crosses 1.5.
    const std::vector<Step> steps = {{0.1, "Loop"}, {0.1, "Loop"}, {0.15, "After"}}; // 1.3, 1.4, 1.55
    for (const Step& s : steps) {
        app.frame(s.dt);
        EXPECT_EQ(a.stateName(), s.state) << a.normalisedTime();
    }
}

TEST_F(Animator, ANonLoopingStateGrowsPastOneAndLeavesOnceTheExitTimeIsReached) {
    auto& a = make("m", R"({"parameters": [{"name": "Done", "type": "bool"}],
        "layers": [{"states": [{"name": "Once", "length": 1,
          "transitions": [{"to": "After", "exitTime": 0.5, "conditions": [{"param": "Done", "op": "true"}]}]},
          {"name": "After"}]}]})");
    app.frame(1.5);
    // Time is not clamped at the end of the state, so values above 1 are normal for a state that
    // does not loop.
    EXPECT_FLOAT_EQ(a.normalisedTime(), 1.5f);
    a.setBoolParam("Done", true);
    // The exit time was passed long before the condition came true. Without looping it counts as
    // reached from then on, so the transition is taken at once instead of waiting for another
    // crossing.
    app.frame(0.1);
    EXPECT_EQ(a.stateName(), "After");
}

TEST_F(Animator, EveryLayerIsEvaluatedWhateverItsWeight) {
    auto& a = make("m", R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [{"name": "Base", "loop": true}]},
                   {"weight": 0, "states": [{"name": "U1", "transitions": [{"to": "U2", "conditions": [{"param": "Go", "op": "trigger"}]}]}, {"name": "U2"}]}]})");
    app.frame();
    // Weight 0 comes from the data and affects only the mix; transitions in that layer still run
    // and consume triggers.
    EXPECT_FLOAT_EQ(a.layerMix(1), 0);
    a.setTriggerParam("Go");
    app.frame();
    EXPECT_EQ(a.stateName(1), "U2");
    a.setLayerMix(1, 0.7f);
    EXPECT_FLOAT_EQ(a.layerMix(1), 0.7f);
    EXPECT_EQ(a.stateName(0), "Base");
    // A layer index out of range gives an empty name.
    EXPECT_EQ(a.stateName(5), "");
}

TEST_F(Animator, AnyStateGoesFirstAndDoesNotRestartTheStateItLeadsTo) {
    auto& a = make("m", R"({"parameters": [{"name": "Hurt", "type": "bool"}, {"name": "Go", "type": "bool"}],
        "layers": [{"states": [
          {"name": "Idle", "loop": true, "transitions": [{"to": "Run", "conditions": [{"param": "Go", "op": "true"}]}]},
          {"name": "Run"}, {"name": "Hurt", "loop": true, "hooks": ["TraceHook"]}],
         "anyState": [{"to": "Hurt", "conditions": [{"param": "Hurt", "op": "true"}]}]}]})");
    app.frame();
    a.setBoolParam("Hurt", true);
    // Both conditions hold in the same update. Idle's own transition would lead to Run, so ending
    // in Hurt shows that the any-state list is checked first.
    a.setBoolParam("Go", true);
    app.frames(4);
    EXPECT_EQ(a.stateName(), "Hurt");
    // The Hurt condition stays true for all four frames. Without the rule that a state does not
    // re-enter itself from any state, the count would grow with each frame.
    EXPECT_EQ(countOf("m:Hurt.enter"), 1);
}

// --- State hooks --------------------------------------------------------------------------------------------

TEST_F(Animator, HooksGetTheNormalisedTimeAndOneInstancePerAnimatorAndState) {
    // Controllers refer to hooks by name, so the class must be registered before the JSON that
    // mentions it is used.
    engine::registerStateHook<Counting>("CountingHook");
    const char* json = R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [{"name": "A", "length": 2, "loop": true, "hooks": ["CountingHook"],
          "transitions": [{"to": "B", "conditions": [{"param": "Go", "op": "trigger"}]}]},
          {"name": "B", "loop": true, "transitions": [{"to": "A", "conditions": [{"param": "Go", "op": "trigger"}]}]}]}]})";
    auto& first = make("a", json);
    auto& second = make("b", json);
    app.frame(0.5);
    // One update from each animator. Half a second of a 2 s state gives 0.25.
    ASSERT_EQ(Counting::times.size(), 2u);
    EXPECT_FLOAT_EQ(Counting::times[0], 0.25f);
    // The first trigger takes animator a from A to B and the second brings it back, which causes
    // its second entry into A.
    first.setTriggerParam("Go");
    app.frame(0.5);
    first.setTriggerParam("Go");
    app.frame(0.5);
    (void)second;
    ASSERT_EQ(Counting::instances.size(), 3u); // a, b, then a again
    // Coming back to a state reuses its hook object, so a hook can keep data between visits. Two
    // animators on the same description never share one.
    EXPECT_EQ(Counting::instances[0], Counting::instances[2]);
    EXPECT_NE(Counting::instances[0], Counting::instances[1]);
}

TEST_F(Animator, HookSettingsComeFromData) {
    // The flag is static and other tests switch it on, so it is set here explicitly; otherwise
    // update lines could join the expected trace.
    TraceHook::traceUpdates = false;
    // A hook may be a bare name or an object with "type" and "settings". The tag setting shows up
    // in the trace right after the state name.
    make("m",
         R"({"layers": [{"states": [{"name": "S", "hooks": [{"type": "TraceHook", "settings": {"tag": "#x"}}]}]}]})");
    app.frame();
    EXPECT_EQ(trace(), std::vector<std::string>{"m:S#x.enter"});
}

TEST_F(Animator, UnknownHookClassesWarnAndThrowingHooksAreLogged) {
    struct Throwing : engine::StateHook {
        void enter(engine::StateContext&) override { throw std::runtime_error("bad enter"); }
    };
    engine::registerStateHook<Throwing>("ThrowingHook");
    // Must exist before make, because the warning about the unknown class is logged while the
    // controller is being set up, not when the state is entered.
    LogCapture log;
    auto& a =
        make("m", R"({"layers": [{"states": [{"name": "S", "hooks": ["Ghost", "ThrowingHook", "TraceHook"]}]}]})");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no state hook class 'Ghost'"));
    app.frame();
    // The exception is caught for that one hook and logged with the hook name, the callback and
    // the object name. The state still counts as entered.
    EXPECT_TRUE(log.contains(LogLevel::Error, "ThrowingHook.enter on 'm': bad enter"));
    EXPECT_EQ(trace(), std::vector<std::string>{"m:S.enter"}); // the next hook still ran
    EXPECT_EQ(a.stateName(), "S");
}

TEST_F(Animator, AHookMaySwapTheControllerFromItsExit) {
    // A local class cannot use its function's ordinary local variables, so the replacement
    // controller has to be static for the exit hook to reach it.
    static std::shared_ptr<engine::AnimController> next;
    struct Swapping : engine::StateHook {
        void exit(engine::StateContext& ctx) override { ctx.animator.setController(next); }
    };
    engine::registerStateHook<Swapping>("SwappingHook");
    next = controller(R"({"layers": [{"states": [{"name": "Fresh", "hooks": ["TraceHook"]}]}]})");
    auto& a = make("m", R"({"layers": [{"states": [{"name": "Old", "length": 0.1, "hooks": ["SwappingHook"],
        "transitions": [{"to": "End", "exitTime": 1}]}, {"name": "End", "hooks": ["TraceHook"]}]}]})");
    // Reaches twice the length of Old, so the exit time is met and the exit hook swaps controllers
    // in the middle of the transition. The pending move to End must then be dropped, since its
    // state belongs to the replaced controller.
    app.frame(0.2);
    // The new controller is entered here, in the update after the swap.
    app.frame(0.2);
    EXPECT_EQ(a.stateName(), "Fresh");
    EXPECT_EQ(trace(), std::vector<std::string>{"m:Fresh.enter"}); // End never entered
    // Being static, the pointer would otherwise keep the controller alive after the test.
    next.reset();
}

// State hooks run after the routines and before lateFrame.
TEST_F(Animator, HooksRunBetweenRoutinesAndLateFrame) {
    struct Phases : engine::Component {
        void frame() override { trace().push_back("frame"); }
        void lateFrame() override { trace().push_back("lateFrame"); }
        // Waits before its first entry, then adds one line per frame, which marks the point in the
        // frame at which routines resume.
        engine::Routine body() {
            for (;;) {
                co_await engine::nextFrame();
                trace().push_back("routine");
            }
        }
    };
    // Without this the hook would leave no line for its update and the phase could not be seen.
    TraceHook::traceUpdates = true;
    auto& a = make("m", R"({"layers": [{"states": [{"name": "S", "loop": true, "hooks": ["TraceHook"]}]}]})");
    auto& p = a.object().add<Phases>();
    p.startRoutine(p.body());
    // A warm-up frame: it gets the enter hook out of the way, so the second frame shows only the
    // repeating order.
    app.frame();
    trace().clear();
    app.frame();
    EXPECT_EQ(trace(), (std::vector<std::string>{"frame", "routine", "m:S.update", "lateFrame"}));
}

TEST_F(Animator, AnimatorsAdvanceInCreationOrder) {
    TraceHook::traceUpdates = true;
    const char* json = R"({"layers": [{"states": [{"name": "S", "loop": true, "hooks": ["TraceHook"]}]}]})";
    make("first", json);
    make("second", json);
    app.frame();
    // Drops the enter lines, leaving one update per animator to compare.
    trace().clear();
    app.frame();
    EXPECT_EQ(trace(), (std::vector<std::string>{"first:S.update", "second:S.update"}));
}

TEST_F(Animator, AnInstantiatedCopyPlaysFromItsDefaults) {
    auto& a = make("m", kMachine);
    a.clock = AnimClock::Unscaled;
    a.setBoolParam("Open", true);
    app.frame();
    ASSERT_EQ(a.stateName(), "Opened");
    engine::Object& copy = world.instantiate(a.object());
    auto* b = copy.get<StateAnimator>();
    ASSERT_NE(b, nullptr);
    // The copy shares the controller and takes over the clock setting, but starts with default
    // parameters and the default state. This holds before any frame has run.
    EXPECT_EQ(b->controller, a.controller);
    EXPECT_EQ(b->clock, AnimClock::Unscaled);
    EXPECT_FALSE(b->getBoolParam("Open"));
    EXPECT_EQ(b->stateName(), "Idle");
}

TEST_F(Animator, WithoutAControllerNothingPlays) {
    auto& a = world.createObject("bare").add<StateAnimator>();
    app.frame();
    EXPECT_EQ(a.stateName(), "");
    EXPECT_TRUE(a.parameters().empty());
    LogCapture log;
    // Playing a state without a controller only logs a warning.
    a.playState("S");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no controller"));
}

TEST_F(Animator, DescribesItsPlainFields) {
    // The type description is filled by registration, so this has to come before the lookup.
    engine::registerComponent<StateAnimator>("StateAnimator");
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find("StateAnimator");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->field("clock"), nullptr);
    EXPECT_EQ(info->field("clock")->type->enumNames, (std::vector<std::string>{"Scaled", "Unscaled"}));
    EXPECT_NE(info->field("speed"), nullptr);
}

} // namespace

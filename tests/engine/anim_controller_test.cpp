/*
 * Checks how animation controllers are read from JSON and how overrides swap their clips. One
 * group reads a full controller and then feeds in broken or doubtful input, separating errors that
 * give no controller from warnings that still give one. The other group builds overrides both
 * directly and from JSON through a resolver. A LogCapture in the scope under test collects the
 * messages each case is expected to produce.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim_kit.hpp"

using engine::AnimController;
using engine::AnimParamType;
using engine::ConditionOp;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The shared fixture covers the forms the reader accepts: all four parameter types, a hook given
// as a bare name and one with settings, events written out of time order, and a nearly empty
// second layer. Several tests address its states by index: Idle is 0, Walk is 1 and Attack is 2.
const char* kHero = R"({
  "name": "Hero",
  "parameters": [
    {"name": "Walking", "type": "bool", "default": true},
    {"name": "Die", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0.5},
    {"name": "Hits", "type": "int", "default": 3}
  ],
  "layers": [
    {"name": "Base", "default": "Walk",
     "states": [
       {"name": "Idle", "clip": "idle", "length": 2, "loop": true},
       {"name": "Walk", "clip": "walk", "length": 0.8, "speed": 1.5, "loop": true,
        "hooks": ["TraceHook", {"type": "TraceHook", "settings": {"tag": "#2", "count": 3}}],
        "events": [{"time": 0.9, "method": "Hit", "arg": 2}, {"time": 0.1, "method": "Step"}],
        "transitions": [{"to": "Idle", "conditions": [{"param": "Walking", "op": "false"}], "exitTime": 0.5, "duration": 0.25}]},
       {"name": "Attack", "clip": "attack", "length": 0.4}
     ],
     "anyState": [{"to": "Attack", "conditions": [{"param": "Die", "op": "trigger"}, {"param": "Hits", "op": "greater", "value": 1}]}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "Empty"}]}
  ]
})";

TEST(AnimControllerData, ReadsEveryPartOfTheJsonForm) {
    auto c = AnimController::fromJson(kHero);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), "Hero");
    // ASSERT is used for sizes because the lines after it index into the vector; a wrong size must
    // stop the test before an out-of-range access.
    ASSERT_EQ(c->parameters().size(), 4u);
    EXPECT_EQ(c->parameters()[0].type, AnimParamType::Bool);
    EXPECT_TRUE(c->parameters()[0].defaultValue.b);
    EXPECT_EQ(c->parameters()[1].type, AnimParamType::Trigger);
    EXPECT_FLOAT_EQ(c->parameters()[2].defaultValue.f, 0.5f);
    EXPECT_EQ(c->parameters()[3].defaultValue.i, 3);

    ASSERT_EQ(c->layers().size(), 2u);
    const auto& base = c->layers()[0];
    // The default is stored as an index into the layer's states: "Walk" is the second, so 1.
    EXPECT_EQ(base.defaultState, 1);
    // "Base" gives no weight and gets 1, while "Upper" states 0 explicitly, so a written zero must
    // not be taken for a missing value.
    EXPECT_FLOAT_EQ(base.weight, 1);
    EXPECT_FLOAT_EQ(c->layers()[1].weight, 0);
    const auto& walk = base.states[1];
    EXPECT_EQ(walk.clip, "walk");
    EXPECT_FLOAT_EQ(walk.length, 0.8f);
    EXPECT_FLOAT_EQ(walk.speed, 1.5f);
    EXPECT_TRUE(walk.loop);
    ASSERT_EQ(walk.hooks.size(), 2u);
    EXPECT_EQ(walk.hooks[1].settings.size(), 2u);
    ASSERT_EQ(walk.events.size(), 2u); // sorted by time
    // "Step" at 0.1 is written after "Hit" at 0.9 in the fixture but has to come first once read.
    EXPECT_EQ(walk.events[0].method, "Step");
    // std::get throws if the variant holds another type, so this also checks that the argument was
    // kept as an int.
    EXPECT_EQ(std::get<int>(walk.events[1].arg), 2);
    ASSERT_EQ(walk.transitions.size(), 1u);
    // The target name "Idle" has been resolved to its state index, 0.
    EXPECT_EQ(walk.transitions[0].to, 0);
    EXPECT_TRUE(walk.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(walk.transitions[0].duration, 0.25f);
    EXPECT_EQ(walk.transitions[0].conditions[0].op, ConditionOp::IsFalse);
    ASSERT_EQ(base.anyState.size(), 1u);
    EXPECT_EQ(base.anyState[0].conditions.size(), 2u);
    // Defaults of a bare state.
    const auto& empty = c->layers()[1].states[0];
    // A state without a clip uses its own name as the clip name.
    EXPECT_EQ(empty.clip, "Empty");
    EXPECT_FLOAT_EQ(empty.length, 1);
    EXPECT_FALSE(empty.loop);
}

// Each input must give a null controller and exactly one error, so neither a silent failure nor a
// repeated report passes.
TEST(AnimControllerData, BrokenInputLogsAnErrorAndGivesNothing) {
    struct Case {
        const char* what;
        const char* json;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"name\": "},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"length of the wrong type", R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})"},
        {"unknown parameter type", R"({"parameters": [{"name": "p", "type": "vector"}]})"},
        {"state without a name", R"({"layers": [{"states": [{"clip": "a"}]}]})"},
        {"event without a method", R"({"layers": [{"states": [{"name": "A", "events": [{"time": 0.5}]}]}]})"},
        {"override without a resolver", R"({"base": "Hero", "clips": []})"},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the count of one covers that input alone.
        LogCapture log;
        EXPECT_EQ(AnimController::fromJson(c.json), nullptr) << c.what;
        EXPECT_EQ(log.count(LogLevel::Error), 1) << c.what;
    }
}

// A faulty transition must not cost the whole controller: loading succeeds, the transition is
// missing and the warning names the reason. Each case has a single flaw; the unknown target, for
// example, carries an exit time so that it cannot fail for lacking a condition.
TEST(AnimControllerData, DubiousTransitionsAreDroppedWithAWarning) {
    struct Case {
        const char* what;
        const char* transition;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"unknown target", R"({"to": "Nowhere", "exitTime": 1})", "no such state"},
        {"unknown parameter", R"({"to": "B", "conditions": [{"param": "ghost", "op": "true"}]})",
         "no parameter 'ghost'"},
        {"comparison on a bool", R"({"to": "B", "conditions": [{"param": "flag", "op": "greater", "value": 1}]})",
         "does not fit"},
        {"truth test on a float", R"({"to": "B", "conditions": [{"param": "amount", "op": "true"}]})", "does not fit"},
        {"neither exit time nor conditions", R"({"to": "B"})", "neither exit time nor conditions"},
    };
    for (const Case& c : cases) {
        // Every case is placed in the same frame, with a bool "flag", a float "amount" and states
        // A and B. The transition under test is the only one on A, so an empty list proves that it
        // was dropped.
        std::string json =
            std::string(R"({"parameters": [{"name": "flag", "type": "bool"}, {"name": "amount", "type": "float"}],
            "layers": [{"states": [{"name": "A", "transitions": [)") +
            c.transition + R"(]}, {"name": "B"}]}]})";
        LogCapture log;
        auto ctrl = AnimController::fromJson(json);
        ASSERT_TRUE(ctrl) << c.what;
        EXPECT_TRUE(ctrl->layers()[0].states[0].transitions.empty()) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning)) << c.what;
    }
}

TEST(AnimControllerData, AnUnknownDefaultStateFallsBackToTheFirst) {
    LogCapture log;
    auto c = AnimController::fromJson(R"({"layers": [{"default": "Z", "states": [{"name": "A"}, {"name": "B"}]}]})");
    ASSERT_TRUE(c);
    // Index 0 alone could also come from a default that was never looked up; the warning below
    // shows that "Z" was searched for and not found.
    EXPECT_EQ(c->layers()[0].defaultState, 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "default state 'Z'"));
}

// An override is a separate controller with the same states, in which matching clips and their
// lengths are replaced while events stay and the base keeps its own clips.
TEST(AnimControllerOverride, ReplacesClipsByOriginalNameWithTheirLengths) {
    auto base = AnimController::fromJson(kHero);
    ASSERT_TRUE(base);
    // "walk" → "idle" and "idle" → "run": each matched against the base, so walk does not become run.
    auto o = AnimController::makeOverride(base, {{"walk", "idle", 0.3f}, {"idle", "run", 3.f}}, "HeroRun");
    ASSERT_TRUE(o);
    EXPECT_NE(o.get(), base.get());
    EXPECT_EQ(o->base(), base);
    EXPECT_EQ(o->name(), "HeroRun");
    const auto& states = o->layers()[0].states;
    // Walk was "walk" in the base and becomes "idle". Applying the pairs one after another to the
    // changed clips would turn it into "run", so this line catches chained replacement.
    EXPECT_EQ(states[1].clip, "idle");
    EXPECT_FLOAT_EQ(states[1].length, 0.3f);
    EXPECT_EQ(states[0].clip, "run");
    EXPECT_FLOAT_EQ(states[0].length, 3.f);
    EXPECT_EQ(states[2].clip, "attack"); // untouched
    EXPECT_EQ(states[1].events.size(), 2u);
    EXPECT_EQ(base->layers()[0].states[1].clip, "walk"); // the base is not changed
}

// The JSON form names its base, and the resolver supplied by the caller turns that name into a
// controller. The test covers a name that resolves and one that does not.
TEST(AnimControllerOverride, ReadsTheJsonFormThroughTheResolver) {
    std::shared_ptr<const AnimController> base = AnimController::fromJson(kHero);
    std::vector<std::string> asked;
    auto resolve = [&](const std::string& name) -> std::shared_ptr<const AnimController> {
        // Recording the names lets the test check that the base was asked for exactly once and by
        // the name in the JSON.
        asked.push_back(name);
        return name == "Hero" ? base : nullptr;
    };
    auto o = AnimController::fromJson(
        R"({"name": "Bow", "base": "Hero", "clips": [{"original": "attack", "clip": "bowAttack", "length": 0.6}]})",
        resolve);
    ASSERT_TRUE(o);
    EXPECT_EQ(asked, std::vector<std::string>{"Hero"});
    EXPECT_EQ(o->layers()[0].states[2].clip, "bowAttack");
    EXPECT_FLOAT_EQ(o->layers()[0].states[2].length, 0.6f);

    // Capture starts after the successful load, so only messages of the failing one are searched.
    LogCapture log;
    EXPECT_EQ(AnimController::fromJson(R"({"base": "Missing", "clips": []})", resolve), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "'Missing' not found"));
}

// A replacement that matches no clip is only a warning; the override is still made.
TEST(AnimControllerOverride, AClipNoStatePlaysIsReported) {
    auto base = AnimController::fromJson(kHero);
    LogCapture log;
    auto o = AnimController::makeOverride(base, {{"swim", "swimFast", 1}});
    ASSERT_TRUE(o);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no state plays clip 'swim'"));
}

} // namespace

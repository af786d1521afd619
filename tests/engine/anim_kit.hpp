/*
 * Supplies the parts that let animation tests compare behaviour as plain strings. Receivers and
 * hooks append to one shared trace in the order they are called, and tests read it directly or
 * through countOf. registerKit makes both types known by name and resets the shared state, so it
 * belongs before the steps whose trace is examined.
 */
#pragma once
// Shared pieces of the animation tests: a receiver of clip events, a hook that writes into a trace, and
// an object carrying both with an animator.
#include <string>
#include <vector>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/anim/state_hook.hpp"
#include "engine/engine.hpp"

namespace animtest {

inline std::vector<std::string>& trace() {
    // A static local in an inline function is one object for the whole program, so entries outlive
    // a single test until they are cleared.
    static std::vector<std::string> t;
    return t;
}

inline int countOf(const std::string& entry) {
    int n = 0;
    // Only whole entries match: "r.Step" does not count "r.Step2" or "hero.Step".
    for (const auto& e : trace())
        if (e == entry) ++n;
    return n;
}

// Receives clip events by name.
class EventReceiver : public engine::Component {
public:
    // Prefixes each entry, so two receivers with different labels can be told apart in the trace.
    std::string label = "r";
    void Step() { trace().push_back(label + ".Step"); }
    void Hit(int n) { trace().push_back(label + ".Hit(" + std::to_string(n) + ")"); }
    void Say(const std::string& s) { trace().push_back(label + ".Say(" + s + ")"); }

    // The names registered here are the ones by which the methods can be called, so they have to
    // equal the "method" values in a test's JSON.
    static void describe(engine::TypeBuilder<EventReceiver>& t) {
        t.method("Step", &EventReceiver::Step);
        t.method("Hit", &EventReceiver::Hit);
        t.method("Say", &EventReceiver::Say);
    }
};

// Writes "<state>.enter", "<state>.update@<t>" (when asked) and "<state>.exit".
class TraceHook : public engine::StateHook {
public:
    // Shared by all hooks and off by default, since updates would otherwise fill the trace.
    static inline bool traceUpdates = false;
    std::string tag;
    void configure(const engine::HookSettings& s) override { tag = s.getString("tag"); }
    void enter(engine::StateContext& ctx) override { note(ctx, "enter"); }
    void update(engine::StateContext& ctx, float t) override {
        // Recorded even when updates are not traced; -1 means that no update has come yet.
        lastTime = t;
        if (traceUpdates) note(ctx, "update");
    }
    void exit(engine::StateContext& ctx) override { note(ctx, "exit"); }
    float lastTime = -1;

private:
    void note(engine::StateContext& ctx, const char* what) {
        // Object "Hero" in state "Walk" with tag "#2" gives "Hero:Walk#2.enter"; without a tag it
        // is "Hero:Walk.enter".
        trace().push_back(ctx.object.name() + ":" + ctx.state.name + tag + "." + what);
    }
};

inline void registerKit() {
    engine::registerComponent<EventReceiver>("EventReceiver");
    engine::registerStateHook<TraceHook>("TraceHook");
    trace().clear();
    TraceHook::traceUpdates = false;
}

// Throws when the JSON does not load, so the test fails at once and callers can use the pointer
// without checking it.
inline std::shared_ptr<engine::AnimController> controller(const std::string& json) {
    auto c = engine::AnimController::fromJson(json);
    if (!c) throw std::runtime_error("test controller did not load");
    return c;
}

} // namespace animtest

/*
 * Writes life-cycle hooks and callable methods as "label.hook" strings to one list shared by the
 * whole process, so that a test can compare the order across several components. Entries pile up
 * in the order of the calls, and nothing here empties the list, so a test that needs a fresh start
 * has to clear trace() itself.
 */
#pragma once
// A component that writes every hook it receives into a shared trace, for the life-cycle tests.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace enginetest {

inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

class Traced : public engine::Component {
public:
    std::string label = "c";
    int field = 0;
    // Stays -1 until begin() copies field, which shows whether a value was set before begin() ran.
    int seenInBegin = -1;
    int frames = 0;
    bool throwInFrame = false;

    void wake() override { note("wake"); }
    void onEnable() override { note("onEnable"); }
    void begin() override {
        seenInBegin = field;
        note("begin");
    }
    void physicsStep() override { note("physicsStep"); }
    void frame() override {
        ++frames;
        note("frame");
        // Thrown after the count and the note, so a failing frame still shows in both.
        if (throwInFrame) throw std::runtime_error("boom");
    }
    void lateFrame() override { note("lateFrame"); }
    void onDisable() override { note("onDisable"); }
    void destroyed() override { note("destroyed"); }
    void Ping() { note("Ping"); }
    void CreateExplosion() { note("CreateExplosion@" + std::to_string(world().clock().gameTime())); }

    static void describe(engine::TypeBuilder<Traced>& t) {
        t.field("field", &Traced::field);
        t.method("Ping", &Traced::Ping);
        t.method("CreateExplosion", &Traced::CreateExplosion);
    }

    void note(const std::string& what) { trace().push_back(label + "." + what); }
};

inline void registerTraced() {
    engine::registerComponent<Traced>("Traced");
}

// Derived classes take over the base's callable members.
template <class T> void registerDerived(const char* name) {
    struct Describe {};
    engine::TypeInfo& info = engine::registerComponent<T>(name);
    // A Ping already present means the members were taken over earlier, so registering again adds
    // nothing.
    if (!info.method("Ping")) {
        engine::TypeBuilder<T> b(info);
        b.template inherit<Traced>();
    }
}

// Only the entries of one label, without the label.
inline std::vector<std::string> traceOf(const std::string& label) {
    std::vector<std::string> out;
    // The dot belongs to the match: label "c" takes "c.wake" but not "cc.wake".
    for (const auto& e : trace())
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

} // namespace enginetest

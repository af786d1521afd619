#pragma once
// Shared pieces of the input tests: an application with its input, a set built in code, and a component
// that records the phases it hears.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_set.hpp"

namespace enginetest {

class PhaseRecorder : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<engine::Vec2> values;

    void onPhase(const engine::ActionEvent& e) {
        calls.push_back(engine::phaseName(e.phase));
        values.push_back(e.value);
    }
    void other(const engine::ActionEvent& e) { calls.push_back(std::string("other ") + engine::phaseName(e.phase)); }

    void listen(engine::InputAction& a) {
        for (auto p : {engine::ActionPhase::Started, engine::ActionPhase::Performed, engine::ActionPhase::Canceled})
            a.subscribe(p, *this, &PhaseRecorder::onPhase);
    }
    std::vector<std::string> take() {
        auto out = calls;
        calls.clear();
        values.clear();
        return out;
    }
};

class InputTest : public testing::Test {
protected:
    engine::Application app;
    engine::Input& input = app.module<engine::Input>();
    engine::ScriptedInput& script = input.script();

    // The frame the next app.frame() runs.
    uint64_t next() { return app.clock().frameCount() + 1; }
    PhaseRecorder& recorder() { return app.world().createObject("listener").add<PhaseRecorder>(); }
};

using Phases = std::vector<std::string>;

} // namespace enginetest

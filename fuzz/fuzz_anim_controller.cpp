// An animation controller file from outside: any bytes give a controller whose every index (default
// state, transition target, condition parameter) points inside it, or nullptr; nothing is thrown. An
// override set resolves its base to a fixed controller.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/anim_controller.hpp"
#include "fuzz/fuzz_kit.hpp"

namespace {

using fuzzkit::check;

// Parsed on the first call and kept for the whole process, so every override set in a run resolves
// to the same object.
std::shared_ptr<const engine::AnimController> base() {
    static const std::shared_ptr<const engine::AnimController> b = engine::AnimController::fromJson(R"({
        "name": "Base", "parameters": [{"name": "Speed", "type": "float"}],
        "layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle", "clip": "idle", "transitions": [{"to": "Run", "conditions": [
                {"param": "Speed", "op": "greater", "threshold": 0.1}]}]},
            {"name": "Run", "clip": "run"}]}]})");
    return b;
}

void checkTransitions(const engine::AnimController& c, const engine::AnimLayer& layer,
                      const std::vector<engine::AnimTransition>& list) {
    const int states = static_cast<int>(layer.states.size());
    const int params = static_cast<int>(c.parameters().size());
    for (const engine::AnimTransition& t : list) {
        // With two states only 0 and 1 pass, and in a layer without states any transition at all
        // fails the check.
        check(t.to >= 0 && t.to < states);
        for (const engine::AnimCondition& cond : t.conditions)
            check(cond.parameter >= 0 && cond.parameter < params);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    // Parses the fixed controller up front, so a mistake in its text stops the run here instead of
    // looking like the fault of an input.
    check(base() != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<engine::AnimController> c;
    try {
        // Only the name "Base" resolves; any other gives the loader a null base to cope with.
        c = engine::AnimController::fromJson(fuzzkit::text(data, size),
                                             [](const std::string& name) { return name == "Base" ? base() : nullptr; });
    } catch (...) {
        check(false); // refusals are a nullptr, never an exception
    }
    if (!c) return 0;
    for (const engine::AnimLayer& layer : c->layers()) {
        const int states = static_cast<int>(layer.states.size());
        // An empty layer has to say -1; otherwise the default must be a real state, so with three
        // states 0 to 2 pass.
        check(states == 0 ? layer.defaultState == -1 : layer.defaultState >= 0 && layer.defaultState < states);
        checkTransitions(*c, layer, layer.anyState);
        for (const engine::AnimState& s : layer.states)
            checkTransitions(*c, layer, s.transitions);
    }
    // Asks only that the name is found, not that it is found at its own position, so two
    // parameters sharing a name do not fail.
    for (const engine::AnimParameter& p : c->parameters())
        check(c->parameterIndex(p.name) >= 0);
    return 0;
}

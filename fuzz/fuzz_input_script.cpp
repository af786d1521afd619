// An input script from outside (the program's --input): any bytes give the events or none with an error
// naming the line; events have frames from 1 and finite values, and queue in frame order.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/scripted_input.hpp"
#include "fuzz/fuzz_kit.hpp"

using fuzzkit::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzkit::text(data, size);
    std::string error;
    auto events = engine::ScriptedInput::parse(text, "fuzz.input", error);
    if (!events) {
        check(error.rfind("fuzz.input line ", 0) == 0);
        return 0;
    }
    for (const engine::ScriptEvent& e : *events) {
        check(e.frame >= 1);
        check(std::isfinite(e.value) && std::isfinite(e.vec.x) && std::isfinite(e.vec.y));
    }
    engine::ScriptedInput script;
    check(script.loadText(text, "fuzz.input"));
    check(script.pending() == events->size());
    return 0;
}

// A mixer file from outside: any bytes give a mixer whose groups' parents are all known, or nullptr;
// nothing is thrown, and every group's gain can be taken.
#include <cstddef>
#include <cstdint>

#include "engine/audio/mixer.hpp"
#include "fuzz/fuzz_kit.hpp"

using fuzzkit::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<engine::Mixer> m;
    try {
        m = engine::Mixer::fromJson(fuzzkit::text(data, size));
    } catch (...) {
        check(false);
    }
    if (!m) return 0;
    for (const engine::Mixer::Group& g : m->groups()) {
        check(g.parent.empty() || m->hasGroup(g.parent));
        (void)m->groupGain(g.name);
    }
    for (const std::string& p : m->parameterNames())
        check(m->parameter(p).has_value());
    return 0;
}

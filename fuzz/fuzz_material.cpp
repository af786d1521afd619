// A material file from outside, through its registered loader: a material or none, never a crash; its
// values read back by name and copy.
#include "fuzz/fuzz_resource.hpp"

#include "engine/render/material.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::Material>(data, size, [](const engine::Material& m) {
        for (const auto& [key, value] : m.floats())
            fuzzkit::check(m.hasValue(key));
        for (const auto& [key, value] : m.colors())
            fuzzkit::check(m.hasValue(key));
        (void)m.copy();
    });
    return 0;
}

// A physics material file from outside, through its registered loader: a material with finite friction
// and bounce, or none; never a crash.
#include <cmath>

#include "fuzz/fuzz_resource.hpp"

#include "engine/physics/physics_material.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::PhysicsMaterial>(data, size, [](const engine::PhysicsMaterial& m) {
        fuzzkit::check(std::isfinite(m.friction()) && std::isfinite(m.bounce()));
    });
    return 0;
}

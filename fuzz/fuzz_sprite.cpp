// A sprite file from outside, through its registered loader: a sprite or none, never a crash.
#include "fuzz/fuzz_resource.hpp"

#include "engine/render/sprite.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::Sprite>(data, size, [](const engine::Sprite& s) {
        (void)s.size();
        (void)s.pivot();
    });
    return 0;
}

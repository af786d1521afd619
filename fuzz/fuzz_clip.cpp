// A sound clip file from outside, through its registered loader: a clip or none, never a crash.
#include "fuzz/fuzz_resource.hpp"

#include "engine/audio/clip.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::Clip>(data, size, [](const engine::Clip& c) { (void)c.name.size(); });
    return 0;
}

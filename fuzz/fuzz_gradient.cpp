// A gradient file from outside, through its registered loader: a gradient with keys in time order or
// none, never a crash; it evaluates anywhere.
#include <limits>

#include "fuzz/fuzz_resource.hpp"

#include "engine/data/gradient.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::Gradient>(data, size, [](const engine::Gradient& g) {
        const auto& colors = g.colorKeys();
        for (size_t i = 1; i < colors.size(); ++i)
            fuzzkit::check(!(colors[i].time < colors[i - 1].time));
        const auto& alphas = g.alphaKeys();
        for (size_t i = 1; i < alphas.size(); ++i)
            fuzzkit::check(!(alphas[i].time < alphas[i - 1].time));
        for (float t : {-1e9f, 0.0f, 0.3f, 0.5f, 1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()})
            (void)g.evaluate(t);
    });
    return 0;
}

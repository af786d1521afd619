// A curve file from outside, through its registered loader: a curve with keys in time order or none,
// never a crash; it evaluates anywhere, inside and outside its keys.
#include <limits>

#include "fuzz/fuzz_resource.hpp"

#include "engine/data/curve.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::Curve>(data, size, [](const engine::Curve& c) {
        const auto& keys = c.keys();
        for (size_t i = 1; i < keys.size(); ++i)
            fuzzkit::check(!(keys[i].time < keys[i - 1].time));
        for (float t : {-1e9f, -1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 1e9f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()})
            (void)c.evaluate(t);
        for (const engine::CurveKey& k : keys)
            (void)c.evaluate(k.time);
        (void)c.duration();
    });
    return 0;
}

// A settings asset from outside, through its registered loader: an asset or none, never a crash; every
// member reads through every typed getter (a mismatch gives the default).
#include "fuzz/fuzz_resource.hpp"

#include "engine/data/data_asset.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzkit::loadResource<engine::DataAsset>(data, size, [](const engine::DataAsset& a) {
        int n = 0;
        for (const auto& item : a.json().items()) {
            if (++n > 64) break; // each getter warns on a mismatch; a few dozen members show every kind
            const std::string& key = item.key();
            fuzzkit::check(a.has(key));
            (void)a.getBool(key);
            (void)a.getInt(key);
            (void)a.getFloat(key);
            (void)a.getString(key);
            (void)a.getVec2(key);
            (void)a.getVec3(key);
            (void)a.getColor(key);
            (void)a.getLayerMask(key);
            (void)a.getStrings(key);
        }
    });
    return 0;
}

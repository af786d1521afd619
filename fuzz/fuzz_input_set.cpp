// An input-action set from outside: any bytes give a set or throw LoadError. A set writes itself back as
// JSON that reads again to the same set, clones, and takes its own overrides.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/input/input_set.hpp"
#include "fuzz/fuzz_kit.hpp"

using fuzzkit::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzkit::text(data, size);
    std::unique_ptr<engine::InputSet> set;
    try {
        set = engine::InputSet::fromJson(text, "fuzz.json");
    } catch (const engine::LoadError&) {
        return 0;
    }
    check(set != nullptr);
    const std::string json = set->toJson();
    std::unique_ptr<engine::InputSet> again;
    try {
        again = engine::InputSet::fromJson(json, "written");
    } catch (const engine::LoadError&) {
        check(false); // what a set writes must read back
    }
    check(again->toJson() == json);
    check(set->clone()->toJson() == json);
    // Overrides as data: the same bytes tried as an override list, then the set's own list round trip.
    (void)set->loadOverridesJson(text);
    const std::string overrides = set->saveOverridesJson();
    check(again->loadOverridesJson(overrides));
    check(again->saveOverridesJson() == overrides);
    return 0;
}

// A clip table from outside: any bytes give a table of named clips with non-negative lengths, each found
// by its name, or nullptr; nothing is thrown.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/clip_table.hpp"
#include "fuzz/fuzz_kit.hpp"

using fuzzkit::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<engine::ClipTable> t;
    try {
        t = engine::ClipTable::fromJson(fuzzkit::text(data, size));
    } catch (...) {
        check(false);
    }
    if (!t) return 0;
    for (const auto& clip : t->clips()) {
        check(!clip->name.empty() && clip->length >= 0);
        check(t->find(clip->name) == clip);
    }
    return 0;
}

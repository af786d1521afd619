// A project file from outside: any bytes give a project table or throw LoadError; a table has a
// symmetric collision matrix and a physics step the clock can run.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/errors.hpp"
#include "engine/core/project.hpp"
#include "engine/data/project_file.hpp"
#include "fuzz/fuzz_kit.hpp"

using fuzzkit::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::Project p = engine::ProjectFile::parse(fuzzkit::text(data, size), "project.json");
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                check(p.collide(a, b) == p.collide(b, a));
        check(std::isfinite(p.fixedStep) && p.fixedStep >= 1e-4);
        check(std::isfinite(p.gravityY));
        (void)p.sortingLayerIndex("Default");
    } catch (const engine::LoadError&) {
    }
    return 0;
}

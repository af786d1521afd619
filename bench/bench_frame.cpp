// The engine's frame overhead: one frame over 10,000 components with frame hooks, and finds by type.
// Also counts heap allocations in a steady-state frame, which should be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/engine.hpp"

namespace {
std::atomic<long> allocations{0};
} // namespace

// Replaces the global allocator for the whole program, so engine allocations count too; the
// default array form also ends up here.
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhausted memory, so a zero-size request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may pick this sized form; it too must hand malloc's memory back to free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void frame() override { angle += static_cast<float>(world().clock().frameDt()) * 90.0f; }
};
struct Rare : engine::Component {};

void BM_FrameOver10kComponents(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 10000; ++i)
        app.world().createObject("o").add<Spinner>();
    // Whatever these first three frames allocate stays out of the count, which starts below.
    app.frames(3);
    long before = allocations.load();
    int frames = 0;
    for (auto _ : state) {
        app.frame();
        ++frames;
    }
    // The cast keeps fractions: 5 allocations over 10 frames give 0.5, not 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
}
BENCHMARK(BM_FrameOver10kComponents)->Unit(benchmark::kMicrosecond);

void BM_FindFirstByType(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < 10000; ++i)
        app.world().createObject("o").add<Spinner>();
    // The only match is created last, after 10,000 objects without one.
    app.world().createObject("rare").add<Rare>();
    for (auto _ : state)
        benchmark::DoNotOptimize(app.world().findFirst<Rare>());
}
BENCHMARK(BM_FindFirstByType);

} // namespace

BENCHMARK_MAIN();

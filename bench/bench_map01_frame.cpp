// A frame of the shipped "Map01", played by the program's own session code from the shipped data: the hero
// standing, and the hero walking back and forth between the start and the first gap (scripted input).
// Every heap allocation is counted at the C allocator (malloc, calloc, realloc, the aligned forms), so
// allocations of the standard library and of Box2D count as well as operator new. The target is none per
// steady frame. Set PLATFORMER_ALLOC_TRACE=1 to print a stack for each allocation of the measured frames
// (symbolise the addresses with addr2line -f -C -e <binary>).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long> allocationCount{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;

void counted() {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    // backtrace() may allocate on its first call; it was primed before tracing began.
    inTrace = true;
    void* frames[24];
    int n = backtrace(frames, 24);
    static const char line[] = "--- allocation\n";
    (void)!write(2, line, sizeof line - 1);
    backtrace_symbols_fd(frames, n, 2);
    inTrace = false;
}

} // namespace

extern "C" {
void* malloc(size_t n) {
    counted();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    counted();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    counted();
    return __libc_realloc(p, n);
}
void free(void* p) {
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n) {
    counted();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
    counted();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    counted();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace {

std::filesystem::path dataDir() {
#ifdef PLATFORMER_DATA_DIR
    return PLATFORMER_DATA_DIR;
#else
    return "data";
#endif
}

// Frames run before measuring: the map's start-up (first begins, the hero's body appearing, the first
// contacts, the camera settling) is not a steady frame.
constexpr int warmUpFrames = 240;
// The hero walks right for this many frames, then left as long, and so on, staying between the start and
// the first gap.
constexpr int walkLeg = 60;

class Map01 {
public:
    explicit Map01(bool walking) {
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("platformer-bench-" + std::to_string(static_cast<long long>(getpid())));
        std::filesystem::create_directories(saveDir_);
        app::SessionSettings s;
        s.dataDir = dataDir();
        s.saveDir = saveDir_;
        s.scene = "Map01";
        session_ = std::make_unique<app::PlaySession>(s, [](const app::TraceLine&) {});
        std::string error;
        if (!session_->start(error)) {
            std::fprintf(stderr, "bench_map01_frame: %s\n", error.c_str());
            std::exit(1);
        }
        if (walking) {
            engine::ScriptedInput& script = session_->app().module<engine::Input>().script();
            // Enough legs for every frame a run may ask for.
            const uint64_t first = warmUpFrames / 2;
            for (uint64_t leg = 0; leg < 4000; ++leg) {
                const uint64_t at = first + leg * walkLeg;
                const char* key = leg % 2 == 0 ? "d" : "a";
                script.press(at, key);
                script.release(at + walkLeg - 1, key);
            }
        }
        for (int i = 0; i < warmUpFrames; ++i)
            session_->frame();
    }
    ~Map01() {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
    void frame() { session_->frame(); }

private:
    std::filesystem::path saveDir_;
    std::unique_ptr<app::PlaySession> session_;
};

void measure(benchmark::State& state, bool walking) {
    Map01 map(walking);
    const bool trace = std::getenv("PLATFORMER_ALLOC_TRACE") != nullptr;
    if (trace) {
        void* prime[2];
        backtrace(prime, 2);
    }
    long frames = 0, framesWithAllocations = 0, worst = 0;
    const long before = allocationCount.load();
    tracing = trace;
    for (auto _ : state) {
        const long start = allocationCount.load(std::memory_order_relaxed);
        map.frame();
        const long n = allocationCount.load(std::memory_order_relaxed) - start;
        ++frames;
        if (n > 0) ++framesWithAllocations;
        if (n > worst) worst = n;
    }
    tracing = false;
    const long total = allocationCount.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(frames);
    state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations);
    state.counters["worst_frame_allocs"] = static_cast<double>(worst);
}

void BM_Map01IdleFrame(benchmark::State& state) {
    measure(state, false);
}
void BM_Map01WalkingFrame(benchmark::State& state) {
    measure(state, true);
}
// A fixed number of frames, so that each run plays the same stretch of the map.
BENCHMARK(BM_Map01IdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_Map01WalkingFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();

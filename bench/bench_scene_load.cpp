// Scene loading: the first load and the reload of a 5,000-object scene (a level of ground tiles with
// colliders and sprites), and a 50,000-object scene whose objects are siblings of one name. Each reports
// the load time per object; loading must stay linear in the number of objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/data/scene_blueprint.hpp"
#include "engine/engine.hpp"

namespace fs = std::filesystem;

namespace {

// 50 blocks of 100 objects: a block root and 99 tiles apart from each other, each tile with a collider
// (every tenth a trigger) and a sprite.
std::string level5k() {
    std::string s = "{\"objects\": [\n";
    for (int b = 0; b < 50; ++b) {
        s += b ? ",\n" : "";
        s +=
            "{\"name\": \"Block\", \"transform\": {\"position\": [" + std::to_string(b * 40) + ", 0]}, \"children\": [";
        for (int t = 0; t < 99; ++t) {
            s += t ? ",\n" : "\n";
            s += "{\"name\": \"Tile\", \"layer\": \"Ground\", \"transform\": {\"position\": [" +
                 std::to_string(2 * (t % 10)) + ", " + std::to_string(2 * (t / 10)) +
                 "]}, \"components\": [{\"type\": \"BoxCollider\", \"fields\": {\"size\": [1, 1]" +
                 (t % 10 == 0 ? ", \"isTrigger\": true" : "") +
                 "}}, {\"type\": \"SpriteView\", \"fields\": {\"flipX\": " + (t % 2 ? "true" : "false") + "}}]}";
        }
        s += "]}";
    }
    return s + "\n]}\n";
}

// One root holding 50,000 children all called "Tile", each with a sprite.
std::string siblings50k() {
    std::string s = "{\"objects\": [{\"name\": \"Level\", \"children\": [\n";
    for (int i = 0; i < 50000; ++i) {
        s += i ? ",\n" : "";
        s += "{\"name\": \"Tile\", \"transform\": {\"position\": [" + std::to_string(i % 100) + ", " +
             std::to_string(i / 100) + "]}, \"components\": [{\"type\": \"SpriteView\"}]}";
    }
    return s + "\n]}]}\n";
}

// A data root of its own, made once per process.
const fs::path& dataRoot() {
    static const fs::path root = [] {
        fs::path r = fs::temp_directory_path() / ("platformer_bench_scene_load_" + std::to_string(::getpid()));
        fs::remove_all(r);
        fs::create_directories(r / "scenes");
        std::ofstream(r / "scenes" / "Empty.json") << "{\"objects\": [{\"name\": \"Nothing\"}]}\n";
        std::ofstream(r / "scenes" / "Level5k.json") << level5k();
        std::ofstream(r / "scenes" / "Siblings50k.json") << siblings50k();
        return r;
    }();
    return root;
}

struct RemoveRoot {
    ~RemoveRoot() {
        std::error_code ec;
        fs::remove_all(dataRoot(), ec);
    }
} removeRoot;

engine::AppSettings settings() {
    engine::AppSettings s;
    s.dataRoot = dataRoot();
    return s;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void reportPerObject(benchmark::State& state, const engine::World& world, double totalMs, long loads) {
    double objects = static_cast<double>(world.objectCount());
    state.counters["objects"] = objects;
    state.counters["ms_per_load"] = totalMs / static_cast<double>(loads);
    state.counters["us_per_object"] = totalMs * 1000.0 / static_cast<double>(loads) / objects;
}

// The first load of the file in this process: read, checked and built. Runs once, before any other load.
void BM_Level5kFirstLoad(benchmark::State& state) {
    engine::Application app(settings());
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        app.world().loadNow("Level5k");
        total += msSince(t0);
        ++loads;
    }
    reportPerObject(state, app.world(), total, loads);
}
BENCHMARK(BM_Level5kFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// Loading it again from a small scene: the file is already known.
void BM_Level5kLoad(benchmark::State& state) {
    engine::Application app(settings());
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.world().loadNow("Empty");
        app.frames(3);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        app.world().loadNow("Level5k");
        total += msSince(t0);
        ++loads;
    }
    reportPerObject(state, app.world(), total, loads);
}
BENCHMARK(BM_Level5kLoad)->Unit(benchmark::kMillisecond);

// Reloading the running scene: the new copy is built and the old one torn down.
void BM_Level5kReload(benchmark::State& state) {
    engine::Application app(settings());
    app.world().loadNow("Level5k");
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        // A scene runs for a while before it is reloaded.
        state.PauseTiming();
        app.frames(3);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        app.world().loadNow("Level5k");
        total += msSince(t0);
        ++loads;
    }
    reportPerObject(state, app.world(), total, loads);
}
BENCHMARK(BM_Level5kReload)->Unit(benchmark::kMillisecond);

// Reading and checking the file alone (the part of a first load that a reload no longer pays).
void BM_Level5kCompile(benchmark::State& state) {
    engine::Application app(settings());
    const std::string text = level5k();
    double total = 0;
    long loads = 0;
    size_t objects = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto bp = engine::SceneBlueprint::compileText(text, engine::SceneBlueprint::Kind::Scene, "scenes/Level5k.json",
                                                      dataRoot());
        total += msSince(t0);
        ++loads;
        objects = bp.objectCount();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["ms_per_load"] = total / static_cast<double>(loads);
    state.counters["us_per_object"] = total * 1000.0 / static_cast<double>(loads) / static_cast<double>(objects);
}
BENCHMARK(BM_Level5kCompile)->Unit(benchmark::kMillisecond);

void BM_Siblings50kFirstLoad(benchmark::State& state) {
    engine::Application app(settings());
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        app.world().loadNow("Siblings50k");
        total += msSince(t0);
        ++loads;
    }
    reportPerObject(state, app.world(), total, loads);
}
BENCHMARK(BM_Siblings50kFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Siblings50kReload(benchmark::State& state) {
    engine::Application app(settings());
    app.world().loadNow("Siblings50k");
    double total = 0;
    long loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.frames(3);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        app.world().loadNow("Siblings50k");
        total += msSince(t0);
        ++loads;
    }
    reportPerObject(state, app.world(), total, loads);
}
BENCHMARK(BM_Siblings50kReload)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

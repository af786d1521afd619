// A soak: the game's chain played again and again in one process for an hour of frames (216,000 at 60 a
// second), each loop a new program run (a new play session, the game-wide state at its defaults) on the
// same save folder. After each loop it records the live objects and routines, the pools' sizes, the heap
// in use at the C allocator and the resident set, and it decodes every save written along the way. The
// counters say whether the figures stay flat: the last loop against the second (the first loop fills
// the caches and the save folder).
//
// PLATFORMER_SOAK_FRAMES=<n> plays n frames instead of the hour (whole loops: the last one finishes).
// PLATFORMER_SOAK_QUIET=1 leaves out the table of loops.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The whole chain in one script of data/demo/, played from "Boot" by every loop once it exists. It starts
// with nothing stored (it plays the tutorial and takes the hub's fresh-start door), so each of its loops
// starts on the save folder emptied; every save written along the way is still read back.
constexpr const char* kChainScript = "chain.input";

// A chain: its script (the text of an input script beside the demo's), where it starts, and the scene a
// loop ends in once the script is spent and that scene has settled (any scene when empty).
struct Chain {
    std::string script;
    std::string firstScene;
    std::string endScene;
    bool tutorialDone = false;
    bool nothingStored = false; // each loop starts on an empty save folder
};

// Until the chain script exists, the loops play what the demo has: the first a new game from the main
// menu through the hub into Map01 and on to Map02 (which autosaves); every later one starts the program
// again, continues the saved Map02 from the hub and plays the weapons segment there.
const Chain kNewGame{"include boot_new_game.input\nscene Map01\ninclude map01.input\n", "Boot", "Map02", true};
const Chain kContinue{"include boot_continue.input\nscene Map02\ninclude map02_weapons.input\n", "Boot", "Map02", true};

constexpr uint64_t kHour = 216'000;
// Frames the end scene runs, with the script spent, before a loop's figures are taken.
constexpr uint64_t kSettleFrames = 300;
// A loop that has not ended by then is stuck (a script that no longer reaches its end scene).
constexpr uint64_t kMaxLoopFrames = 60 * 60 * 30;

std::filesystem::path demoDir() {
    return std::filesystem::path(PLATFORMER_DATA_DIR) / "demo";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Heap bytes in use at the C allocator (small blocks and mapped ones) and the resident set.
size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
size_t residentSet() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

struct LoopFigures {
    uint64_t frames = 0;
    bool ended = false; // reached its end scene and settled
    std::string scenes;
    size_t objects = 0;
    size_t routines = 0;
    int poolsMade = 0;    // objects the pools made
    size_t pooled = 0;    // of those, waiting in a pool
    size_t heapLive = 0;  // at the loop's end, the session still running
    size_t heapAfter = 0; // after the session ended
    size_t rss = 0;
    int savesWritten = 0;
    int savesDecoded = 0;
    int slotFilesBad = 0; // slot files in the folder that do not decode at the loop's end
    int problems = 0;     // error and warning lines
    std::string firstProblem;
};

class Soak {
public:
    Soak() {
        folder_ = std::filesystem::temp_directory_path() / ("platformer-soak-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(saves());
        // The scripts play from a copy of the demo's folder, where the chains' own scripts can stand.
        scripts_ = folder_ / "scripts";
        std::filesystem::create_directories(scripts_);
        for (const auto& entry : std::filesystem::directory_iterator(demoDir()))
            if (entry.path().extension() == ".input")
                std::filesystem::copy_file(entry.path(), scripts_ / entry.path().filename());
        if (std::filesystem::exists(demoDir() / kChainScript)) {
            first_ = later_ = Chain{readFile(demoDir() / kChainScript), "Boot", "MainMenu", false, true};
        } else {
            first_ = kNewGame;
            later_ = kContinue;
        }
        std::ofstream(scripts_ / "soak_first.input") << first_.script;
        std::ofstream(scripts_ / "soak_later.input") << later_.script;
        if (first_.tutorialDone)
            std::ofstream(saves() / "prefs.json") << R"({"tutorialIsDone": {"type": "int", "value": 1}})"
                                                  << "\n";
    }
    ~Soak() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    LoopFigures loop(bool firstLoop) {
        const Chain& chain = firstLoop ? first_ : later_;
        LoopFigures f;
        G::resetToDefaults();
        if (chain.nothingStored) {
            std::filesystem::remove_all(saves());
            std::filesystem::create_directories(saves());
        }
        std::vector<app::TraceLine> fresh;
        {
            app::SessionSettings s;
            s.dataDir = PLATFORMER_DATA_DIR;
            s.saveDir = saves();
            s.scene = chain.firstScene;
            s.input = scripts_ / (firstLoop ? "soak_first.input" : "soak_later.input");
            app::PlaySession play(s, [&fresh](const app::TraceLine& line) { fresh.push_back(line); });
            std::string error;
            if (!play.start(error)) {
                f.problems = 1;
                f.firstProblem = error;
                return f;
            }
            std::optional<uint64_t> spentAt;
            std::optional<uint64_t> endSceneAt;
            engine::ScriptedInput& script = play.app().module<engine::Input>().script();
            while (f.frames < kMaxLoopFrames) {
                play.frame();
                ++f.frames;
                for (const app::TraceLine& line : fresh)
                    note(f, line, chain, endSceneAt);
                fresh.clear();
                if (!spentAt && script.pending() == 0) spentAt = f.frames;
                if (spentAt && endSceneAt && f.frames >= std::max(*spentAt, *endSceneAt) + kSettleFrames) {
                    f.ended = true;
                    break;
                }
            }
            engine::World& w = play.world();
            f.objects = w.objectCount();
            f.routines = w.routineCount();
            for (game::ProjectilePools* pools : w.findAll<game::ProjectilePools>(true)) {
                auto add = [&f](const auto& pool) {
                    if (!pool) return;
                    f.poolsMade += pool->currentCount();
                    f.pooled += pool->pooled();
                };
                add(pools->shurikenPool);
                add(pools->miniRocksPool);
                add(pools->lavaBallPool);
                add(pools->newPlatMovePool);
                add(pools->platformLavaFallPool);
            }
            f.heapLive = heapInUse();
            f.rss = residentSet();
        }
        f.heapAfter = heapInUse();
        for (int n = 1; n <= game::SaveSystem::kSlotCount; ++n) {
            const std::filesystem::path slot = saves() / game::SaveSystem::SlotFileName(n);
            if (std::filesystem::exists(slot) && !game::SaveSystem::ReadSlotFile(slot)) ++f.slotFilesBad;
        }
        return f;
    }

private:
    // Reads one trace line: each save is read back at once, and the end scene's start is kept.
    void note(LoopFigures& f, const app::TraceLine& line, const Chain& chain, std::optional<uint64_t>& endSceneAt) {
        if (line.kind == "error" || line.kind == "warning") {
            if (f.problems++ == 0) f.firstProblem = "frame " + std::to_string(line.frame) + ": " + line.text;
        }
        if (line.kind == "save") {
            ++f.savesWritten;
            const std::filesystem::path slot = saves() / (G::currentSlot.value_or("Slot1") + ".save");
            if (game::SaveSystem::ReadSlotFile(slot)) ++f.savesDecoded;
        }
        if (line.kind != "scene") return;
        const std::string scene = line.text.substr(0, line.text.find(' '));
        f.scenes += (f.scenes.empty() ? "" : " ") + scene;
        if (chain.endScene.empty() || scene == chain.endScene)
            endSceneAt = f.frames;
        else
            endSceneAt.reset();
    }

    std::filesystem::path saves() const { return folder_ / "saves"; }

    std::filesystem::path folder_;
    std::filesystem::path scripts_;
    Chain first_;
    Chain later_;
};

uint64_t frameBudget() {
    if (const char* v = std::getenv("PLATFORMER_SOAK_FRAMES")) {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(v, &end, 10);
        if (end != v && *end == '\0' && n > 0) return n;
        std::fprintf(stderr, "bench_soak: PLATFORMER_SOAK_FRAMES='%s' is not a frame count; playing the hour\n", v);
    }
    return kHour;
}

// Within `tolerance` (a fraction) of `base`, or within `slack` of it.
bool near(double last, double base, double tolerance, double slack) {
    const double d = last > base ? last - base : base - last;
    return d <= base * tolerance || d <= slack;
}

void BM_SoakChain(benchmark::State& state) {
    const uint64_t budget = frameBudget();
    const bool quiet = std::getenv("PLATFORMER_SOAK_QUIET") != nullptr;
    std::vector<LoopFigures> loops;
    for (auto _ : state) {
        Soak soak;
        uint64_t played = 0;
        if (!quiet)
            std::printf("%5s %7s %5s %8s %8s %6s %6s %10s %10s %10s %6s %8s %s\n", "loop", "frames", "ended", "objects",
                        "routines", "pools", "pooled", "heap KiB", "after KiB", "rss KiB", "saves", "problems",
                        "scenes");
        while (played < budget) {
            loops.push_back(soak.loop(loops.empty()));
            const LoopFigures& f = loops.back();
            played += f.frames;
            if (!quiet) {
                std::printf("%5zu %7llu %5s %8zu %8zu %6d %6zu %10zu %10zu %10zu %3d/%-2d %8d %s\n", loops.size(),
                            static_cast<unsigned long long>(f.frames), f.ended ? "yes" : "no", f.objects, f.routines,
                            f.poolsMade, f.pooled, f.heapLive / 1024, f.heapAfter / 1024, f.rss / 1024, f.savesDecoded,
                            f.savesWritten, f.problems, f.scenes.c_str());
                if (f.problems > 0) std::printf("      first problem: %s\n", f.firstProblem.c_str());
                std::fflush(stdout);
            }
            if (f.frames == 0) break; // the session could not start
        }
        state.counters["frames"] = static_cast<double>(played);
    }

    int written = 0, decoded = 0, badFiles = 0, problems = 0, stuck = 0;
    for (const LoopFigures& f : loops) {
        written += f.savesWritten;
        decoded += f.savesDecoded;
        badFiles += f.slotFilesBad;
        problems += f.problems;
        stuck += f.ended ? 0 : 1;
    }
    state.counters["loops"] = static_cast<double>(loops.size());
    state.counters["loops_stuck"] = stuck;
    state.counters["saves_written"] = written;
    state.counters["saves_decoded"] = decoded;
    state.counters["slot_files_bad"] = badFiles;
    state.counters["problems"] = problems;
    if (loops.size() < 3) {
        state.SetLabel("too few loops to compare the second with the last");
        return;
    }
    const LoopFigures& second = loops[1];
    const LoopFigures& last = loops.back();
    const bool objects = last.objects == second.objects && last.routines == second.routines;
    const bool pools = last.poolsMade == second.poolsMade && last.pooled == second.pooled;
    // The allocator keeps some slack of its own; a leak grows with every loop and soon passes it.
    const bool heap =
        near(static_cast<double>(last.heapLive), static_cast<double>(second.heapLive), 0.02, 256 * 1024) &&
        near(static_cast<double>(last.heapAfter), static_cast<double>(second.heapAfter), 0.02, 256 * 1024);
    const bool rss = near(static_cast<double>(last.rss), static_cast<double>(second.rss), 0.05, 1024 * 1024);
    state.counters["objects_second"] = static_cast<double>(second.objects);
    state.counters["objects_last"] = static_cast<double>(last.objects);
    state.counters["pools_second"] = second.poolsMade;
    state.counters["pools_last"] = last.poolsMade;
    state.counters["heap_KiB_second"] = static_cast<double>(second.heapLive) / 1024;
    state.counters["heap_KiB_last"] = static_cast<double>(last.heapLive) / 1024;
    state.counters["heap_after_KiB_second"] = static_cast<double>(second.heapAfter) / 1024;
    state.counters["heap_after_KiB_last"] = static_cast<double>(last.heapAfter) / 1024;
    state.counters["rss_KiB_second"] = static_cast<double>(second.rss) / 1024;
    state.counters["rss_KiB_last"] = static_cast<double>(last.rss) / 1024;
    state.counters["flat_objects"] = objects;
    state.counters["flat_pools"] = pools;
    state.counters["flat_heap"] = heap;
    state.counters["flat_rss"] = rss;
    const bool saves = decoded == written && badFiles == 0;
    state.counters["flat"] = objects && pools && heap && rss && saves && stuck == 0;
    state.SetLabel(objects && pools && heap && rss ? "flat" : "NOT flat");
}

// One pass: the soak is its own repetition.
BENCHMARK(BM_SoakChain)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();

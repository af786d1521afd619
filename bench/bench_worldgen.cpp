// Generating a world of 100 flat pieces in the shipped generator scene: the placement of the pieces, the
// hero and the exit, the merge of their tiles into the ground tilemap, and the frame that removes the
// pieces and rebuilds the ground's colliders.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/engine.hpp"
#include "game/components.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/worldgen/brand_new_world.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/last_ground_tile_available.hpp"

namespace {

constexpr int kPieces = 100;

// The world is loaded once and reused by all iterations. Setup and cleanup inside the loop run
// with the timer paused, so the measured part is the generation calls and one frame.
void BM_Generate100PieceWorld(benchmark::State& state) {
    game::registerComponents();
    game::GlobalVarsInGame::resetToDefaults();
    const auto save = std::filesystem::temp_directory_path() / "platformer-bench-worldgen";
    engine::AppSettings s;
    s.dataRoot = PLATFORMER_DATA_DIR;
    s.dataFolder = save;
    engine::Application app(s);
    engine::World& world = app.world();
    world.loadNow("GeneratedWorld");
    // Switched off before the first frames run, so that the scene's own generator does not build a
    // map beside the benchmark's.
    world.findFirst<game::BrandNewWorld>()->generateOnStart = 0;
    app.runFor(0.15);
    auto shipped = engine::DataModule::currentResources().loadAll<engine::Template>("Prefabs/MapPieces/Level_1");
    auto vars = world.findFirst<game::GlobalVarsInGame>();
    auto first = world.findFirst<game::FirstGroundTileAvailable>();
    auto last = world.findFirst<game::LastGroundTileAvailable>();
    auto ground = world.findFirst<game::GroundController>();
    if (shipped.empty() || !vars || !first || !last || !ground) {
        state.SkipWithError("the generator scene or its pieces did not load");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        game::BrandNewWorld& gen = world.createObject("Generator").add<game::BrandNewWorld>();
        gen.grid = world.findFirst<engine::CellGrid>();
        gen.globalVarsInGame = vars;
        gen.columns = kPieces;
        gen.rows = 1;
        for (int i = 0; i < kPieces; ++i) {
            // The shipped pieces are reused in turn to fill the row: with 3 of them, i = 3 takes
            // index 0 again. The check for an empty list above keeps this modulo from dividing by
            // zero.
            gen.flatMapPieces.push_back(shipped[static_cast<size_t>(i) % shipped.size()]);
            game::MapCoordenate c;
            c.posX = i;
            // Cells lie side by side, 35 units wide: i = 2 spans 70 to 105, and i = 3 starts at
            // 105.
            c.xMin = 35.0f * static_cast<float>(i);
            c.xMax = c.xMin + 35;
            c.yMax = 30;
            gen.ListMapCoordenates.push_back(c);
        }
        // An empty sink swallows the log lines, so the cost of writing them stays out of the
        // timing.
        engine::log::setSink([](engine::LogLevel, std::string_view) {});
        state.ResumeTiming();

        // The calls keep this order: the tilemaps in vars are read after generation, and the merge
        // comes after both the first and the last tilemap have been handled.
        gen.generateFlatMap();
        first->FristTile(*dynamic_cast<engine::TileLayer*>(vars->firstTilemap.get()));
        last->LastTile(*dynamic_cast<engine::TileLayer*>(vars->lastTilemap.get()));
        ground->MergeTilemaps();
        app.frame();

        state.PauseTiming();
        engine::log::setSink(nullptr);
        // Hero, exit and generator are destroyed and a further frame is run untimed, so that
        // leftovers do not pile up from one iteration to the next.
        for (game::PlayerOneScript* hero : world.findAll<game::PlayerOneScript>(true))
            world.destroy(&hero->object());
        if (engine::Object* exit = world.findByName("Exit(Clone)")) world.destroy(exit);
        world.destroy(&gen.object());
        app.frame();
        state.ResumeTiming();
    }
    state.counters["pieces"] = kPieces;
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_Generate100PieceWorld)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

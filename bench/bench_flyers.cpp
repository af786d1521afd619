// 50 flyers re-pathing every frame on a map-sized grid (300 × 40 cells, a floor and a row of pillars to
// climb over): each frame every flyer asks its requester for a new way to the hero, the answers come in
// the next frame, and the flyers push their bodies along them. Compared with the same flyers following
// the paths they have without asking again, and with the bare grid search.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/nav/path_grid.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "game/components.hpp"
#include "game/enemies/standalone/enemy_ai.hpp"

namespace {

constexpr int kFlyers = 50;
constexpr int kWidth = 300;
constexpr int kHeight = 40;

struct Arena {
    engine::Application app;
    std::vector<game::enemyAI*> flyers;
    engine::PathGrid* grid = nullptr;

    Arena() : app(settings()) {
        static const bool registered = (game::registerComponents(), true);
        (void)registered;
        engine::World& w = app.world();
        const int ground = engine::Layers::index("Ground");
        const int enemies = engine::Layers::index("Enemies");
        engine::Object& floor = w.createObject("Floor");
        floor.setLayer(ground);
        floor.setPosition({kWidth / 2.0f, -0.5f, 0});
        floor.add<engine::BoxCollider>().setSize({kWidth, 1});
        for (int x = 10; x < kWidth; x += 12) {
            engine::Object& pillar = w.createObject("Pillar");
            pillar.setLayer(ground);
            pillar.setPosition({x + 0.5f, 6, 0});
            pillar.add<engine::BoxCollider>().setSize({1, 12});
        }
        engine::Object& gridObject = w.createObject("Grid");
        grid = &gridObject.add<engine::PathGrid>();
        grid->origin = {0, -1};
        grid->width = kWidth;
        grid->height = kHeight;
        grid->obstacleMask = engine::Layers::mask({"Ground"});

        engine::Object& hero = w.createObject("Hero");
        hero.setPosition({kWidth / 2.0f, 2, 0});
        for (int i = 0; i < kFlyers; ++i) {
            engine::Object& e = w.createObject("Flyer");
            e.setLayer(enemies);
            e.setPosition({3.5f + i * (kWidth - 8.0f) / kFlyers, 20.5f, 0});
            auto& body = e.add<engine::Body>();
            body.setGravityScale(0);
            e.add<engine::CircleCollider>();
            e.add<engine::PathRequester>();
            auto& ai = e.add<game::enemyAI>();
            ai.target = &hero;
            flyers.push_back(&ai);
        }
        app.frames(10);
    }
    static engine::AppSettings settings() {
        engine::AppSettings s;
        s.dataRoot = PLATFORMER_DATA_DIR;
        s.frameDt = 1.0 / 60;
        return s;
    }
};

void BM_Frame50FlyersRepathing(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        for (game::enemyAI* f : arena.flyers)
            f->UpdatePath();
        arena.app.frame();
    }
    state.counters["flyers"] = kFlyers;
}
BENCHMARK(BM_Frame50FlyersRepathing)->Unit(benchmark::kMicrosecond);

// The same flyers asking every half second only, as they do in play.
void BM_Frame50FlyersFollowing(benchmark::State& state) {
    Arena arena;
    for (auto _ : state)
        arena.app.frame();
    state.counters["flyers"] = kFlyers;
}
BENCHMARK(BM_Frame50FlyersFollowing)->Unit(benchmark::kMicrosecond);

// The searches alone: 50 ways across the grid.
void BM_Search50Paths(benchmark::State& state) {
    Arena arena;
    engine::Path path;
    for (auto _ : state)
        for (game::enemyAI* f : arena.flyers) {
            arena.grid->findPath(f->object().position(), {kWidth / 2.0f, 2, 0}, path);
            benchmark::DoNotOptimize(path.waypoints.data());
        }
}
BENCHMARK(BM_Search50Paths)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

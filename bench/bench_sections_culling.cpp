// The per-frame cost of box culling and map sections: a map whose camera culls 1,000 objects, the culling
// test on its 0.1 s interval, the section triggers' stay checks, and the allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/components.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"
#include "game/presentation/sections/occlusion_culling_2d.hpp"
#include "game/presentation/sections/refresh_hide_n_seek.hpp"

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kCulled = 1000;
constexpr int kSections = 10;

// Ten sections 20 units wide along the ground, 1,000 culled props spread over them, a hero body in the
// first section and the main camera on him.
struct CulledMap {
    engine::Application app;
    game::OcclusionCulling2D* culling = nullptr;
    engine::Object* camera = nullptr;

    CulledMap() {
        static const bool once = (game::registerComponents(), true);
        (void)once;
        engine::World& w = app.world();
        auto& sections = w.createObject("Managers").add<game::HideNSeek>();
        for (int i = 0; i < kSections; ++i) {
            engine::Object& s = w.createObject("Section" + std::to_string(i));
            s.setPosition({10.0f + 20.0f * i, 0, 0});
            auto& trigger = s.add<engine::BoxCollider>();
            trigger.setSize({21, 12});
            trigger.setTrigger(true);
            s.add<game::RefreshHideNSeek>();
            sections.mapSections.push_back(&s);
        }
        engine::Object& hero = w.createObject("PlayerOneParent");
        hero.setTag("PlayerOne");
        hero.setPosition({5, 1, 0});
        hero.add<engine::Body>().setGravityScale(0);
        hero.add<engine::BoxCollider>().setSize({0.6f, 1.2f});

        camera = &w.createObject("Main Camera");
        camera->setPosition({5, 1, 0});
        camera->add<engine::Camera>().setMain(true);
        // The boxes are computed when the culling is created, so the props come first.
        std::vector<game::OcclusionCulling2D::ObjectSettings> settings(kCulled);
        for (int i = 0; i < kCulled; ++i) {
            engine::Object& prop = w.createObject("Prop");
            prop.setPosition({0.2f * i, static_cast<float>(i % 7), 0});
            settings[static_cast<size_t>(i)].theGameObject = &prop;
        }
        engine::Object& holder = w.createObject("Culling");
        holder.setOwnActive(false);
        culling = &holder.add<game::OcclusionCulling2D>();
        culling->objectSettings = std::move(settings);
        culling->thisCamera = camera->get<engine::Camera>();
        holder.setOwnActive(true);
        culling->ComputeBoxes();
        app.frames(20);
    }
};

void BM_CullingPass(benchmark::State& state) {
    CulledMap map;
    float x = 5;
    for (auto _ : state) {
        x = x > 190 ? 5 : x + 0.5f;
        map.camera->setPosition({x, 1, 0});
        map.culling->Cull();
    }
    state.SetItemsProcessed(state.iterations() * kCulled);
}
BENCHMARK(BM_CullingPass)->Unit(benchmark::kMicrosecond);

void BM_FrameWithCullingAndSections(benchmark::State& state) {
    CulledMap map;
    long before = allocations.load();
    int frames = 0;
    for (auto _ : state) {
        map.app.frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
}
BENCHMARK(BM_FrameWithCullingAndSections)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

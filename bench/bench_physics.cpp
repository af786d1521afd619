// Engine overhead over raw Box2D: the same dynamic boxes falling onto and resting on static ground, with
// static triggers among them, stepped through the engine layer and through Box2D directly.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace {

constexpr int columns = 250; // short, stable stacks: both worlds settle the same way
constexpr float spacing = 1.1f;

engine::Vec2 bodyPlace(int i) {
    return {static_cast<float>(i % columns) * spacing - columns * spacing * 0.5f,
            1.0f + static_cast<float>(i / columns) * spacing};
}
engine::Vec2 triggerPlace(int i) {
    return {static_cast<float>(i % columns) * spacing - columns * spacing * 0.5f,
            3.0f + static_cast<float>(i / columns) * 4.0f};
}

void rawStep(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    b2World world(b2Vec2(0, -9.81f));
    world.SetAllowSleeping(false);
    b2BodyDef gd;
    b2Body* ground = world.CreateBody(&gd);
    b2PolygonShape gs;
    gs.SetAsBox(160, 0.5f);
    ground->CreateFixture(&gs, 1);
    for (int i = 0; i < triggers; ++i) {
        b2BodyDef td;
        engine::Vec2 p = triggerPlace(i);
        td.position.Set(p.x, p.y);
        b2Body* t = world.CreateBody(&td);
        b2PolygonShape ts;
        ts.SetAsBox(0.25f, 0.25f);
        b2FixtureDef fd;
        fd.shape = &ts;
        fd.isSensor = true;
        t->CreateFixture(&fd);
    }
    for (int i = 0; i < bodies; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        engine::Vec2 p = bodyPlace(i);
        bd.position.Set(p.x, p.y);
        b2Body* b = world.CreateBody(&bd);
        b2PolygonShape s;
        s.SetAsBox(0.5f, 0.5f);
        b->CreateFixture(&s, 1);
    }
    for (int i = 0; i < 100; ++i)
        world.Step(0.02f, 8, 3); // settle before measuring
    for (auto _ : state)
        world.Step(0.02f, 8, 3);
    state.counters["contacts"] = world.GetContactCount();
}

void engineStep(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    engine::AppSettings settings;
    settings.frameDt = 0.02;
    engine::Application app(settings);
    engine::World& w = app.world();
    engine::Object& ground = w.createObject("Ground");
    ground.add<engine::BoxCollider>().setSize({320, 1});
    for (int i = 0; i < triggers; ++i) {
        engine::Object& t = w.createObject("Trigger");
        engine::Vec2 p = triggerPlace(i);
        t.setPosition({p.x, p.y, 0});
        auto& c = t.add<engine::BoxCollider>();
        c.setSize({0.5f, 0.5f});
        c.setTrigger(true);
    }
    for (int i = 0; i < bodies; ++i) {
        engine::Object& o = w.createObject("Box");
        engine::Vec2 p = bodyPlace(i);
        o.setPosition({p.x, p.y, 0});
        o.add<engine::Body>();
        o.add<engine::BoxCollider>();
    }
    engine::Physics& physics = app.module<engine::Physics>();
    for (int i = 0; i < 100; ++i)
        physics.simulateStep();
    for (auto _ : state)
        physics.simulateStep();
    state.counters["pairs"] = physics.touchingPairCount();
    state.counters["contacts"] = physics.impl().b2().GetContactCount();
}

} // namespace

BENCHMARK(rawStep)->Args({500, 0})->Args({1000, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK(engineStep)->Args({500, 0})->Args({1000, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

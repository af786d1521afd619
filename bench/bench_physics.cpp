// Engine overhead over raw Box2D, and how the cost per object grows with the map.
//
// PhysicsOverhead: the same dynamic boxes falling onto and resting on static ground, with static triggers among
// them, stepped through Box2D directly and through the engine layer, alternating step by step in one run so
// that both see the same machine load; the ratio engine / raw is printed as a counter (target <= 1.15).
//
// ScaledMap: a map of N objects (ground blocks, resting crates, triggers) where 5% are actors that query the
// world every step (a ray down, a circle overlap, a ray ahead); one frame with one step per iteration; the
// counter per_object should stay flat from 100 to 10,000 objects (target within 1.5x). ScaledMapWalkingActors:
// the same, the actors moving their own objects before they look. ScaledMapBesideRaw: the scaled map beside
// the same bodies and queries in bare Box2D, alternating in one run; where Box2D's own cost per object grows
// with the map (its memory outgrowing the caches), the engine's cannot stay flat.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"

namespace {

using Clock = std::chrono::steady_clock;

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

struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    RawWorld(int bodies, int triggers) {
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
    }
    void step() { world.Step(0.02f, 8, 3); }
};

struct EngineWorld {
    engine::Application app;
    engine::Physics& physics;
    static engine::AppSettings settings() {
        engine::AppSettings s;
        s.frameDt = 0.02;
        return s;
    }
    EngineWorld(int bodies, int triggers) : app(settings()), physics(app.module<engine::Physics>()) {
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
    }
    void step() { physics.simulateStep(); }
};

void PhysicsOverhead(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    const int triggers = static_cast<int>(state.range(1));
    RawWorld raw(bodies, triggers);
    EngineWorld eng(bodies, triggers);
    for (int i = 0; i < 100; ++i) { // settle before measuring
        raw.step();
        eng.step();
    }
    double rawSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw.step();
        auto t1 = Clock::now();
        eng.step();
        auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
    state.counters["pairs"] = eng.physics.touchingPairCount();
}

// An actor of the scaled map: looks down, around and ahead every step, as the game's walkers do.
class QueryingActor : public engine::Component {
public:
    int hits = 0;
    bool walks = false; // moves its own object before looking, as the hero and the walkers do
    void physicsStep() override {
        engine::Physics& p = engine::physics();
        if (walks) object().translate({0.001f, 0, 0});
        engine::Vec2 at = object().position().xy();
        if (p.rayFirst(at, {0, -1}, 2.0f)) ++hits;
        if (p.circleFirst(at, 0.6f)) ++hits;
        if (p.rayFirst(at, {1, 0}, 1.5f)) ++hits;
    }
};

// Per 20 objects: 8 ground blocks, 8 crates on them, 3 triggers, 1 actor; the map widens with N.
void buildScaledMap(engine::World& w, int objects, bool walking) {
    for (int i = 0; i < objects; ++i) {
        int slot = i % 20;
        float x = static_cast<float>(i / 20) * 8.0f + static_cast<float>(slot % 8);
        engine::Object& o = w.createObject("Thing");
        if (slot < 8) {
            o.setPosition({x, 0, 0});
            o.add<engine::BoxCollider>().setSize({1, 1});
        } else if (slot < 16) {
            o.setPosition({x, 1.0f, 0});
            o.add<engine::Body>();
            o.add<engine::BoxCollider>().setSize({0.9f, 0.9f});
        } else if (slot < 19) {
            o.setPosition({x, 3.0f, 0});
            auto& c = o.add<engine::BoxCollider>();
            c.setSize({0.5f, 0.5f});
            c.setTrigger(true);
        } else {
            o.setPosition({x + 0.5f, 2.2f, 0});
            auto& b = o.add<engine::Body>();
            b.setType(engine::BodyType::Kinematic);
            b.setVelocity({0.2f, 0});
            o.add<engine::CircleCollider>().setRadius(0.3f);
            o.add<QueryingActor>().walks = walking;
        }
    }
}

void scaledMap(benchmark::State& state, bool walking) {
    const int objects = static_cast<int>(state.range(0));
    engine::AppSettings s;
    s.frameDt = 0.02;
    engine::Application app(s);
    engine::World& w = app.world();
    buildScaledMap(w, objects, walking);
    app.frames(50); // settle
    for (auto _ : state)
        app.frame();
    // Seconds per object and frame, printed with a unit prefix (u = microseconds).
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The scaled map's bodies and queries in a bare Box2D world: how far Box2D's own cost per object grows.
struct RawScaledMap {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> actors;
    int hits = 0;
    explicit RawScaledMap(int objects) {
        world.SetAllowSleeping(false);
        for (int i = 0; i < objects; ++i) {
            int slot = i % 20;
            float x = static_cast<float>(i / 20) * 8.0f + static_cast<float>(slot % 8);
            b2BodyDef bd;
            b2PolygonShape box;
            b2FixtureDef fd;
            fd.density = 1;
            if (slot < 8) {
                bd.position.Set(x, 0);
                box.SetAsBox(0.5f, 0.5f);
                fd.shape = &box;
            } else if (slot < 16) {
                bd.type = b2_dynamicBody;
                bd.position.Set(x, 1.0f);
                box.SetAsBox(0.45f, 0.45f);
                fd.shape = &box;
            } else if (slot < 19) {
                bd.position.Set(x, 3.0f);
                box.SetAsBox(0.25f, 0.25f);
                fd.shape = &box;
                fd.isSensor = true;
            } else {
                bd.type = b2_kinematicBody;
                bd.position.Set(x + 0.5f, 2.2f);
                bd.linearVelocity.Set(0.2f, 0);
            }
            b2Body* b = world.CreateBody(&bd);
            if (slot < 19) {
                b->CreateFixture(&fd);
            } else {
                b2CircleShape c;
                c.m_radius = 0.3f;
                fd.shape = &c;
                b->CreateFixture(&fd);
                actors.push_back(b);
            }
        }
    }
    struct Ray : b2RayCastCallback {
        b2Body* self = nullptr;
        bool hit = false;
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (f->GetBody() == self) return -1;
            hit = true;
            return fraction;
        }
    };
    struct Overlap : b2QueryCallback {
        b2Body* self = nullptr;
        b2CircleShape circle;
        b2Transform xf;
        bool hit = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() == self) return true;
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) hit = true;
            return !hit;
        }
    };
    void step() {
        for (b2Body* a : actors) {
            b2Vec2 at = a->GetPosition();
            Ray down;
            down.self = a;
            world.RayCast(&down, at, at + b2Vec2(0, -2.0f));
            Overlap around;
            around.self = a;
            around.circle.m_radius = 0.6f;
            around.xf.Set(at, 0);
            b2AABB box;
            box.lowerBound = at - b2Vec2(0.6f, 0.6f);
            box.upperBound = at + b2Vec2(0.6f, 0.6f);
            world.QueryAABB(&around, box);
            Ray ahead;
            ahead.self = a;
            world.RayCast(&ahead, at, at + b2Vec2(1.5f, 0));
            hits += down.hit + around.hit + ahead.hit;
        }
        world.Step(0.02f, 8, 3);
    }
};

// The scaled map and its bare Box2D counterpart stepped alternately in one run: the engine's cost per
// object beside Box2D's own, and their ratio.
void ScaledMapBesideRaw(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::AppSettings s;
    s.frameDt = 0.02;
    engine::Application app(s);
    engine::World& w = app.world();
    buildScaledMap(w, objects, false);
    RawScaledMap raw(objects);
    for (int i = 0; i < 50; ++i) { // settle
        app.frame();
        raw.step();
    }
    double rawSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw.step();
        auto t1 = Clock::now();
        app.frame();
        auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations()) * objects;
    state.counters["raw_us_per_object"] = rawSeconds / n * 1e6;
    state.counters["engine_us_per_object"] = engineSeconds / n * 1e6;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}

void ScaledMap(benchmark::State& state) {
    scaledMap(state, false);
}
// The same with actors that move their own objects between the queries of a step: each query then finds
// changes, and only the changed objects may be synced for it.
void ScaledMapWalkingActors(benchmark::State& state) {
    scaledMap(state, true);
}

} // namespace

BENCHMARK(PhysicsOverhead)->Args({500, 0})->Args({1000, 300})->Args({2000, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaledMap)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaledMapWalkingActors)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaledMapBesideRaw)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

// A frame of 100 tree enemies: each evaluates a melee-shaped tree (attack if close, chase what it sees,
// else patrol) whose leaves use the walking sensor, so a frame costs one root-to-leaf walk, a sight line
// for those within view and five probes for those on patrol. Compared with the same scene with the trees
// switched off (physics and the rest of the frame), and with the bare walk of the nodes. Also counts heap
// allocations in a steady-state frame, which should be none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/behavior_tree/tree.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/hero/body/player_one_script.hpp"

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

using game::BehaviorTree::Node;
using game::BehaviorTree::NodeState;
using game::BehaviorTree::Selector;
using game::BehaviorTree::Sequence;
using game::BehaviorTree::Tree;

constexpr int kEnemies = 100;
constexpr float kSpacing = 3;
constexpr float kFovRange = 3;
constexpr float kAttackRange = 1;
constexpr float kSpeed = 2;

// The leaves, shaped like the melee ones: they read "target" from where they stand, the sight leaf
// writes it on the root two levels up.
struct InAttackRange : Node {
    engine::Object& self;
    explicit InAttackRange(engine::Object& s) : self(s) {}
    NodeState Evaluate() override {
        engine::Ref<engine::Object> t = GetData("target");
        state = t && std::abs(t->position().x - self.position().x) <= kAttackRange ? NodeState::SUCCESS
                                                                                   : NodeState::FAILURE;
        return state;
    }
};
struct Attack : Node {
    int swings = 0;
    NodeState Evaluate() override {
        ++swings;
        state = NodeState::RUNNING;
        return state;
    }
};
struct InSight : Node {
    engine::Object& self;
    game::RayCastsCheckers& eyes;
    InSight(engine::Object& s, game::RayCastsCheckers& e) : self(s), eyes(e) {}
    NodeState Evaluate() override {
        Node* root = parent->parent;
        engine::Ref<game::PlayerOneScript> hero = eyes.playerOneScript;
        if (hero && std::abs(hero->object().position().x - self.position().x) < kFovRange && eyes.CanSeePlayer()) {
            root->SetData("target", &hero->object());
            state = NodeState::SUCCESS;
        } else {
            root->SetData("target", nullptr);
            state = NodeState::FAILURE;
        }
        return state;
    }
};
struct GoToTarget : Node {
    engine::Object& self;
    explicit GoToTarget(engine::Object& s) : self(s) {}
    NodeState Evaluate() override {
        engine::Ref<engine::Object> t = GetData("target");
        if (!t) return state = NodeState::FAILURE;
        float dx = t->position().x - self.position().x;
        self.translate({dx > 0 ? 0.01f : -0.01f, 0, 0});
        state = NodeState::RUNNING;
        return state;
    }
};
struct Patrol : Node {
    engine::Object& self;
    game::RayCastsCheckers& eyes;
    engine::Vec2 home;
    Patrol(engine::Object& s, game::RayCastsCheckers& e) : self(s), eyes(e), home(s.position().xy()) {}
    NodeState Evaluate() override {
        bool right = self.localScale().x > 0;
        eyes.WhereIsFacing(right);
        eyes.CheckRays();
        float x = self.position().x;
        if (eyes.isWall || !eyes.isGroundOnFront || std::abs(x - home.x) > 1.5f) {
            right = x < home.x;
            self.setLocalScale({right ? 1.0f : -1.0f, 1, 1});
        }
        self.translate({(right ? kSpeed : -kSpeed) / 60.0f, 0, 0});
        state = NodeState::RUNNING;
        return state;
    }
};

class MeleeHost : public Tree {
public:
    engine::Ref<game::RayCastsCheckers> eyes;

protected:
    std::unique_ptr<Node> SetupTree() override {
        engine::Object& self = object();
        return std::make_unique<Selector>(
            std::make_unique<Sequence>(std::make_unique<InAttackRange>(self), std::make_unique<Attack>()),
            std::make_unique<Sequence>(std::make_unique<InSight>(self, *eyes), std::make_unique<GoToTarget>(self)),
            std::make_unique<Patrol>(self, *eyes));
    }
};

struct Arena {
    engine::Application app;
    std::vector<MeleeHost*> hosts;

    Arena() : app(settings()) {
        engine::World& w = app.world();
        const int ground = engine::Layers::index("Ground");
        const int player = engine::Layers::index("Player");
        const int enemies = engine::Layers::index("Enemies");
        engine::Object& floor = w.createObject("Floor");
        floor.setLayer(ground);
        floor.setTag("Ground");
        floor.setPosition({kEnemies * kSpacing / 2, -0.5f, 0});
        floor.add<engine::BoxCollider>().setSize({kEnemies * kSpacing + 10, 1});

        // The hero stands among the first enemies, so that a few see him and the rest patrol.
        engine::Object& hero = w.createObject("PlayerOneParent");
        hero.setTag("PlayerOne");
        hero.setLayer(player);
        hero.setPosition({7.5f, 0.6f, 0});
        hero.add<engine::Body>().setType(engine::BodyType::Static);
        hero.add<engine::CapsuleCollider>().setSize({0.6f, 1.2f});
        auto& script = hero.add<game::PlayerOneScript>();
        script.setEnabled(false);

        for (int i = 0; i < kEnemies; ++i) {
            engine::Object& e = w.createObject("Goblin");
            e.setTag("Enemy");
            e.setLayer(enemies);
            e.setPosition({i * kSpacing + 1, 0.5f, 0});
            e.add<engine::Body>().setConstraints(engine::BodyConstraints::FreezeRotation);
            e.add<engine::CapsuleCollider>().setSize({0.5f, 1});
            auto& eyes = e.add<game::RayCastsCheckers>();
            eyes.groundMask = engine::Layers::mask({"Ground"});
            eyes.wallsMask = engine::Layers::mask({"Ground"});
            eyes.canSeeLayers = engine::Layers::mask({"Player", "Ground"});
            eyes.groundDownCheck = 1;
            eyes.groundInfoOffSet = 0.5f;
            eyes.wallInfoForward = 0.6f;
            eyes.startYwallInfo = 0.2f;
            eyes.floatCheckGround = 0.8f;
            eyes.playerOneScript = script;
            auto& host = e.add<MeleeHost>();
            host.eyes = eyes;
            hosts.push_back(&host);
        }
        app.frames(10);
    }
    static engine::AppSettings settings() {
        engine::AppSettings s;
        s.frameDt = 1.0 / 60;
        return s;
    }
    void setTrees(bool on) {
        for (MeleeHost* h : hosts)
            h->setEnabled(on);
    }
};

void runFrames(benchmark::State& state, Arena& arena) {
    arena.app.frames(60);
    long before = allocations.load();
    int frames = 0;
    for (auto _ : state) {
        arena.app.frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    state.counters["enemies"] = kEnemies;
}

void BM_Frame100TreeEnemies(benchmark::State& state) {
    Arena arena;
    runFrames(state, arena);
}
BENCHMARK(BM_Frame100TreeEnemies)->Unit(benchmark::kMicrosecond);

// The same scene with the trees switched off: what the frame costs without them.
void BM_Frame100EnemiesTreesOff(benchmark::State& state) {
    Arena arena;
    arena.setTrees(false);
    runFrames(state, arena);
}
BENCHMARK(BM_Frame100EnemiesTreesOff)->Unit(benchmark::kMicrosecond);

// The sensors alone: one CheckRays (five probes) per enemy, as the patrolling ones do each frame.
void BM_CheckRays100(benchmark::State& state) {
    Arena arena;
    arena.setTrees(false);
    std::vector<game::RayCastsCheckers*> sensors;
    for (MeleeHost* h : arena.hosts)
        sensors.push_back(h->eyes.get());
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        for (game::RayCastsCheckers* s : sensors)
            s->CheckRays();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
}
BENCHMARK(BM_CheckRays100)->Unit(benchmark::kMicrosecond);

// The nodes alone: 100 walks of the same tree with leaves that decide at once, no sensors.
struct Answer : Node {
    NodeState answer;
    explicit Answer(NodeState a) : answer(a) {}
    NodeState Evaluate() override {
        state = answer;
        return state;
    }
};
void BM_Walk100Trees(benchmark::State& state) {
    std::vector<std::unique_ptr<Node>> roots;
    for (int i = 0; i < kEnemies; ++i) {
        // Both sequences fail at their first child; the patrol leaf decides.
        roots.push_back(
            std::make_unique<Selector>(std::make_unique<Sequence>(std::make_unique<Answer>(NodeState::FAILURE),
                                                                  std::make_unique<Answer>(NodeState::RUNNING)),
                                       std::make_unique<Sequence>(std::make_unique<Answer>(NodeState::FAILURE),
                                                                  std::make_unique<Answer>(NodeState::RUNNING)),
                                       std::make_unique<Answer>(NodeState::RUNNING)));
    }
    long before = allocations.load();
    long walks = 0;
    for (auto _ : state) {
        for (auto& root : roots)
            benchmark::DoNotOptimize(root->Evaluate());
        ++walks;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / walks;
}
BENCHMARK(BM_Walk100Trees)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

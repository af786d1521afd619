// The moving platforms, spawners and carriers on the shipped Map03: the movers' courses over time, the
// spawners' hand-out from the pool up to its limit, a re-used platform starting afresh, riders let go when
// a platform goes back to the pool, and the carriers' speed while the hero rides.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/circle_movement.hpp"
#include "game/level/platforms/elevator_platform.hpp"
#include "game/level/platforms/follow_edge_collider.hpp"
#include "game/level/platforms/new_plat_move.hpp"
#include "game/level/platforms/pendulum_motion.hpp"
#include "game/level/platforms/plat_spawner.hpp"
#include "game/level/platforms/platform_horizontal_grabber.hpp"
#include "game/level/platforms/platform_horizontal_move.hpp"
#include "game/level/platforms/platform_rotatory_grabber.hpp"
#include "game/level/platforms/platform_vertical_move.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

class PlatformsTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        // A run of the map as a new game has lives to lose.
        game::GlobalVarsInGame::lives = game::GlobalVarsInGame::startingLives;
        world().loadNow("Map03");
        // One physics step, so the controller has found the hero's body.
        runFrames(2);
        pools = game::ProjectilePools::Instance.get();
        ASSERT_TRUE(pools);
    }

    engine::Object& named(const std::string& name) {
        engine::Object* o = world().findByName(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& on(const std::string& name) { return *named(name).get<T>(); }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    game::PlayersController& controller() { return *world().findFirst<game::PlayersController>(); }

    game::ProjectilePools* pools = nullptr;
};

TEST_F(PlatformsTest, SceneDataReachesTheComponents) {
    auto& gap = on<game::PlatformHorizontalMove>("GapPlatform");
    EXPECT_EQ(gap.direction, 1);
    EXPECT_FLOAT_EQ(gap.speed, 2);
    EXPECT_FLOAT_EQ(on<game::PlatformHorizontalGrabber>("GapPlatform").tolerance, 0.05f);
    EXPECT_TRUE(on<game::PlatformHorizontalGrabber>("GapPlatform").platformHorizontalMove);
    auto& shaft = on<game::PlatSpawner>("ShaftSpawner");
    EXPECT_TRUE(shaft.waitToDetector);
    EXPECT_FALSE(shaft.repeat);
    EXPECT_TRUE(shaft.notChangeOnCollision);
    EXPECT_TRUE(shaft.SpawnPoint && shaft.ColliderToIgnorePlat && shaft.ColliderToIgnorePlat2 && shaft.projectilePools);
    EXPECT_FLOAT_EQ(on<game::PlatSpawner>("LiftSpawner").timeToSpawn, 2);
    auto& elevator = on<game::ElevatorPlatform>("Elevator");
    EXPECT_EQ(elevator.waypoints.size(), 3u);
    EXPECT_FALSE(elevator.perpetualMovement);
    EXPECT_TRUE(on<game::ElevatorPlatform>("PerpetualElevator").perpetualMovement);
    EXPECT_EQ(on<game::FollowEdgeCollider>("EdgePlatform").points.size(), 4u);
    ASSERT_TRUE(pools->newPlatMovePool);
    EXPECT_EQ(pools->newPlatMovePool->maxCount(), 10);
}

// Where each fixed-course mover is after a given time, from its own rule.
TEST_F(PlatformsTest, FixedCourseMoversFollowTheirPaths) {
    struct Case {
        const char* platform;
        double seconds;
        engine::Vec2 expected;
        float tolerance = 0.05f;
    };
    // Measured from two frames after the load: the frame movers have had two frames, the circle one step.
    const engine::Vec3 circle0 = on<game::CircleMovement>("CirclePlatform").centerPosition;
    auto circleAt = [&](float t) {
        const float a = 1.0f * t;
        return engine::Vec2{circle0.x + std::cos(a) * 2, circle0.y + std::sin(a) * 2};
    };
    const float gap0 = named("GapPlatform").position().x;
    const float vertical0 = named("VerticalPlatform").position().y;
    const std::vector<Case> cases = {
        // Clockwise circling turns the angle upwards: counter-clockwise on screen, from the right.
        {"CirclePlatform", 1.0, circleAt(1.0f + 0.02f), 0.05f},
        // Right at 2 per second until the far turning marker.
        {"GapPlatform", 1.0, {gap0 + 2.0f, -0.15f}, 0.05f},
        // Up at 1.5 per second and clamped to 2 above its start.
        {"VerticalPlatform", 1.0, {56, vertical0 + 1.5f}, 0.05f},
        // Clamped at 8 after 80 frames of 0.025, then back down: 41 frames later.
        {"VerticalPlatform", 2.0, {56, 8 - 0.025f * 41}, 0.05f},
        // The edge course at 2 per second: 4 along the bottom, then up the right side (the frame that
        // lands on the corner loses the rest of its step).
        {"EdgePlatform", 2.5, {64, 7}, 0.1f},
    };
    double done = 0;
    for (const Case& c : cases) {
        runSeconds(c.seconds - done);
        done = c.seconds;
        const engine::Vec2 at = named(c.platform).position().xy();
        EXPECT_NEAR(at.x, c.expected.x, c.tolerance) << c.platform << " at " << c.seconds << " s";
        EXPECT_NEAR(at.y, c.expected.y, c.tolerance) << c.platform << " at " << c.seconds << " s";
    }
}

TEST_F(PlatformsTest, PendulumSwingsAboutItsStartAngle) {
    auto& swing = on<game::PendulumMotion>("SwingPlatform");
    for (double t : {0.25, 0.5, 1.0}) {
        runSeconds(0.25);
        float expected = 45 * std::sin(swing._time);
        if (expected < 0) expected += 360;
        EXPECT_NEAR(named("SwingPlatform").eulerZ(), expected, 0.01f) << t;
    }
}

TEST_F(PlatformsTest, ThePoolHandsOutTenAndThenNoneWhileTheRepeatGoesOn) {
    auto& lift = on<game::PlatSpawner>("LiftSpawner");
    engine::LogCapture log;
    while (pools->newPlatMovePool->currentCount() < 10 || pools->newPlatMovePool->pooled() > 0)
        lift.CreatePlatform();
    EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "No Platforms available in pool."));
    lift.CreatePlatform();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[GenericObjectPool<NewPlatMove>] Max pool size reached."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No Platforms available in pool."));
    EXPECT_TRUE(lift.hasPendingCall("CreatePlatform"));
    EXPECT_EQ(world().findAll<game::NewPlatMove>().size(), 10u);
}

TEST_F(PlatformsTest, AReusedPlatformStartsAfreshAtTheSpawnPoint) {
    auto& shaft = on<game::PlatSpawner>("ShaftSpawner");
    // The lift's repeats would take platforms from the same pool.
    on<game::PlatSpawner>("LiftSpawner").CancelRepeat();
    shaft.CreatePlatform();
    game::NewPlatMove* plat = world().findAll<game::NewPlatMove>().back();
    runSeconds(1);
    plat->moveDirection = {0, -1, 0};
    plat->changeOnCollision = true;
    plat->angle = 2;
    for (game::NewPlatMove* p : world().findAll<game::NewPlatMove>())
        pools->ReturnNewPlatMove(p);
    shaft.CreatePlatform();
    game::NewPlatMove* again = world().findAll<game::NewPlatMove>().back();
    ASSERT_EQ(again, plat) << "last in, first out";
    const engine::Vec3 spawn = shaft.SpawnPoint->position();
    EXPECT_EQ(again->object().position(), spawn);
    EXPECT_EQ(again->previousPosition, spawn);
    EXPECT_EQ(again->moveDirection, (engine::Vec3{0, 1, 0}));
    EXPECT_FLOAT_EQ(again->angle, 0);
    EXPECT_FALSE(again->changeOnCollision) << "the shaft's spawner turns collisions off again";
    EXPECT_FLOAT_EQ(again->moveSpeed, 1);
}

TEST_F(PlatformsTest, APlatformGoingBackToThePoolLetsItsRidersGo) {
    on<game::PlatSpawner>("LiftSpawner").CancelRepeat();
    on<game::PlatSpawner>("ShaftSpawner").CreatePlatform();
    game::NewPlatMove* plat = world().findAll<game::NewPlatMove>().back();
    engine::Object& body = hero();
    body.setPosition(plat->object().position() + engine::Vec3{0, 0.55f, 0});
    runFrames(30);
    ASSERT_EQ(body.parent(), &plat->object()) << "the hero's body rides the platform it stands on";
    const engine::Vec3 at = body.position();
    const engine::Vec2 v = body.get<engine::Body>()->velocity();
    pools->ReturnNewPlatMove(plat);
    EXPECT_EQ(body.parent(), nullptr);
    EXPECT_TRUE(body.activeInTree());
    EXPECT_EQ(body.position(), at);
    EXPECT_EQ(body.get<engine::Body>()->velocity(), v) << "no velocity handed over";
    EXPECT_FALSE(plat->object().activeInTree());
}

// The hero's movement speed while aboard, from the speeds stored at the carrier's start.
TEST_F(PlatformsTest, CarriersRaiseTheHerosSpeedAboard) {
    struct Case {
        const char* carrier;
        int platformDirection;
        float heroVx;
        bool running;
        float bonusOverStored; // over the stored walk or run speed, or -1: the stored walking speed
    };
    const std::vector<Case> cases = {
        {"GapPlatform", 1, -2, false, 2 + 1},   // against a rightward platform: + its speed + 1
        {"GapPlatform", 1, -2, true, 2 + 1},    // running against it: the run speed + the same
        {"GapPlatform", -1, 2, false, 2 + 1},   // against a leftward platform: faster too, never slower
        {"GapPlatform", 1, 2, true, -1},        // with it, even running: the walking speed
        {"GapPlatform", 1, 0, false, -1},       // standing
        {"CirclePlatform", 1, -2, false, 1.5f}, // circling: + 1.5 whichever way
        {"CirclePlatform", 1, 2, true, 1.5f},
    };
    game::PlayersController& pc = controller();
    for (const Case& c : cases) {
        engine::Object& platform = named(c.carrier);
        game::PlatformGrabber* grabber = platform.get<game::PlatformGrabber>();
        ASSERT_TRUE(grabber);
        if (auto* mover = platform.get<game::PlatformHorizontalMove>()) mover->direction = c.platformDirection;
        grabber->playerGrabbed = true;
        pc.isrunning = c.running;
        pc.rB->setVelocity({c.heroVx, 0});
        grabber->frame();
        const float stored = c.running ? grabber->playerRunning : grabber->playerMov;
        const float expected = c.bonusOverStored < 0 ? grabber->playerMov : stored + c.bonusOverStored;
        EXPECT_FLOAT_EQ(pc.movementSpeed, expected)
            << c.carrier << " dir " << c.platformDirection << " vx " << c.heroVx << (c.running ? " running" : "");
        grabber->playerGrabbed = false;
    }
}

// Boarding the gap platform and leaving it each way: afterwards the hero's body has no parent, stands or
// falls where he was, and has none of the platform's speed.
TEST_F(PlatformsTest, TheHeroLeavesTheGapPlatformCleanly) {
    using G = game::GlobalVarsInGame;
    struct Case {
        const char* how;
        std::function<void(engine::Object& platform)> leave;
        int framesAfter;
    };
    auto press = [this](const char* key) {
        auto& script = app.module<engine::Input>().script();
        const uint64_t next = app.clock().frameCount() + 1;
        script.press(next, key);
        script.release(next + 5, key);
    };
    const std::vector<Case> cases = {
        {"jumps", [&](engine::Object&) { press("space"); }, 20},
        {"platform deactivated", [](engine::Object& p) { p.setOwnActive(false); }, 1},
        {"platform destroyed", [this](engine::Object& p) { world().destroy(&p); }, 1},
        {"dies",
         [this](engine::Object&) { world().findFirst<game::GameManager>()->CheckHealth(hero(), named("DeathLine")); },
         // The corpse lies 1 s, then a new body starts at the map start.
         150},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        engine::Object& platform = named("GapPlatform");
        hero().setPosition(platform.position() + engine::Vec3{0, 0.6f, 0});
        int waited = 0;
        while (hero().parent() != &platform && waited++ < 60)
            runFrames(1);
        ASSERT_EQ(hero().parent(), &platform) << c.how << ": boards when he lands on it";
        runFrames(10);
        ASSERT_EQ(hero().parent(), &platform) << c.how << ": rides it";
        const engine::Ref<engine::Object> kept(platform);
        c.leave(platform);
        runFrames(c.framesAfter);
        engine::Object& body = hero();
        EXPECT_EQ(body.parent(), nullptr) << c.how;
        EXPECT_TRUE(body.activeInTree()) << c.how;
        EXPECT_FALSE(body.pendingDestroy()) << c.how;
        EXPECT_NEAR(body.get<engine::Body>()->velocity().x, 0, 0.01f) << c.how << ": no velocity handed over";
        if (kept) {
            EXPECT_EQ(kept->findInChildren<game::PlayerOneScript>(true), nullptr) << c.how;
        }
        EXPECT_FALSE(G::playerIsDead) << c.how << ": the new body is up";
    }
}

} // namespace

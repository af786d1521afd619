// The pooled platform's course and turns, the spawners' detection, stop and catcher, and the carriers'
// rules for taking the hero and loose objects aboard, on the shipped Map03.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/enemies/body/enemies_through_map.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/grabber.hpp"
#include "game/level/platforms/new_grabber.hpp"
#include "game/level/platforms/new_plat_move.hpp"
#include "game/level/platforms/plat_spawner.hpp"
#include "game/level/platforms/plat_spawner_player_detector.hpp"
#include "game/level/platforms/platform_horizontal_grabber.hpp"
#include "game/level/platforms/repeat_plat_until.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

class SpawnerTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map03");
        runFrames(2);
        pools = game::ProjectilePools::Instance.get();
        ASSERT_TRUE(pools);
        // The lift's repeated spawns would share the pool with what a test hands out.
        lift().CancelRepeat();
    }

    engine::Object& named(const std::string& name) { return *world().findByName(name); }
    game::PlatSpawner& lift() { return *named("LiftSpawner").get<game::PlatSpawner>(); }
    game::PlatSpawner& shaft() { return *named("ShaftSpawner").get<game::PlatSpawner>(); }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Collider& heroCollider() { return *hero().get<engine::Collider>(); }
    game::PlayersController& controller() { return *world().findFirst<game::PlayersController>(); }
    // The platform a spawner has just placed.
    game::NewPlatMove* spawnedAt(game::PlatSpawner& spawner) {
        for (game::NewPlatMove* p : world().findAll<game::NewPlatMove>())
            if (p->object().position() == spawner.SpawnPoint->position()) return p;
        return nullptr;
    }
    int platformsOut() { return static_cast<int>(world().findAll<game::NewPlatMove>().size()); }

    // A platform from the pool, out of everything's way.
    game::NewPlatMove& loosePlatform(engine::Vec3 at) {
        game::NewPlatMove* p = pools->GetNewPlatMove();
        p->PlaceAt(at);
        return *p;
    }
    // A static box on `layer` at `at`.
    engine::Object& wall(engine::Vec3 at, int layer) {
        engine::Object& w = make("Wall");
        w.setLayer(layer);
        w.setPosition(at);
        w.add<engine::BoxCollider>().setSize({0.5f, 3});
        return w;
    }

    game::ProjectilePools* pools = nullptr;
};

TEST_F(SpawnerTest, AStraightPlatformTurnsOneStepPastEachRangeLimit) {
    game::NewPlatMove& p = loosePlatform({100, 30, 0});
    p.limitedMovement = true;
    p.horizontalMovement = true;
    p.moveDirection = {1, 0, 0};
    p.moveSpeed = 5;
    p.movRangeMax = 2;
    p.movRangeMin = 3;
    float most = 100, least = 100;
    for (int i = 0; i < 200; ++i) {
        runFrames(1);
        most = std::max(most, p.object().position().x);
        least = std::min(least, p.object().position().x);
    }
    // 0.1 a step: it turns on the step that ends at or beyond a limit, unclamped.
    EXPECT_GE(most, 102.0f - 1e-3f);
    EXPECT_LT(most, 102.1f + 1e-3f);
    EXPECT_LE(least, 97.0f + 1e-3f);
    EXPECT_GT(least, 96.9f - 1e-3f);
    EXPECT_FLOAT_EQ(p.object().position().y, 30);
}

TEST_F(SpawnerTest, CollisionsTurnThePlatformByLayer) {
    struct Case {
        int layer;
        bool changeOnCollision;
        bool turns;
    };
    const std::vector<Case> cases = {
        {7, false, true}, {7, true, true}, {6, true, true}, {6, false, false}, {0, true, false}};
    float y = 30;
    for (const Case& c : cases) {
        y += 10;
        game::NewPlatMove& p = loosePlatform({100, y, 0});
        p.moveDirection = {1, 0, 0};
        p.moveSpeed = 3;
        p.changeOnCollision = c.changeOnCollision;
        wall({103, y, 0}, c.layer);
        runSeconds(2);
        const bool turned = p.moveDirection.x < 0;
        EXPECT_EQ(turned, c.turns) << "layer " << c.layer << (c.changeOnCollision ? " changing" : "");
    }
}

TEST_F(SpawnerTest, ADetectorSpawnsOncePerDetectionAndTheStopReArmsTheSpawner) {
    auto* detector = named("ShaftSpawner").findInChildren<game::PlatSpawnerPlayerDetector>();
    ASSERT_TRUE(detector && detector->platSpawner);
    const int before = platformsOut();
    detector->triggerBegin(heroCollider());
    for (int i = 0; i < 120; ++i) {
        detector->triggerStay(heroCollider());
        runFrames(1);
    }
    EXPECT_EQ(platformsOut(), before + 1) << "one platform however long he stays";
    EXPECT_TRUE(shaft().instantiated);

    // The lift's stop cancels its repeats and clears its detection.
    auto* stop = named("LiftSpawner").findInChildren<game::RepeatPlatUntil>();
    ASSERT_TRUE(stop && stop->platSpawner);
    lift().callRepeating("CreatePlatform", 0, 2);
    lift().isDetected = lift().instantiated = true;
    stop->triggerBegin(heroCollider());
    EXPECT_FALSE(lift().hasPendingCall("CreatePlatform"));
    EXPECT_FALSE(lift().isDetected);
    EXPECT_FALSE(lift().instantiated);
}

TEST_F(SpawnerTest, TheCatcherGivesThePlatformBackAndTheSpawnerSendsItAgain) {
    const size_t pooled = pools->newPlatMovePool->pooled();
    shaft().CreatePlatform();
    game::NewPlatMove* plat = spawnedAt(shaft());
    ASSERT_TRUE(plat);
    // From y -0.15 up to the catcher at 9 at 1 per second.
    runSeconds(8.5);
    EXPECT_TRUE(plat->object().activeInTree());
    runSeconds(1);
    EXPECT_FALSE(plat->object().activeInTree());
    EXPECT_GT(pools->newPlatMovePool->pooled(), pooled) << "back in the pool";
    shaft().CreatePlatform();
    EXPECT_TRUE(plat->object().activeInTree()) << "the same platform, back at the spawn point";
    EXPECT_EQ(plat->object().position(), shaft().SpawnPoint->position());
}

// The horizontal carrier's judgement of a landing: the hero by his vertical speed, other things by where
// they are.
TEST_F(SpawnerTest, TheHorizontalCarrierTakesAGentleLandingAndWhatLandsOnTop) {
    engine::Object& platform = named("GapPlatform");
    auto& carrier = *platform.get<game::PlatformHorizontalGrabber>();
    struct Case {
        float vy;
        bool taken;
    };
    for (const Case& c : std::vector<Case>{{0.05f, true}, {-0.05f, true}, {0.06f, false}, {-0.06f, false}}) {
        hero().detach();
        hero().setPosition(platform.position() + engine::Vec3{0, 0.6f, 0});
        controller().rB->setVelocity({0, c.vy});
        engine::Collision col;
        col.otherObject = &hero();
        carrier.playerGrabbed = false;
        carrier.collisionBegin(col);
        EXPECT_EQ(carrier.playerGrabbed, c.taken) << c.vy;
        EXPECT_EQ(hero().parent() == &platform, c.taken) << c.vy;
    }
    // Leaving while running, he keeps the stored running speed.
    controller().isrunning = true;
    engine::Collision off;
    off.otherObject = &hero();
    carrier.playerGrabbed = true;
    carrier.collisionEnd(off);
    EXPECT_FALSE(carrier.playerGrabbed);
    EXPECT_FLOAT_EQ(controller().movementSpeed, carrier.playerRunning);
    EXPECT_EQ(hero().parent(), nullptr);
    controller().isrunning = false;

    struct Thing {
        const char* what;
        float dy;
        int layer;
        bool taken;
    };
    engine::Object& home = make("Home");
    for (const Thing& t : std::vector<Thing>{{"crate on top", 0.5f, 0, true},
                                             {"crate below", -0.5f, 0, false},
                                             {"rock on top", 0.5f, 7, false},
                                             {"solid on top", 0.5f, 6, false}}) {
        engine::Object& thing = make(t.what, &home);
        thing.setLayer(t.layer);
        thing.setPosition(platform.position() + engine::Vec3{0, t.dy, 0});
        engine::Collision col;
        col.otherObject = &thing;
        carrier.collisionBegin(col);
        EXPECT_EQ(thing.parent() == &platform, t.taken) << t.what;
        carrier.collisionEnd(col);
        // Leaving, a thing is detached, wherever it was; layers 6 and 7 are left alone.
        EXPECT_EQ(thing.parent(), t.layer == 0 ? nullptr : &home) << t.what;
    }

    // An enemy riding through the map goes back under the parent it recorded.
    engine::Object& enemy = make("Enemy");
    enemy.add<game::EnemiesThroughMap>().currentParent = &home;
    enemy.setPosition(platform.position() + engine::Vec3{0, 0.5f, 0});
    engine::Collision col;
    col.otherObject = &enemy;
    carrier.collisionBegin(col);
    EXPECT_EQ(enemy.parent(), &platform);
    carrier.collisionEnd(col);
    EXPECT_EQ(enemy.parent(), &home);
}

// The trigger carriers read the hero's colliders by their parents; the shipped body keeps its colliders
// one level down, so a probe collider is added where these carriers look.
TEST_F(SpawnerTest, TheTriggerCarriersTakeAStillHeroAndLetHimGo) {
    engine::Object& body = hero();
    engine::Object& sprites = *body.child(0);
    engine::Object& deep = make("DeepProbe", &sprites);
    auto& deepCollider = deep.add<engine::BoxCollider>();
    deepCollider.setTrigger(true);
    engine::Object& near = make("NearProbe", &body);
    near.setTag("Player");
    auto& nearCollider = near.add<engine::BoxCollider>();
    nearCollider.setTrigger(true);
    game::PlayersController& pc = controller();

    // The newer carrier: not while rising; let go 0.1 s after the contact ends.
    auto& older = *named("TriggerCarrier").findInChildren<game::Grabber>();
    engine::Object& platform = named("GapPlatform");
    auto& carrierOfNew = platform.add<game::NewGrabber>();
    // In the air, so that the body's own standing rules do not parent or release it meanwhile.
    body.setPosition({12, 4, 0});
    pc.rB->setGravityScale(0);
    runFrames(1);
    pc.rB->setVelocity({0, 1});
    carrierOfNew.triggerBegin(deepCollider);
    EXPECT_NE(body.parent(), &platform) << "rising";
    pc.rB->setVelocity({0, 0});
    carrierOfNew.triggerStay(deepCollider);
    EXPECT_EQ(body.parent(), &platform);
    EXPECT_TRUE(carrierOfNew.playerOneOnPlat);
    carrierOfNew.triggerEnd(deepCollider);
    EXPECT_EQ(body.parent(), &platform);
    runSeconds(0.05);
    EXPECT_EQ(body.parent(), &platform) << "not yet";
    runSeconds(0.1);
    EXPECT_EQ(body.parent(), nullptr);

    // The older carrier: only at exactly no vertical speed; both speeds one up while aboard.
    body.detach();
    const float walk = pc.movementSpeed, run = pc.runningSpeed;
    pc.rB->setVelocity({0, -0.01f});
    older.triggerBegin(nearCollider);
    EXPECT_EQ(body.parent(), nullptr);
    EXPECT_FLOAT_EQ(pc.movementSpeed, walk);
    older.triggerEnd(nearCollider);
    EXPECT_FLOAT_EQ(pc.movementSpeed, walk);
    pc.rB->setVelocity({0, 0});
    older.triggerBegin(nearCollider);
    EXPECT_EQ(body.parent(), &older.object());
    EXPECT_FLOAT_EQ(pc.movementSpeed, walk + 1);
    EXPECT_FLOAT_EQ(pc.runningSpeed, run + 1);
    older.triggerEnd(nearCollider);
    EXPECT_EQ(body.parent(), nullptr) << "his parent from before";
    EXPECT_FLOAT_EQ(pc.movementSpeed, walk);
    EXPECT_FLOAT_EQ(pc.runningSpeed, run);
}

TEST_F(SpawnerTest, ASpawnerWithoutASpawnPointSaysSoAndSpawnsAtItself) {
    engine::LogCapture log;
    engine::Object* bare = engine::instantiate(world(), gamekit::templateFrom(R"({"name": "Bare",
        "transform": {"position": [120, 40]},
        "components": [{"type": "PlatSpawner", "fields": {"waitToDetector": true, "moveSpeed": 2}}]})"));
    ASSERT_TRUE(bare);
    auto& spawner = *bare->get<game::PlatSpawner>();
    spawner.projectilePools = pools;
    runFrames(1);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "PlatSpawner 'Bare(Clone)': no SpawnPoint, its platforms start here"));
    spawner.CreatePlatform();
    bool placed = false;
    for (game::NewPlatMove* p : world().findAll<game::NewPlatMove>())
        placed = placed || (p->object().position() == engine::Vec3{120, 40, 0} && p->moveSpeed == 2);
    EXPECT_TRUE(placed);
}

} // namespace

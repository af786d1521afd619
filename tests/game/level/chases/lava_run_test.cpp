// The lava run on the shipped Map07: the starter, the rising lava, the gate, the falling platforms, the
// finisher and the quake, and the restore after a death at each stage of the run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/flow/chain/map07_manager.hpp"
#include "game/flow/chain/map08_manager.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/chases/falling_bg_rocks_spawner.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/chases/plat_lava_starter_detector.hpp"
#include "game/level/chases/platform_lava_fall.hpp"
#include "game/level/chases/platform_lava_fall_spawner.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The pointers go into the loaded Map07 and are valid only as long as that scene is. A test that
// loads a map again must look its objects up afresh instead of using these members.
class LavaRunTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map07");
        runFrames(2);
        lava = world().findFirst<game::MovingLava>().get();
        manager = world().findFirst<game::Map07Manager>().get();
        // Both detectors are of one type, and only their finisher flag tells which member takes
        // which. If the map lacked one of them its pointer would stay null, and the assertions
        // below would stop the test before it is used.
        for (game::PlatLavaStarterDetector* d : world().findAll<game::PlatLavaStarterDetector>())
            (d->finisher ? finisher : starter) = d;
        ASSERT_TRUE(lava);
        ASSERT_TRUE(manager);
        ASSERT_TRUE(starter);
        ASSERT_TRUE(finisher);
    }

    // Looked up at each call instead of kept, so it also finds the hero of a scene loaded later in
    // the test.
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Collider& heroCollider() { return *hero().get<engine::Collider>(); }
    float lavaY() { return lava->object().position().y; }
    // A local height, not a world one: the closed value of -21.75 used in these tests is relative
    // to the gate's parent.
    float gateY() { return manager->GroundGateLava->localPosition().y; }
    // The search passes over inactive objects, so platforms resting in the pool do not count. Zero
    // therefore means that none is out, not that none exists.
    int activePlatforms() { return static_cast<int>(world().findAll<game::PlatformLavaFall>().size()); }

    game::MovingLava* lava = nullptr;
    game::Map07Manager* manager = nullptr;
    game::PlatLavaStarterDetector* starter = nullptr;
    game::PlatLavaStarterDetector* finisher = nullptr;
};

TEST_F(LavaRunTest, SceneDataReachesTheComponents) {
    EXPECT_TRUE(lava->variableSpeed);
    EXPECT_FLOAT_EQ(lava->finishSpeed, 1.5f);
    EXPECT_FLOAT_EQ(lava->maxHeight, 3);
    EXPECT_EQ(starter->platfromFallSpawner.size(), 2u);
    EXPECT_TRUE(starter->movingLava);
    EXPECT_TRUE(manager->GroundGateLava && manager->upperRocks && manager->upperLimit && manager->lava);
    EXPECT_EQ(manager->platsLavaDet.size(), 2u);
    ASSERT_TRUE(game::ProjectilePools::Instance);
    EXPECT_TRUE(game::ProjectilePools::Instance->platformLavaFallPool.has_value());
}

TEST_F(LavaRunTest, StarterStartsPlatformsAtOnceAndTheLavaTenSecondsLater) {
    const float startY = lavaY();
    const float openGate = gateY();
    starter->triggerBegin(heroCollider());
    EXPECT_TRUE(starter->GetDetected());
    EXPECT_TRUE(starter->tmpPlatLavaFall);
    // Half a second short of the ten-second delay: lava and gate must still be untouched here. The
    // next second carries the clock to 10.5 s, just past it.
    runSeconds(9.5);
    EXPECT_FLOAT_EQ(lavaY(), startY);
    EXPECT_FLOAT_EQ(gateY(), openGate);
    EXPECT_GT(activePlatforms(), 2);
    runSeconds(1.0);
    EXPECT_GT(lavaY(), startY);
    // The gate closes together with the lava's start, not with the touch on the starter, so the
    // hero still has an open way during the first ten seconds.
    EXPECT_FLOAT_EQ(gateY(), -21.75f);
}

// What a restore leaves, at any stage of the run: the lava stands hidden until it is back at its start,
// then shows; the starter can fire again; no platform of the run is left out; the gate is open.
enum class Stage { BeforeStart, MidRun, AfterCheckpoint, OnLavaPlatform };

// The name becomes the last part of the test's name, so it must be unique among the cases and made
// of letters, digits or underscores.
struct RestoreCase {
    const char* name;
    Stage stage;
};

// A separate fixture keeps the parameter away from the plain tests on LavaRunTest, which run once,
// while this one runs once per stage with the same set-up.
class LavaRestoreTest : public LavaRunTest, public ::testing::WithParamInterface<RestoreCase> {};

// Brings the run to the stage asked for, restores it, and looks three times: at once, after the
// lava is back, and after a wait long enough for a forgotten start to show. It ends by running the
// starter again.
TEST_P(LavaRestoreTest, PutsTheRunBackToItsStart) {
    const float startY = lavaY();
    const float openGate = gateY();
    game::PlatformLavaFall* ridden = nullptr;
    const Stage stage = GetParam().stage;
    // Activated before the run begins, so the check further down can tell that neither the run nor
    // the restore replaces the last checkpoint.
    if (stage == Stage::AfterCheckpoint) world().findFirst<game::CheckPoint>()->ActivateCheckPoint();
    if (stage != Stage::BeforeStart) {
        starter->triggerBegin(heroCollider());
        runSeconds(12); // platforms fall, the lava has risen and the gate is closed
        // Without a risen lava and a closed gate the checks after the restore would pass even if
        // it did nothing, so the test stops here in that case.
        ASSERT_GT(lavaY(), startY);
        ASSERT_FLOAT_EQ(gateY(), -21.75f);
    }
    if (stage == Stage::OnLavaPlatform) {
        std::vector<game::PlatformLavaFall*> falling = world().findAll<game::PlatformLavaFall>();
        ASSERT_FALSE(falling.empty());
        ridden = falling.front(); // a pooled one: the pools made theirs before the run's own group
        // Guards the choice of the first platform found: if the search order changed and gave one
        // of the run's own group, the case would no longer cover a hero riding a pooled platform.
        ASSERT_EQ(ridden->object().parent(), &game::ProjectilePools::Instance->object());
        hero().attachTo(&ridden->object(), true);
    }
    // Read after the hero is attached, so the later comparison shows what the restore does to the
    // position and nothing that attaching did.
    const engine::Vec3 heroAt = hero().position();

    // No frame runs between this call and the block of checks that follows, so they hold what the
    // call does by itself: starter cleared, cycle ended, lava hidden, gate open and platforms put
    // away.
    manager->RestoreLavaAndPlatsNow();
    EXPECT_FALSE(starter->GetDetected());
    EXPECT_FALSE(lava->cycling());
    EXPECT_FALSE(lava->get<engine::MeshView>()->enabled());
    EXPECT_FLOAT_EQ(gateY(), openGate);
    EXPECT_EQ(activePlatforms(), 0);
    if (ridden) {
        // The hero must be let go before the platform is switched off. Left as its child, the hero
        // would become inactive along with it.
        EXPECT_NE(hero().parent(), &ridden->object());
        EXPECT_TRUE(hero().activeInTree());
        EXPECT_EQ(hero().position(), heroAt);
        EXPECT_FALSE(ridden->object().activeInTree());
    }
    // A second restore while the first is under way changes nothing more.
    manager->RestoreLavaAndPlatsNow();
    // The lava shows again between 1.05 s and 1.15 s after a stop, as the test of StopLavaDetector
    // finds, so 1.2 s is just late enough to see it back and visible.
    runSeconds(1.2);
    EXPECT_FLOAT_EQ(lavaY(), startY);
    EXPECT_TRUE(lava->get<engine::MeshView>()->enabled());
    EXPECT_TRUE(lava->object().get<engine::Collider>()->enabled());
    EXPECT_EQ(activePlatforms(), 0);
    // Longer than the starter's ten-second delay, so a start that outlived the restore would have
    // moved the lava by now.
    runSeconds(11);
    EXPECT_FLOAT_EQ(lavaY(), startY) << "nothing starts the lava again but the starter";
    if (stage == Stage::AfterCheckpoint) {
        EXPECT_EQ(G::lastCheckPoint.get(), &world().findFirst<game::CheckPoint>()->object());
    }

    // The starter starts the run again.
    starter->triggerBegin(heroCollider());
    // The flag was cleared by the restore. Were it still set from the first touch, this check
    // could not tell a new start from the old one, which is why it was checked as false above.
    EXPECT_TRUE(starter->GetDetected());
    runSeconds(10.5);
    EXPECT_GT(lavaY(), startY);
}

// The last argument turns a case into its name, which gives, for example,
// Stages/LavaRestoreTest.PutsTheRunBackToItsStart/MidRun instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Stages, LavaRestoreTest,
                         ::testing::Values(RestoreCase{"BeforeStart", Stage::BeforeStart},
                                           RestoreCase{"MidRun", Stage::MidRun},
                                           RestoreCase{"AfterCheckpoint", Stage::AfterCheckpoint},
                                           RestoreCase{"OnLavaPlatform", Stage::OnLavaPlatform}),
                         [](const ::testing::TestParamInfo<RestoreCase>& p) { return std::string(p.param.name); });

// The rising speed by the hero's distance from the lava's body, with the scene's 0.5 to 0.8 over 25.
struct SpeedCase {
    // Measured straight up from the lava's position, since the test puts the hero at the same x.
    float distance;
    bool variable;
    bool finished;
    float expected;
};

TEST_F(LavaRunTest, RisingSpeedFollowsTheHerosDistance) {
    // Halfway, 12.5 of 25, gives 0.5 + 0.3 * 0.5 = 0.65, and beyond 25 the speed stays at 0.8.
    // With the variable speed off it is a fixed 2, and a finished run gives 1.5 even where the
    // distance would give 0.65.
    const SpeedCase cases[] = {
        {0, true, false, 0.5f},  {12.5f, true, false, 0.65f}, {25, true, false, 0.8f},
        {60, true, false, 0.8f}, {12.5f, false, false, 2.0f}, {12.5f, true, true, 1.5f},
    };
    for (const SpeedCase& c : cases) {
        // Both flags are set in each case, so nothing carries over from the one before. No frame
        // runs in the loop either, so the lava cannot move between placing the hero and asking for
        // the speed.
        lava->variableSpeed = c.variable;
        lava->finished = c.finished;
        const engine::Vec3 at = lava->object().position();
        hero().setPosition({at.x, at.y + c.distance, 0});
        EXPECT_NEAR(lava->AdjustSpeed(), c.expected, 1e-4f) << "distance " << c.distance;
    }
}

// At 2 per second and a height of 5 the lava rises until 2.5 s, waits until 3.5 s and is down
// again at 6 s. The checks fall at 1.0, 2.6, 3.4, 4.4 and 6.4 s, one in each part of the cycle.
TEST_F(LavaRunTest, CycleRisesPausesSinksAndPausesAtTheDefaults) {
    // The hero is out of the way: a death in the lava would end the run and leave the map.
    hero().setOwnActive(false);
    lava->variableSpeed = false;
    lava->maxHeight = 5;
    const float startY = lavaY();
    lava->StartMovingLavaNow();
    lava->StartMovingLavaNow(); // a second start changes nothing
    runSeconds(1.0);
    EXPECT_NEAR(lavaY() - startY, 2.0f, 0.1f);
    runSeconds(1.6); // at the top after 2.5 s, waiting 1 s
    EXPECT_NEAR(lavaY() - startY, 5.0f, 0.05f);
    const float top = lavaY();
    runSeconds(0.8);
    EXPECT_FLOAT_EQ(lavaY(), top);
    runSeconds(1.0); // sinking at 2 per second
    EXPECT_LT(lavaY(), top - 1.0f);
    // This is 0.4 s after the lava reached the bottom. Without a pause there it would already have
    // climbed about 0.8, far outside the tolerance.
    runSeconds(2.0);
    EXPECT_NEAR(lavaY(), startY, 0.05f);
}

TEST_F(LavaRunTest, StopOnAStarterThatNeverFiredStillResetsTheLavaAndOpensTheGate) {
    const float startY = lavaY();
    const float openGate = gateY();
    // Started directly on the lava, so the starter's detected flag stays false. That is the state
    // in which the stop must still do its work.
    lava->StartMovingLavaNow();
    runSeconds(2);
    // The starter did not run and so did not close the gate. It is lowered by hand, or the last
    // check would find it open without anything having opened it.
    manager->GroundGateLava->setLocalPosition({manager->GroundGateLava->localPosition().x, -21.75f, 0});
    starter->StopLavaDetector();
    EXPECT_FALSE(lava->get<engine::MeshView>()->enabled());
    // Pins the order of the reset: at 1.05 s the lava is at its start but still hidden, and it
    // shows within the next 0.1 s. Shown earlier, it would be seen jumping back.
    runSeconds(1.05);
    EXPECT_FLOAT_EQ(lavaY(), startY);
    EXPECT_FALSE(lava->get<engine::MeshView>()->enabled());
    runSeconds(0.1);
    EXPECT_TRUE(lava->get<engine::MeshView>()->enabled());
    EXPECT_FLOAT_EQ(gateY(), openGate);
}

TEST_F(LavaRunTest, PlatformsFallUntilTheirTimeIsUpAndChooseTheirSpeedAtEachHandOut) {
    auto& pools = *game::ProjectilePools::Instance;
    game::PlatformLavaFall* p = pools.GetPlatformLavaFall();
    ASSERT_NE(p, nullptr);
    // High over the map, where nothing but time ends its fall.
    p->object().setPosition({60, 80, 0});
    // Set after the hand-out but before a frame has run. The platform picks its speed after that
    // point, so these values count for this fall.
    p->randomVelocity = false;
    p->manualVelocity = 1.5f;
    const float y0 = p->object().position().y;
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(p->fallingVelocity, 1.5f);
    EXPECT_NEAR(y0 - p->object().position().y, 1.5f, 0.05f);
    // Together with the first second this makes 20.5 s, just past the platform's 20 s.
    runSeconds(19.5);
    EXPECT_FALSE(p->object().activeInTree()) << "back in the pool after 20 s";

    // Handed out again with another speed: the new one holds.
    game::PlatformLavaFall* again = pools.GetPlatformLavaFall();
    // The rest is about reuse, so it must be the very same platform that comes back, with its old
    // speed of 1.5 still in it when the new one is set.
    ASSERT_EQ(again, p);
    again->object().setPosition({60, 80, 0});
    // The random speed is still off from the first hand-out, as the pool gives the platform back
    // with that setting kept.
    again->manualVelocity = 3;
    again->paused = true;
    runFrames(2);
    EXPECT_FLOAT_EQ(again->fallingVelocity, 3.0f);
    // Five seconds more than a falling platform gets, so one whose time ran on while paused would
    // be gone.
    runSeconds(25);
    EXPECT_TRUE(again->object().activeInTree()) << "a paused platform never goes back";
}

TEST_F(LavaRunTest, FinisherStartsTheQuakeThatARestoreDoesNotEnd) {
    starter->triggerBegin(heroCollider());
    finisher->triggerBegin(heroCollider());
    EXPECT_TRUE(manager->finished);
    // The manager's own flag is set by the touch itself. What hangs on it, such as the lava's
    // flag, the upper limit and the rocks, is given two frames to follow.
    runFrames(2);
    EXPECT_TRUE(lava->finished);
    EXPECT_FALSE(manager->upperLimit->activeInTree());
    EXPECT_FALSE(manager->upperRocks->activeInTree());
    EXPECT_TRUE(world().findFirst<game::FallingBGRocksSpawner>()->canSpawn);
    EXPECT_TRUE(manager->quakeStartPlayed);
    EXPECT_TRUE(manager->audioSource->isPlaying());
    // The restore takes back the run but not its end: a hero who dies after the finisher must not
    // find the quake undone.
    manager->RestoreLavaAndPlatsNow();
    runFrames(2);
    EXPECT_TRUE(manager->finished);
    EXPECT_TRUE(lava->finished);
}

TEST_F(LavaRunTest, ReloadInMidRunStartsTheMapAfresh) {
    starter->triggerBegin(heroCollider());
    runSeconds(11);
    engine::LogCapture log;
    world().loadNow("Map07");
    runFrames(2);
    // The lava member still points into the scene that was just unloaded, so the new one has to be
    // looked up.
    auto* fresh = world().findFirst<game::MovingLava>().get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->cycling());
    for (game::PlatLavaStarterDetector* d : world().findAll<game::PlatLavaStarterDetector>())
        EXPECT_FALSE(d->GetDetected());
    EXPECT_EQ(activePlatforms(), 0);
    EXPECT_FALSE(world().findFirst<game::Map07Manager>()->finished);
    runSeconds(11);
    EXPECT_FALSE(fresh->cycling()) << "the old run's 10 s start died with its scene";
}

// Leaves the map at 3 s, while the lava's start is still 7 s away. The 12 s spent in Map08 would
// bring that start up if it were not tied to the old scene.
TEST_F(LavaRunTest, SceneChangeInMidRunLeavesNothingRunning) {
    starter->triggerBegin(heroCollider());
    runSeconds(3);
    // A static value that survives a scene load by itself, so finding it false later shows that
    // the new map cleared it.
    G::statueForbbiden = true;
    engine::LogCapture log;
    world().loadNow("Map08");
    runSeconds(12);
    EXPECT_FALSE(world().findFirst<game::Map07Manager>());
    EXPECT_FALSE(world().findFirst<game::MovingLava>());
    EXPECT_TRUE(world().findFirst<game::Map08Manager>());
    EXPECT_FALSE(G::statueForbbiden) << "map 8 allows the statue again";
    EXPECT_FALSE(log.contains("The lava rises and the ground gate closes"));
}

} // namespace

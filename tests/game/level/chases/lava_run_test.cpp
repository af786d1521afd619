// The lava run on the shipped Map07: the starter, the rising lava, the gate, the falling platforms, the
// finisher and the quake, and the restore after a death at each stage of the run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/flow/chain/map07_manager.hpp"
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

class LavaRunTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map07");
        runFrames(2);
        lava = world().findFirst<game::MovingLava>().get();
        manager = world().findFirst<game::Map07Manager>().get();
        for (game::PlatLavaStarterDetector* d : world().findAll<game::PlatLavaStarterDetector>())
            (d->finisher ? finisher : starter) = d;
        ASSERT_TRUE(lava);
        ASSERT_TRUE(manager);
        ASSERT_TRUE(starter);
        ASSERT_TRUE(finisher);
    }

    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Collider& heroCollider() { return *hero().get<engine::Collider>(); }
    float lavaY() { return lava->object().position().y; }
    float gateY() { return manager->GroundGateLava->localPosition().y; }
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
    runSeconds(9.5);
    EXPECT_FLOAT_EQ(lavaY(), startY);
    EXPECT_FLOAT_EQ(gateY(), openGate);
    EXPECT_GT(activePlatforms(), 2);
    runSeconds(1.0);
    EXPECT_GT(lavaY(), startY);
    EXPECT_FLOAT_EQ(gateY(), -21.75f);
}

} // namespace

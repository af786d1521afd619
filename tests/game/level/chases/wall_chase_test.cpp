// The wall chase on the shipped Map08: the wall's speed by the hero's lead, its stop and return, the
// spikes, the background strip, and the map-8 manager while the hero is dead and across reloads.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/chain/map08_manager.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/chases/background_scaler.hpp"
#include "game/level/chases/ground_starter_detector.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"
#include "game/level/chases/spike_restarter.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Each test begins with a freshly loaded Map08 and the wall at rest. The wall and manager pointers
// belong to that load, while start is a plain number and can still be compared after a reload.
class WallChaseTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map08");
        runFrames(2);
        wall = world().findFirst<game::MovingWallToRight>().get();
        manager = world().findFirst<game::Map08Manager>().get();
        ASSERT_TRUE(wall);
        ASSERT_TRUE(manager);
        // Taken before a test moves anything, as this is the place the wall has to come back to.
        start = wallX();
    }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Collider& heroCollider() { return *hero().get<engine::Collider>(); }
    float wallX() { return wall->object().position().x; }
    // Reads the first of the two listed sprites as a sample. It is 50 while the wall advances and
    // 4 once the wall has been reset.
    int order() { return wall->gOToChangeLayerOrder.at(0)->sortingOrder; }
    // Compares the whole text, so a change of wording in the logged message must be made here too,
    // or the count falls to 0.
    int stopsLogged(const engine::LogCapture& log) {
        int n = 0;
        for (const engine::LogLine& l : log.lines())
            if (l.text == "The hero is dead: the wall stops and goes back") ++n;
        return n;
    }

    game::MovingWallToRight* wall = nullptr;
    game::Map08Manager* manager = nullptr;
    float start = 0;
};

TEST_F(WallChaseTest, SceneDataReachesTheComponents) {
    EXPECT_EQ(manager->movingWall.get(), wall);
    EXPECT_EQ(wall->gOToChangeLayerOrder.size(), 2u);
    EXPECT_TRUE(wall->spriteShapeROrder);
    EXPECT_FLOAT_EQ(wall->distanceThreshold, 10);
    EXPECT_TRUE(wall->variableSpeed);
    EXPECT_FLOAT_EQ(world().findFirst<game::BackgroundScaler>()->maxScaleX, 15);
}

// The speed by the hero's lead over the wall, at the defaults (0.5 to 2 over 25, finishing at 1.5).
struct WallSpeedCase {
    // The hero's x minus the wall's x; a negative lead puts the hero behind the wall.
    float lead;
    bool variable;
    bool finished;
    float expected;
};

TEST_F(WallChaseTest, SpeedFollowsTheHerosLead) {
    // The map sets 10, but the numbers below are worked out for 25.
    wall->distanceThreshold = 25;
    // A lead of 12.5 gives 0.5 + 1.5 * 0.5 = 1.25, and 0.001 gives 0.5 + 1.5 * 0.00004 = 0.50006.
    // The speed thus jumps from 0 to just over 0.5 as soon as the hero is ahead. A lead of zero or
    // less stops the wall, and the last case shows that this comes before the finishing speed.
    const WallSpeedCase cases[] = {
        {-3, true, false, 0},        {0, true, false, 0},       {0.001f, true, false, 0.50006f},
        {12.5f, true, false, 1.25f}, {25, true, false, 2},      {40, true, false, 2},
        {12.5f, false, false, 2},    {12.5f, true, true, 1.5f}, {-1, true, true, 0},
    };
    for (const WallSpeedCase& c : cases) {
        wall->variableSpeed = c.variable;
        wall->finished = c.finished;
        hero().setPosition({wallX() + c.lead, 0.7f, 0});
        EXPECT_NEAR(wall->AdjustSpeed(), c.expected, 1e-4f) << "lead " << c.lead;
    }
}

TEST_F(WallChaseTest, AdvancesOnlyWhileTheHeroIsAhead) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    // The wall gains 2 on the hero in this second, so the lead shrinks from 12 to about 10 and
    // stays at the threshold or above: full speed for the whole second.
    runSeconds(1.0);
    const float moved = wallX() - start;
    EXPECT_NEAR(moved, 2.0f, 0.1f) << "12 ahead with a threshold of 10: full speed";
    EXPECT_NEAR(wall->currentSpeed, 2.0f, 1e-4f);
    EXPECT_EQ(order(), 50);
    // The hero behind the wall: it stands.
    hero().setPosition({start - 3, 0.7f, 0});
    // The position is taken after these frames, since the wall may still finish a step begun
    // before the hero was moved.
    runFrames(3);
    const float held = wallX();
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(wallX(), held);
    EXPECT_FLOAT_EQ(wall->currentSpeed, 0);
}

// The wall must still be where it stopped after 0.9 s and back at its start 0.2 s later, which
// places the return at about one second after the stop.
TEST_F(WallChaseTest, StopStandsOneSecondThenGoesBackAndASecondStartChangesNothing) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    wall->StartMovingWallNow();
    runSeconds(1.5);
    wall->StopMovingWall();
    runFrames(2); // the step under way ends
    const float stopped = wallX();
    runSeconds(0.9);
    EXPECT_FLOAT_EQ(wallX(), stopped);
    EXPECT_FALSE(wall->advancing());
    runSeconds(0.2);
    EXPECT_FLOAT_EQ(wallX(), start);
    EXPECT_EQ(order(), 4);
    // Once forgotten, the starter starts it again.
    world().findFirst<game::GroundStarterDetector>()->triggerBegin(heroCollider());
    // No frame runs between the touch and this check, so the starter sets the wall going within
    // the call itself.
    EXPECT_TRUE(wall->advancing());
}

TEST_F(WallChaseTest, SpikesPutTheWallBackAtOnceForTheHeroOnly) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    runSeconds(1.0);
    auto* spikes = world().findFirst<game::SpikeRestarter>().get();
    // Has a collider but no hero component or tag. The trigger is called directly, so where the
    // crate stands does not matter.
    engine::Object& other = make("Crate");
    auto& c = other.add<engine::BoxCollider>();
    spikes->triggerBegin(c);
    EXPECT_TRUE(wall->advancing());
    spikes->triggerBegin(heroCollider());
    // The chase and the sprite order end inside the call, without the one-second stand of
    // StopMovingWall. Only the position is given two frames.
    EXPECT_FALSE(wall->advancing());
    EXPECT_EQ(order(), 4);
    runFrames(2);
    EXPECT_FLOAT_EQ(wallX(), start);
}

TEST_F(WallChaseTest, BackgroundStripStretchesLeftAsTheWallAdvances) {
    auto* strip = world().findFirst<game::BackgroundScaler>().get();
    const engine::Vec3 scale = strip->object().localScale();
    const engine::Vec3 local = strip->object().localPosition();
    // The wall is placed by hand and not started, so the strip is seen to follow the wall's
    // position and not whether it is advancing.
    wall->object().setPosition({start + 7.5f, wall->object().position().y, 0});
    runFrames(2);
    // An advance of 7.5 is half the way to the full scale of 15. From a scale of 5, say, the strip
    // would go to 10 and its position 5 to the left, the same amount it gained.
    const float expected = scale.x + (15 - scale.x) * 0.5f;
    EXPECT_NEAR(strip->object().localScale().x, expected, 1e-4f);
    EXPECT_NEAR(strip->object().localPosition().x, local.x - (expected - scale.x), 1e-4f);
    strip->ResetBackground();
    // Checked before another frame runs, because the wall still stands 7.5 from its start.
    EXPECT_EQ(strip->object().localScale(), scale);
}

TEST_F(WallChaseTest, WhileTheHeroStaysDeadTheWallIsStoppedOnceASecond) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    runSeconds(1.0);
    engine::LogCapture log;
    auto pc = world().findFirst<game::PlayersController>();
    ASSERT_TRUE(pc);
    pc->isDead = true;
    runSeconds(3.5);
    // One stop at once and one after each full second, at about 0, 1, 2 and 3 s, make four within
    // 3.5 s.
    EXPECT_EQ(stopsLogged(log), 4);
    EXPECT_FALSE(wall->advancing());
    pc->isDead = false;
    manager->RestoreWallPosNow();
    EXPECT_FLOAT_EQ(wallX(), start);
    // Two seconds would bring further stops if the repetition outlived the hero's death, so the
    // count must stay at four.
    runSeconds(2);
    EXPECT_EQ(stopsLogged(log), 4);
}

TEST_F(WallChaseTest, MapStartAllowsTheStatueAndAReloadInMidChaseStartsAfresh) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    runSeconds(1.0);
    G::statueForbbiden = true;
    world().loadNow("Map08");
    runFrames(2);
    EXPECT_FALSE(G::statueForbbiden);
    auto* fresh = world().findFirst<game::MovingWallToRight>().get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->advancing());
    // The new wall is compared with the start read from the first load, so a position carried over
    // from the broken-off chase would show.
    EXPECT_FLOAT_EQ(fresh->object().position().x, start);
    runSeconds(1);
    EXPECT_FLOAT_EQ(fresh->object().position().x, start);
}

TEST_F(WallChaseTest, SceneChangeInMidChaseLeavesNoWallBehind) {
    hero().setPosition({start + 12, 0.7f, 0});
    wall->StartMovingWallNow();
    runSeconds(1.0);
    world().loadNow("Map07");
    // Time for anything left of the chase to run on in the other map, where neither the wall nor
    // its manager may turn up.
    runSeconds(2);
    EXPECT_FALSE(world().findFirst<game::MovingWallToRight>());
    EXPECT_FALSE(world().findFirst<game::Map08Manager>());
}

} // namespace

// The rest of the fixed-course movers on the shipped Map03: the elevators' routes with and without a
// rider, the circling senses, the torque-driven pendulum, the hopping platform with a rider and the tilt
// that follows horizontal motion.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/platforms/circle_movement.hpp"
#include "game/level/platforms/elevator_platform.hpp"
#include "game/level/platforms/new_plat_move.hpp"
#include "game/level/platforms/pendulum_impulse.hpp"
#include "game/level/platforms/plat_spawner.hpp"
#include "game/level/platforms/platform_jumper.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

class MoversTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map03");
        runFrames(2);
        world().findByName("LiftSpawner")->get<game::PlatSpawner>()->CancelRepeat();
    }
    engine::Object& named(const std::string& name) { return *world().findByName(name); }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
};

TEST_F(MoversTest, AnElevatorCarriesItsRiderToTheEndAndComesBackWhenHeLeavesMidRoute) {
    auto& elevator = *named("Elevator").get<game::ElevatorPlatform>();
    // The last stop lies off the plane: it is reached all the same.
    engine::Object& last = *elevator.waypoints[2];
    last.setPosition({82, 10, 3});
    runSeconds(1);
    EXPECT_EQ(named("Elevator").position().xy(), (engine::Vec2{80, 6})) << "waits for a rider";

    elevator.pOne->isOnPlatform = true;
    engine::Collision col;
    col.otherObject = &hero();
    elevator.collisionBegin(col);
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        runFrames(1);
        highest = std::max(highest, named("Elevator").position().y);
    }
    EXPECT_EQ(elevator.target, 2) << "past the middle stop, on to the last";
    // He steps off mid-route: the leg to the last stop is finished, then the platform heads back.
    elevator.collisionEnd(col);
    for (int i = 0; i < 360; ++i) {
        runFrames(1);
        highest = std::max(highest, named("Elevator").position().y);
    }
    EXPECT_NEAR(highest, 10, 1e-3);
    EXPECT_EQ(named("Elevator").position().xy(), (engine::Vec2{80, 6}));
    EXPECT_EQ(named("Elevator").position().z, 0);
    EXPECT_EQ(elevator.target, 0);
}

TEST_F(MoversTest, APerpetualElevatorRunsItsRouteRoundForEver) {
    auto& elevator = *named("PerpetualElevator").get<game::ElevatorPlatform>();
    std::string visited;
    int last = elevator.target;
    for (int i = 0; i < 60 * 20; ++i) {
        runFrames(1);
        if (elevator.target != last) visited += std::to_string(last = elevator.target);
    }
    // From the middle stop to the last, round to the first and on to the middle again.
    EXPECT_EQ(visited.substr(0, 3), "201");
}

TEST_F(MoversTest, TheTwoCirclingMoversTurnOppositeWaysForTheSameSense) {
    game::NewPlatMove* pooled = game::ProjectilePools::Instance->GetNewPlatMove();
    pooled->PlaceAt({100, 30, 0});
    pooled->circleMovement = true;
    pooled->clockwise = true;
    pooled->moveSpeed = 1;
    auto& circle = *named("CirclePlatform").get<game::CircleMovement>();
    ASSERT_TRUE(circle.clockwise);
    runSeconds(0.5);
    EXPECT_LT(pooled->angle, 0);
    EXPECT_LT(pooled->object().position().y, 30);
    EXPECT_GT(circle.angle, 0);
    EXPECT_GT(named("CirclePlatform").position().y, circle.centerPosition.y);
}

TEST_F(MoversTest, ThePendulumsTorqueChangesSideEachInterval) {
    auto& pendulum = *named("HingedPlatform").get<game::PendulumImpulse>();
    ASSERT_TRUE(pendulum._rb);
    runSeconds(0.5);
    EXPECT_FALSE(pendulum._applyRightTorque);
    EXPECT_GT(pendulum._rb->angularVelocity(), 0) << "pushed counter-clockwise first";
    runSeconds(0.5);
    EXPECT_TRUE(pendulum._applyRightTorque);
}

TEST_F(MoversTest, AHoppingPlatformKeepsItsRiderOnIt) {
    engine::Object& jumper = named("JumperPlatform");
    auto& hop = *jumper.get<game::PlatformJumper>();
    hero().setPosition(jumper.position() + engine::Vec3{0, 0.6f, 0});
    int waited = 0;
    while (hero().parent() != &jumper && waited++ < 120)
        runFrames(1);
    ASSERT_EQ(hero().parent(), &jumper);
    runFrames(10);
    const float onIt = hero().localPosition().y;
    // The hop again, now with the hero aboard: up 1 at half a second.
    hop.etime = 0;
    runSeconds(0.5);
    EXPECT_NEAR(jumper.position().y, 7, 0.05f);
    EXPECT_EQ(hero().parent(), &jumper);
    EXPECT_NEAR(hero().localPosition().y, onIt, 0.05f);
}

TEST_F(MoversTest, AnObjectTiltsWithItsHorizontalMotion) {
    // Right along the bottom of the edge course for a second: 20 degrees a second from 0 downwards.
    runSeconds(1);
    EXPECT_NEAR(named("EdgePlatform").eulerZ(), 340, 0.7f);
}

} // namespace

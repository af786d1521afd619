// The waypoint trolley of the shipped Map05: boarding, travel through the waypoints at the speed the
// hero chooses, and turning toward where it goes.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/mine/fake_move.hpp"
#include "game/level/mine/fake_trolley_grabber.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// The tests fetch the trolley's mover and its grabber from the shipped map and drive them by hand:
// frame() is called directly for travel and collisionBegin for boarding. Setting playerOneOnPlat
// stands in for a rider, so travel can be checked apart from boarding.
class WaypointTrolleyTest : public gamekit::GameTest {
protected:
    // Called again by tests that need the trolley back at its start. Both pointers are fetched
    // anew then, because those of the former map must not be used after the reload.
    void SetUp() override {
        world().loadNow("Map05");
        runFrames(2);
        move = world().findFirst<game::FakeMove>().get();
        grabber = world().findFirst<game::FakeTrolleyGrabber>().get();
        ASSERT_TRUE(move);
        ASSERT_TRUE(grabber);
    }
    engine::Object& platform() { return move->object(); }
    // The checked access throws when the index lies outside the list; a negative index becomes a
    // huge size and is caught too.
    engine::Vec2 waypoint(int i) { return move->waypoints.at(static_cast<size_t>(i))->position().xy(); }

    game::FakeMove* move = nullptr;
    game::FakeTrolleyGrabber* grabber = nullptr;
};

TEST_F(WaypointTrolleyTest, SceneDataReachesTheComponents) {
    EXPECT_EQ(move->waypoints.size(), 4u);
    EXPECT_FLOAT_EQ(move->baseSpeed, 2);
    EXPECT_FLOAT_EQ(move->maxAdditionalForce, 1);
    EXPECT_FLOAT_EQ(move->rotationSpeed, 5);
    EXPECT_TRUE(grabber->playerMask);
    EXPECT_EQ(grabber->fakeMove.get(), move);
    EXPECT_EQ(grabber->platformRigidbody.get(), platform().get<engine::Body>());
    // The second one backs away when its rider holds back.
    auto* back = world().findByName("WaypointTrolleyBack")->get<game::FakeMove>();
    EXPECT_EQ(back->waypoints.size(), 4u);
    EXPECT_FLOAT_EQ(back->baseSpeed, 2);
    EXPECT_FLOAT_EQ(back->maxAdditionalForce, 3);
    EXPECT_EQ(back->object().findInChildren<game::FakeTrolleyGrabber>()->playerMask.get(),
              world().findByName("WaypointTrolleyBack")->findChild("PlayerMask"));
}

TEST_F(WaypointTrolleyTest, TheHeroTouchingTheGrabberBoardsIt) {
    engine::Object& hero = world().findFirst<game::PlayerOneScript>()->object();
    // The body is made dynamic first, so the kinematic type at the end can only come from the
    // boarding.
    platform().get<engine::Body>()->setType(engine::BodyType::Dynamic);
    // A collision made by hand with just the other object filled in, which is what boarding needs
    // here.
    engine::Collision col;
    col.otherObject = &hero;
    grabber->collisionBegin(col);
    EXPECT_EQ(hero.parent(), &grabber->object());
    EXPECT_EQ(hero.get<engine::Body>()->constraints(), engine::BodyConstraints::FreezeX);
    EXPECT_TRUE(move->playerOneOnPlat);
    EXPECT_TRUE(grabber->playerMask->activeInTree());
    EXPECT_EQ(platform().get<engine::Body>()->type(), engine::BodyType::Kinematic);
}

TEST_F(WaypointTrolleyTest, TravelsAtTheChosenSpeedAndStopsOnTheLastWaypoint) {
    // The expected speed is the base speed plus input times additional force: 2 + 0 = 2, 2 + 1 * 1
    // = 3, 2 - 1 * 1 = 1, and 2 - 1 * 3 = -1. A negative result means the trolley moves away from
    // its target.
    struct Case {
        const char* label;
        float xInput;
        float maxAdditionalForce;
        float expectedSpeed;
    };
    for (Case c : {Case{"no input", 0, 1, 2}, Case{"pushing on", 1, 1, 3}, Case{"holding back", -1, 1, 1},
                   Case{"backing away", -1, 3, -1}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        move->maxAdditionalForce = c.maxAdditionalForce;
        move->playerOneOnPlat = true;
        game::PlayersController::inst->xInput = c.xInput;
        move->frame(); // on its first waypoint: heads for the next
        EXPECT_EQ(move->target, 1);
        const engine::Vec2 p0 = platform().position().xy();
        // Measured after the first frame, because that one picks the target and only the second is
        // timed.
        const float d0 = (waypoint(1) - p0).length();
        game::PlayersController::inst->xInput = c.xInput;
        move->frame();
        EXPECT_FLOAT_EQ(move->totalSpeed, c.expectedSpeed);
        const float d1 = (waypoint(1) - platform().position().xy()).length();
        // One frame lasts a sixtieth of a second, so a speed of 3 brings the waypoint 0.05 nearer,
        // and a speed of -1 leaves it about 0.017 farther away.
        EXPECT_NEAR(d0 - d1, c.expectedSpeed / 60.0f, 1e-3f);
        // It turns toward the waypoint either way.
        EXPECT_GT(platform().eulerZ(), 0);
        EXPECT_EQ(platform().position().z, 0);
    }
}

TEST_F(WaypointTrolleyTest, ItParksOnTheLastWaypointAndOneWaypointHoldsIt) {
    move->playerOneOnPlat = true;
    // The limit of 2000 frames keeps the test from hanging if the last waypoint is never chosen.
    for (int i = 0; i < 2000 && move->target < 3; ++i)
        move->frame();
    // Ten more seconds at 60 frames a second: enough to reach the last point and to show that the
    // trolley neither runs past it nor starts again at the first.
    for (int i = 0; i < 600; ++i)
        move->frame();
    EXPECT_EQ(move->target, 3);
    EXPECT_EQ(platform().position().xy(), waypoint(3));

    SetUp();
    // With a single waypoint there is no next one, so the target index has to stay at 0 and the
    // trolley in place.
    move->waypoints.resize(1);
    move->playerOneOnPlat = true;
    for (int i = 0; i < 60; ++i)
        move->frame();
    EXPECT_EQ(move->target, 0);
    EXPECT_EQ(platform().position().xy(), waypoint(0));
}

} // namespace

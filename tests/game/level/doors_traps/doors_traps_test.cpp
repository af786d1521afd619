// The switched targets on their own: hatches on hinges, arrow throwers, saws, falling traps, two-sprite
// and sliding doors, and the alternating shuriken dispenser.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/level/doors_traps/shuriken_throw_manager.hpp"
#include "tests/game/kit/switch_kit.hpp"

namespace {

using switchkit::SwitchTest;

// --- Hatches -----------------------------------------------------------------------------------------

class HatchTest : public SwitchTest {};

// A blocked hatch gets a motor speed of 10000 with no torque, a free one a speed of 1000 with a
// torque of 50, or 20 when flacid. Mirroring flips the sign of the speed and moves the free
// hatch's far limit from 160 to -200.
TEST_F(HatchTest, TheJointFollowsTheHatchStateAndFacing) {
    struct Case {
        float scaleX;
        bool flacid;
        bool blocked;
        float upper, motor, torque;
    };
    // Columns are scaleX, flacid, blocked, then the far limit, motor speed and torque expected. No
    // row is both flacid and blocked, so that mix is not pinned down here.
    const std::vector<Case> cases = {
        {1, false, true, 0, -10000, 0},     {-1, false, true, 0, 10000, 0},   {1, false, false, 160, -1000, 50},
        {-1, false, false, -200, 1000, 50}, {1, true, false, 160, -1000, 20}, {-1, true, false, -200, 1000, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << (c.flacid ? " flacid" : "")
                                        << (c.blocked ? " shut" : " free"));
        world().destroyAll();
        runFrames(1);
        game::Hatch& hatch = makeHatch(1, c.scaleX, c.blocked);
        // Set before the first frame. HatchManager is not called by hand in this test, so the one
        // frame that follows has to bring the joint into line with the flags.
        hatch.wantItFlacidFalling = c.flacid;
        runFrames(1);
        engine::Hinge& hinge = *hatch.HJoint;
        // The limits read back normalised; the lower one as the scene set it stays the other bound.
        EXPECT_FLOAT_EQ(hinge.lowerAngle(), std::min(-30.0f, c.upper));
        // A freed mirrored hatch has limits -30 and -200, which read back as lower -200 and upper
        // -30. Unmirrored, -30 and 160 keep their order.
        EXPECT_FLOAT_EQ(hinge.upperAngle(), std::max(-30.0f, c.upper));
        EXPECT_FLOAT_EQ(hinge.motorSpeed(), c.motor);
        EXPECT_FLOAT_EQ(hinge.maxMotorTorque(), c.torque);
        EXPECT_TRUE(hinge.useMotor() && hinge.useLimits()) << "the scene's switches are left alone";
        EXPECT_EQ(hatch.thingToShow->activeInTree(), c.blocked);
    }
}

// While free, the mirrored joint reads back a lower limit of -200. Once shut it must span -30 to
// 0, which fails if the hatch takes that sorted reading for the scene's own limit.
TEST_F(HatchTest, ShutAgainAfterBeingFreedTheMirroredHatchIsHeldOnceMore) {
    game::Hatch& hatch = makeHatch(1, -1, false);
    runFrames(1);
    hatch.blockMoving = true;
    // Called directly with no frame after it, so the values below are what this one call wrote to
    // the joint.
    hatch.HatchManager();
    EXPECT_FLOAT_EQ(hatch.HJoint->upperAngle(), 0);
    EXPECT_FLOAT_EQ(hatch.HJoint->lowerAngle(), -30) << "the lower limit is never rewritten";
    EXPECT_FLOAT_EQ(hatch.HJoint->motorSpeed(), 10000);
    EXPECT_FLOAT_EQ(hatch.HJoint->maxMotorTorque(), 0);
}

TEST_F(HatchTest, TheJointMayHangOnAChildAndASpecialHatchTurnsDynamicWhenFreed) {
    engine::Object& o = make("Special");
    // The body starts kinematic and must still be so after a frame of being blocked, so the later
    // change to dynamic can only come from freeing the hatch.
    o.add<engine::Body>().setType(engine::BodyType::Kinematic);
    engine::Object& pin = make("Pin", &o);
    auto& hinge = pin.add<engine::Hinge>();
    auto& hatch = o.add<game::Hatch>();
    hatch.specialHatch = true;
    hatch.blockMoving = true;
    runFrames(1);
    EXPECT_EQ(hatch.HJoint.get(), &hinge);
    EXPECT_TRUE(hatch.rb->isKinematic());
    hatch.blockMoving = false;
    hatch.HatchManager();
    EXPECT_TRUE(hatch.rb->isDynamic());
}

// --- Arrow throwers ----------------------------------------------------------------------------------

class ArrowThrowerTest : public SwitchTest {
protected:
    // Finds the shot by its tag, as the thrower hands out no reference to it. Null means that
    // nothing tagged Hurt is in the world yet, which the test uses to show that the launch is
    // delayed.
    engine::Object* arrow() {
        auto all = world().findAllByTag("Hurt");
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(ArrowThrowerTest, TheArrowLeavesAfterAFifthOfASecondAgainstTheThrowersFacing) {
    struct Case {
        float scaleX;
        float startX;
        float velocityX;
    };
    // The thrower stands at x = 5 and the arrow starts half a unit to the side it flies to: 4.5
    // with velocity -10 at scale 1, 5.5 with velocity 10 when mirrored.
    const std::vector<Case> cases = {{1, 4.5f, -10}, {-1, 5.5f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX);
        world().destroyAll();
        runFrames(1);
        game::ArrowThrower& t = makeThrower(1, {5, 2, 0}, c.scaleX);
        // adjustY is taken off the thrower's height, so the arrow is expected at 2 - 0.25 = 1.75.
        // It is still there when looked at, so it flies level.
        t.adjustY = 0.25f;
        runFrames(1);
        t.Reveal();
        t.Shoot();
        runSeconds(0.15);
        EXPECT_EQ(arrow(), nullptr) << "not before 0.2 s";
        // Brings the total to 0.22 s, just past the launch at 0.2 s, so the arrow has had time for
        // a step or two of flight and no more.
        runSeconds(0.07);
        engine::Object* shot = arrow();
        ASSERT_NE(shot, nullptr);
        EXPECT_NEAR(shot->position().y, 1.75f, 1e-4f);
        EXPECT_NEAR(shot->get<engine::Body>()->velocity().x, c.velocityX, 1e-3f);
        // The arrow starts close to its thrower, so the two colliders must ignore each other or
        // the shot could strike the thing that fired it.
        EXPECT_TRUE(engine::physics().pairIgnored(*t.get<engine::Collider>(), *shot->get<engine::Collider>()));
        // Where it is now fits a start at the offset point a step or two ago.
        const float flown = (shot->position().x - c.startX) / c.velocityX;
        // Dividing by the signed velocity gives a flight time that is positive for both facings:
        // an arrow at 4.3 that left 4.5 at -10 has flown 0.02 s. The upper bound is two steps of
        // 0.02 s.
        EXPECT_GE(flown, -1e-4f);
        EXPECT_LE(flown, 0.04f + 1e-4f);
    }
}

// --- Saws --------------------------------------------------------------------------------------------

template <class Saw> float carriageCoord(Saw& saw, bool alongY) {
    // The saw component sits on a parent that stays put. Its first child is the carriage that
    // moves, in local coordinates, and the blade hangs below that carriage.
    engine::Vec3 p = saw.object().child(0)->localPosition();
    return alongY ? p.y : p.x;
}

class SawTest : public SwitchTest {
protected:
    // Runs the saw for a few seconds: it stays inside [-2, 2], lands exactly on both bounds and turns.
    template <class Saw> void checkShuttle(Saw& saw, bool alongY) {
        // 200 frames at 60 a second and 3 units a second cover 10 units. A full round trip between
        // -2 and 2 is 8, so both bounds and at least two turns are met from any starting point,
        // which matters for a saw that was already running.
        int reversals = 0;
        float lastSpeed = saw.movSpeed;
        bool upperExactly = false;
        bool lowerExactly = false;
        for (int i = 0; i < 200; ++i) {
            runFrames(1);
            const float c = carriageCoord(saw, alongY);
            ASSERT_GE(c, -2.0f);
            ASSERT_LE(c, 2.0f);
            // Compared without tolerance on purpose: steps of 0.05 add up with rounding, so an
            // exact 2 calls for the saw to be set onto its bound, not merely to pass near it.
            upperExactly = upperExactly || c == 2.0f;
            lowerExactly = lowerExactly || c == -2.0f;
            // A turn shows as a change of movSpeed, which carries the direction in its sign.
            if (saw.movSpeed != lastSpeed) ++reversals;
            lastSpeed = saw.movSpeed;
        }
        EXPECT_TRUE(upperExactly) << "stops exactly on the upper bound";
        EXPECT_TRUE(lowerExactly) << "runs on to the lower bound";
        EXPECT_GE(reversals, 2);
    }
};

TEST_F(SawTest, BothSawsShuttleBetweenTheirBoundsReversingExactlyOnThem) {
    auto& h = makeSaw<game::Saw_H>(1, "SawH");
    auto& l = makeSaw<game::Saw_L>(1, "SawL");
    runFrames(1);
    // Sampled after one frame, so the difference taken a frame later is one full step of 3 / 60 =
    // 0.05, free of anything done at start-up.
    const float hLast = carriageCoord(h, false);
    const float lLast = carriageCoord(l, true);
    runFrames(1);
    EXPECT_NEAR(carriageCoord(h, false) - hLast, 3.0f / 60, 1e-4f);
    EXPECT_NEAR(carriageCoord(l, true) - lLast, 3.0f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(h.object().child(0)->localPosition().y, 0) << "the horizontal saw keeps its height";
    EXPECT_FLOAT_EQ(l.object().child(0)->localPosition().x, 0) << "the vertical saw keeps its place";
    // The vertical saw keeps running during this check, so its own check below begins wherever
    // these 200 frames have left it.
    checkShuttle(h, false);
    checkShuttle(l, true);
}

TEST_F(SawTest, AStoppedSawSpinsInPlaceAndRestartsInItsLastDirection) {
    auto& saw = makeSaw<game::Saw_H>(1);
    runFrames(1);
    engine::Object& blade = *saw.object().child(0)->child(0);
    // 0.8 s at 3 units a second is 2.4 units of travel, more than the 2 from the middle to the
    // bound, so the saw has turned. The assertion guards this, as the rest of the test relies on
    // it.
    runSeconds(0.8); // past the upper bound: now heading down
    ASSERT_LT(saw.movSpeed, 0);
    saw.moving = false;
    const float at = carriageCoord(saw, false);
    const float turned = blade.localRotation().eulerZ();
    runFrames(10);
    EXPECT_FLOAT_EQ(carriageCoord(saw, false), at);
    // Ten frames at 5 degrees make 50. deltaAngle is used because the plain difference of two
    // angles would jump if the blade passed the full turn.
    EXPECT_NEAR(engine::mathf::deltaAngle(turned, blade.localRotation().eulerZ()), 50, 1e-2f) << "5 degrees a frame";
    saw.moving = true;
    runFrames(1);
    EXPECT_LT(carriageCoord(saw, false), at);
}

// --- Falling traps -----------------------------------------------------------------------------------

class TrapTest : public SwitchTest {};

TEST_F(TrapTest, AFiredTrapShowsItselfAndDropsHard) {
    game::Trap& trap = makeTrap(1, {0, 5, 0});
    // A plain body at the same height serves as the yardstick. Comparing two drops made by the
    // same physics steps cancels the step error that a comparison with the free-fall formula would
    // carry.
    engine::Object& reference = make("Reference");
    reference.setPosition({10, 5, 0});
    reference.add<engine::Body>().setGravityScale(0);
    reference.add<engine::BoxCollider>().setSize({1, 1});
    runSeconds(0.5);
    EXPECT_NEAR(trap.object().position().y, 5, 1e-4f) << "waits in place, hidden";
    EXPECT_FALSE(trap.get<engine::SpriteView>()->enabled());

    trap.ActivateTrap(true);
    // Released with no frame between it and the trap, so both bodies fall for the same steps and
    // their ratio is just that of their gravity scales.
    reference.get<engine::Body>()->setGravityScale(1);
    EXPECT_TRUE(trap.get<engine::SpriteView>()->enabled());
    runSeconds(0.15);
    const float trapDrop = 5 - trap.object().position().y;
    const float plainDrop = 5 - reference.position().y;
    ASSERT_GT(plainDrop, 0);
    EXPECT_NEAR(trapDrop / plainDrop, 50, 1) << "fifty times the pull of gravity";
}

TEST_F(TrapTest, ATrapWithoutItsPartsLogsAndChangesNothingMore) {
    struct Case {
        bool sprite;
        bool body;
        bool reveal;
        bool logs;
    };
    // Columns are sprite, body, reveal and whether a log line is due. The body is needed in any
    // case, the sprite only when the trap is asked to reveal itself, so the third row fires
    // without one.
    const std::vector<Case> cases = {
        {false, true, true, true}, {true, false, true, true}, {false, true, false, false}, {true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sprite " << c.sprite << " body " << c.body << " reveal " << c.reveal);
        engine::Object& o = make("Trap");
        if (c.sprite) o.add<engine::SpriteView>().setEnabled(false);
        engine::Body* body = c.body ? &o.add<engine::Body>() : nullptr;
        auto& trap = o.add<game::Trap>();
        // A new capture for each case, so a line logged by an earlier row cannot satisfy this one.
        engine::LogCapture log;
        trap.ActivateTrap(c.reveal);
        EXPECT_EQ(log.contains("Trap not found"), c.logs);
        if (body) {
            // The scale reaches 50 exactly in the rows that log nothing. In the first row the body
            // is there but the sprite is missing, and the body must be left as it was.
            EXPECT_EQ(body->gravityScale() == 50, !c.logs);
        }
    }
}

// --- Two-sprite doors --------------------------------------------------------------------------------

class TwoSpriteDoorTest : public SwitchTest {
protected:
    // Returns the raw pointer, so the tests compare which sprite is shown by identity and not by
    // content.
    static const engine::Sprite* shown(game::OpenedOrClosedDoor& d) {
        return d.get<engine::SpriteView>()->sprite.get();
    }
};

TEST_F(TwoSpriteDoorTest, TheDoorShowsItsStateAndItsPassageFromTheStart) {
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "closed");
        world().destroyAll();
        runFrames(1);
        game::OpenedOrClosedDoor& door = makeTwoSpriteDoor(1, opened);
        // The door is not opened or closed by any call here; its first frame alone must set both
        // the sprite and the passage from isOpened.
        runFrames(1);
        EXPECT_EQ(shown(door), opened ? openedSprite.get() : closedSprite.get());
        EXPECT_EQ(door.exitCollider->activeInTree(), opened);
    }
}

TEST_F(TwoSpriteDoorTest, ALeverOpensAndClosesEveryDoorOfItsId) {
    controller();
    game::OpenedOrClosedDoor& a = makeTwoSpriteDoor(2, false, "DoorA");
    game::OpenedOrClosedDoor& b = makeTwoSpriteDoor(2, true, "DoorB");
    // The flag set on the lever picks the kind of target it works: door here, automaticDoor for
    // the sliding doors further down.
    game::Lever& lever = makeLever(2, [](game::Lever& l) { l.door = true; });
    runFrames(1);
    // No frame is run between the pulls and the checks, so the doors must change within ChangePos
    // itself. The first pull swaps the two states and the second brings both back.
    lever.ChangePos();
    EXPECT_TRUE(a.isOpened);
    EXPECT_EQ(shown(a), openedSprite.get());
    EXPECT_TRUE(a.exitCollider->activeInTree());
    EXPECT_FALSE(b.isOpened) << "each door toggles from its own state";
    EXPECT_EQ(shown(b), closedSprite.get());
    EXPECT_FALSE(b.exitCollider->activeInTree());
    lever.ChangePos();
    EXPECT_FALSE(a.isOpened);
    EXPECT_TRUE(b.isOpened);
}

// --- Sliding doors -----------------------------------------------------------------------------------

// Frames as long as the physics step, so that every frame's move is carried out by a step.
class SlidingDoorTest : public SwitchTest {
protected:
    SlidingDoorTest() : SwitchTest(0.02) {}
    static float y(game::AutomaticDoor& d) { return d.object().position().y; }
};

TEST_F(SlidingDoorTest, OpensByItsOffsetAtItsSpeedAndClosesBackToTheStart) {
    struct Case {
        bool reversed;
        float openY;
    };
    // The door starts at 3 and travels 2 units, down to 1 or, reversed, up to 5.
    const std::vector<Case> cases = {{false, 1}, {true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reversed ? "reversed" : "downwards");
        world().destroyAll();
        runFrames(1);
        game::AutomaticDoor& door = makeSlidingDoor(1, {0, 3, 0});
        door.isReversed = c.reversed;
        runFrames(1);
        door.OpenTheDoor();
        runSeconds(1);
        EXPECT_NEAR(y(door), (3 + c.openY) / 2, 0.05f) << "halfway after 1 s";
        EXPECT_TRUE(door.get<engine::SoundSource>()->isPlaying());
        // The trip takes 2 s at 1 unit a second and 2.1 s have now passed. The exact comparison
        // below holds only if the door ends on its target instead of overshooting by part of a
        // step.
        runSeconds(1.1);
        EXPECT_FLOAT_EQ(y(door), c.openY);
        EXPECT_FALSE(door.moveIt);
        EXPECT_FALSE(door.get<engine::SoundSource>()->isPlaying()) << "silent once it stands";
        EXPECT_FLOAT_EQ(door.object().position().x, 0);

        door.CloseTheDoor();
        runSeconds(2.1);
        EXPECT_FLOAT_EQ(y(door), 3);
        EXPECT_FALSE(door.isOpened);
    }
}

// Half a second takes the door from 3 to about 2.5. The way back is as long, so after 0.25 s it is
// still rising and after 0.65 s it stands at 3 again.
TEST_F(SlidingDoorTest, ALeverPulledWhileTheDoorOpensTurnsItBackFromWhereItIs) {
    controller();
    game::AutomaticDoor& door = makeSlidingDoor(4, {0, 3, 0});
    game::Lever& lever = makeLever(4, [](game::Lever& l) { l.automaticDoor = true; });
    runFrames(1);
    lever.ChangePos();
    runSeconds(0.5);
    const float turnedAt = y(door);
    EXPECT_NEAR(turnedAt, 2.5f, 0.05f);
    lever.ChangePos();
    EXPECT_FALSE(door.isOpened);
    runSeconds(0.25);
    EXPECT_GT(y(door), turnedAt);
    runSeconds(0.4);
    EXPECT_FLOAT_EQ(y(door), 3);
    EXPECT_FALSE(door.moveIt);
}

TEST_F(SlidingDoorTest, OpeningAnOpenDoorStopsAgainAtOnce) {
    game::AutomaticDoor& door = makeSlidingDoor(1, {0, 3, 0});
    runFrames(1);
    door.OpenTheDoor();
    runSeconds(2.1);
    ASSERT_FLOAT_EQ(y(door), 1);
    door.OpenTheDoor();
    // Opening sets moveIt even when the door is already at its target. The next frame finds no way
    // left to go and clears it, without moving the door.
    EXPECT_TRUE(door.moveIt);
    runFrames(1);
    EXPECT_FALSE(door.moveIt);
    EXPECT_FLOAT_EQ(y(door), 1);
}

TEST_F(SlidingDoorTest, ADoorWithoutSoundOrBodyStillMoves) {
    engine::Object& o = make("Bare");
    o.setPosition({0, 3, 0});
    // Neither a sound source nor a body is added, and the offset is not set, so the end height of
    // 1 rests on the component's own default.
    auto& door = o.add<game::AutomaticDoor>();
    door.speed = 1;
    runFrames(1);
    door.OpenTheDoor();
    runSeconds(2.1);
    EXPECT_FLOAT_EQ(o.position().y, 1);
}

// The same door at several frame rates, with physics steps on some frames only or several per frame.
class SlidingDoorRateTest : public SwitchTest, public testing::WithParamInterface<int> {
protected:
    // The parameter is a frame rate, so 30 gives frames of about 0.033 s and 144 gives frames of
    // about 0.007 s, against a physics step of 0.02 s.
    SlidingDoorRateTest() : SwitchTest(1.0 / GetParam()) {}
};

TEST_P(SlidingDoorRateTest, TravelsAtItsSpeedWhateverTheFrameRate) {
    game::AutomaticDoor& door = makeSlidingDoor(1, {0, 3, 0});
    door.speed = 1;
    runFrames(1);
    door.OpenTheDoor();
    runSeconds(1);
    // One frame's travel and one physics step of lag are all the slack allowed.
    EXPECT_NEAR(door.object().position().y, 2, 1.0 / GetParam() + 0.021);
    runSeconds(1.1);
    EXPECT_FLOAT_EQ(door.object().position().y, 1);
    EXPECT_FALSE(door.moveIt);
}

// The generator gives names such as 30fps. GoogleTest wants these suffixes unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FrameRates, SlidingDoorRateTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "fps"; });

// --- The alternating shuriken dispenser --------------------------------------------------------------

class ShurikenThrowManagerTest : public SwitchTest {};

TEST_F(ShurikenThrowManagerTest, ThrowsEveryHalfCadenceInTurn) {
    for (float cadence : {2.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "cadence " << cadence);
        world().destroyAll();
        runFrames(1);
        auto& manager = makeWith<game::ShurikenThrowManager>("Dispenser");
        manager.thrower1 = &makeWith<game::ShurikenThrower>("Thrower1");
        manager.thrower2 = &makeWith<game::ShurikenThrower>("Thrower2");
        manager.totalCadence = cadence;
        // Every change of toggleThrower is one throw; record when each happens.
        std::vector<double> throws;
        // Starts from the present value, so the test does not depend on which thrower goes first.
        bool last = manager.toggleThrower;
        const double start = world().clock().gameTime();
        // Five seconds at 60 frames. A cadence of 3 throws at about 1.5, 3 and 4.5 s, which just
        // gives the three throws asked for below.
        for (int i = 0; i < 60 * 5; ++i) {
            runFrames(1);
            if (manager.toggleThrower != last) {
                throws.push_back(world().clock().gameTime() - start);
                last = manager.toggleThrower;
            }
        }
        ASSERT_GE(throws.size(), 3u);
        for (size_t i = 1; i < throws.size(); ++i)
            EXPECT_NEAR(throws[i] - throws[i - 1], cadence / 2, 1.0 / 30) << "throw " << i;
        // The first throw waits half a cadence as well; none is made at the start. The slack of 1
        // / 30 s is two frames.
        EXPECT_NEAR(throws[0], cadence / 2, 1.0 / 30);
    }
}

} // namespace

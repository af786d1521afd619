// The hero body's contacts that carry and lead him, and the probes it answers for the controller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Wants the exact number of matching lines, so a message repeated too often fails just like a
// missing one. Each comparison adds 0 or 1.
bool logCount(const engine::LogCapture& log, const std::string& text, int expected) {
    int n = 0;
    for (const engine::LogLine& l : log.lines())
        n += l.text == text;
    return n == expected;
}

class BodyContacts : public bodykit::BodyTest {};

TEST_F(BodyContacts, LandingOnACarrierParentsTheBody) {
    struct Case {
        const char* name;
        const char* tag;
        const char* layer;
        bool dropThrough;
        bool jumping;
        bool parented;
        bool onPlatform;
    };
    // Each row changes what decides the outcome: jumping blocks both parenting and onPlatform,
    // while moving ground takes the hero as its child without counting as a platform.
    const std::vector<Case> cases = {
        {"platform", "Platform", "Ground", false, false, true, true},
        {"falling platform", "PlatformFall", "Ground", false, false, true, true},
        {"drop-through platform", "Platform", "Ground", true, false, true, true},
        {"platform while jumping", "Platform", "Ground", false, true, false, false},
        {"moving ground", "MovingGround", "MovingGround", false, false, true, false},
        {"plain ground", "Ground", "Ground", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        engine::Object& carrier = ground("Carrier", c.tag, c.layer, {0, 0, 0});
        if (c.dropThrough) carrier.add<game::RotateEffectorPlat>();
        // Starts above the carrier with gravity on, so he falls and makes a real contact within
        // the half second below.
        bodykit::Hero hero = makeHero({.position = {0, 0.6f, 0}, .gravityScale = 1});
        controller->isJumping = c.jumping;
        // The controller is shared by the cases and is not rebuilt with the hero, so flags left by
        // the row before are cleared by hand.
        controller->onPlatform = false;
        controller->canjumpDown = false;
        runSeconds(0.5);
        EXPECT_EQ(hero.object->parent() == &carrier, c.parented);
        EXPECT_EQ(controller->onPlatform, c.onPlatform);
        EXPECT_EQ(controller->canjumpDown, c.dropThrough);
        // The remembered platform must be this very carrier, and only when it has the
        // RotateEffectorPlat component; the plain platform rows expect no match.
        EXPECT_EQ(controller->platformToJumpDown.get() == &carrier, c.dropThrough);
        // True for the first four rows, jumping included, so this flag follows the contact and not
        // the parenting. Moving ground fails on its layer and plain ground on its tag. Wrapping
        // one side in std::string compares the text instead of the pointers.
        EXPECT_EQ(hero.body->isOnPlatform, c.layer == std::string("Ground") && c.tag != std::string("Ground"));
        // The hero goes first because he may be a child of the carrier at this point.
        world().destroy(hero.object);
        world().destroy(&carrier);
        runFrames(1);
    }
}

TEST_F(BodyContacts, CarriedByTheMovingPlatformAndLeftOnTheGroundBeyond) {
    // Made drop-through so that landing also sets canjumpDown and platformToJumpDown, which gives
    // the checks after he leaves something to see cleared.
    engine::Object& platform = ground("Platform", "Platform", "Ground", {0, 0, 0}, {1, 0.2f});
    platform.add<game::RotateEffectorPlat>();
    engine::Object& floor = ground("Floor", "Ground", "Ground", {5, -1, 0});
    bodykit::Hero hero = makeHero({.position = {0, 0.6f, 0}, .gravityScale = 1});
    runSeconds(0.5);
    ASSERT_EQ(hero.object->parent(), &platform);

    // Parenting alone carries him.
    float before = hero.object->position().x;
    // The platform is placed, not given a speed, so the hero can follow by the same 0.5 only as
    // its child.
    platform.setPosition({0.5f, 0, 0});
    runSeconds(0.1);
    EXPECT_NEAR(hero.object->position().x - before, 0.5f, 0.02f);

    // Off the platform and onto the ground: the platform lets go of him.
    hero.object->setPosition({5, -0.4f, 0});
    runSeconds(0.3);
    EXPECT_EQ(hero.object->parent(), nullptr);
    EXPECT_FALSE(controller->onPlatform);
    EXPECT_FALSE(controller->canjumpDown);
    EXPECT_FALSE(controller->platformToJumpDown);
    // Letting go of the platform must also leave the rigid body extrapolating.
    EXPECT_EQ(hero.rb->interpolation(), engine::BodyInterpolation::Extrapolate);
    (void)floor;
}

TEST_F(BodyContacts, LadderProbeLooksOnlyWhileOnTheLadder) {
    struct Case {
        const char* name;
        bool onLadder;
        bool ladderInReach;
        bool ladder;
    };
    const std::vector<Case> cases = {
        {"on the ladder, rungs in reach", true, true, true},
        {"on the ladder, rungs gone", true, false, false},
        {"off the ladder the flag is left alone", false, false, true},
    };
    // The Traps layer is used for both the rungs and the probe's mask, so the two have to be
    // changed together.
    int ladderLayer = engine::Layers::index("Traps");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bodykit::Hero hero = makeHero({.position = {0, 0, 0}});
        engine::Object& probe = make("DetectPoint", hero.object);
        probe.setLocalPosition({0, 0.5f, 0});
        hero.body->detectPoint = &probe;
        hero.body->detectLadderRange = 0.2f;
        hero.body->maskLadder = engine::Layers::mask({"Traps"});
        // In reach, the rungs are centred 0.1 above the probe, which sits at y 0.5 with a range of
        // 0.2. Otherwise they stand 3 units to the side.
        engine::Object& rungs = box("Ladder", {c.ladderInReach ? 0.0f : 3.0f, 0.6f, 0}, {0.3f, 0.3f}, true);
        rungs.setLayer(ladderLayer);
        controller->isLadderAttached = c.onLadder;
        // Starts true in each row, so false in the second proves that the probe cleared it, and
        // true in the third proves that it was left alone.
        controller->ladder = true;
        runFrames(2);
        EXPECT_EQ(controller->ladder, c.ladder);
        EXPECT_EQ(static_cast<bool>(hero.body->detectLadder), c.onLadder && c.ladderInReach);
        world().destroy(hero.object);
        world().destroy(&rungs);
        runFrames(1);
    }
}

TEST_F(BodyContacts, LadderZoneSetsAndClearsTheControllersFlag) {
    makeHero();
    engine::Object& zone = box("LadderZone", {0, 0, 0}, {1, 2}, true);
    zone.setTag("Ladder");
    runSeconds(0.1);
    EXPECT_TRUE(controller->ladder);
    // The zone is moved away and not destroyed, so the flag has to be cleared by the contact
    // ending.
    zone.setPosition({10, 0, 0});
    runSeconds(0.1);
    EXPECT_FALSE(controller->ladder);
}

TEST_F(BodyContacts, FeetStompOnlyWhileTheHeroHangsFreeAndUnhurt) {
    struct Case {
        const char* name;
        bool grabbing, ladder, rope, canReciveDamage;
        bool feetOn;
    };
    const std::vector<Case> cases = {
        {"free", false, false, false, true, true},
        {"hanging on a ledge", true, false, false, true, false},
        {"on a ladder", false, true, false, true, false},
        {"on a rope", false, false, true, true, false},
        {"free but hurt", false, false, false, false, false},
    };
    // One hero serves all the rows, so each row has to write all four flags again or it would
    // inherit them from the row before.
    bodykit::Hero hero = makeHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forced off first, so the free row proves that the body switches the feet on, and the
        // others that it does not.
        hero.feet->setOwnActive(false);
        controller->isGrabbing = c.grabbing;
        controller->isLadderAttached = c.ladder;
        controller->isAttached = c.rope;
        hero.body->canReciveDamage = c.canReciveDamage;
        runFrames(1);
        EXPECT_EQ(hero.feet->ownActive(), c.feetOn);
    }
}

TEST_F(BodyContacts, StompOnAHeadBouncesTheHeroOnlyWithHisFeetOn) {
    for (bool feetOn : {true, false}) {
        SCOPED_TRACE(feetOn ? "feet on" : "feet off");
        bodykit::Hero hero = makeHero({.facingRight = true});
        controller->newForce = {};
        hero.feet->setOwnActive(feetOn);
        controller->isGrabbing = !feetOn; // keeps them off
        engine::Object& head = box("Head", {0, -0.45f, 0}, {0.3f, 0.1f}, true);
        head.setTag("Strumped");
        runSeconds(0.1);
        // Facing right, the bounce goes back to the left and up. With the feet off, the force must
        // merely differ from this value.
        EXPECT_EQ(controller->newForce == (engine::Vec2{-5, 7}), feetOn);
        world().destroy(hero.object);
        world().destroy(&head);
        runFrames(1);
    }
}

TEST_F(BodyContacts, ObstacleProbeLooksAheadOfTheFacing) {
    struct Case {
        bool facingRight;
        float wallX;
        bool obstacle;
    };
    // Walls at 0.5 on either side are found only when he faces them, and the last row puts one
    // ahead but out of reach at 1.5.
    const std::vector<Case> cases = {
        {true, 0.5f, true}, {true, -0.5f, false}, {false, -0.5f, true}, {false, 0.5f, false}, {true, 1.5f, false}};
    bodykit::Hero hero = makeHero();
    hero.body->obstacleLayerMask = engine::Layers::mask({"Ground"});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "facingRight " << c.facingRight << " wall x " << c.wallX);
        engine::Object& wall = ground("Wall", "Ground", "Ground", {c.wallX, 0, 0}, {0.2f, 2});
        controller->facingRight = c.facingRight;
        // Asked with no frame run after the wall and the facing are set, so the answer has to come
        // from the state at the moment of the call.
        EXPECT_EQ(hero.body->IsObstacleInFront(), c.obstacle);
        world().destroy(&wall);
        runFrames(1);
    }
}

TEST_F(BodyContacts, CompletionGroundReleasesTheFallOnce) {
    engine::LogCapture log;
    ground("CompletedGround", "CompletedGround", "Ground", {0, 0, 0});
    bodykit::Hero hero = makeHero({.position = {0, 0.6f, 0}, .gravityScale = 1});
    runFrames(1);
    // Set after the first frame because a starting body sets its own constraints, which would
    // overwrite this. The contact then has a freeze to release.
    hero.rb->setConstraints(engine::BodyConstraints::FreezeX);
    runSeconds(0.5);
    EXPECT_TRUE(hero.body->entered);
    EXPECT_EQ(hero.rb->constraints(), engine::BodyConstraints::FreezeRotation);
    // He rests on the ground for part of the half second, yet the message may appear only once.
    EXPECT_TRUE(logCount(log, "Player touched CompletedGround", 1));
}

} // namespace

namespace {

TEST_F(BodyContacts, OnTheCompletionScreenTheBodyFallsStraightDown) {
    for (const char* scene : {"CompleteLevel", "Map01"}) {
        SCOPED_TRACE(scene);
        // The scene is entered before the hero is made, since the body reads its name and picks
        // its constraints when it starts.
        enterScene(scene);
        bodykit::Hero hero = makeHero({.position = {0, 2, 0}, .gravityScale = 1});
        runFrames(1);
        // Only CompleteLevel freezes sideways movement; Map01 is the contrast and gets the usual
        // rotation freeze.
        bool frozen = scene == std::string("CompleteLevel");
        EXPECT_EQ(hero.rb->constraints(),
                  frozen ? engine::BodyConstraints::FreezeX : engine::BodyConstraints::FreezeRotation);
        EXPECT_EQ(hero.body->scene.name, scene);
    }
}

} // namespace

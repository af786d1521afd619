// The hero's ledge catch and climb and the ladder, on the kit's hero body with the shipped controller
// tuning of the ledge rays: who catches which edge, the climb's wait, and getting on and off a ladder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "game/level/platforms/not_for_ledge_grabbing.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

// The shipped ledge rays: 0.6 and 0.9 above the body's origin, 0.5 long.
void shippedLedgeRays(game::PlayersController& pc) {
    // The offsets are negative for points above the origin. With the origin at 2.25 the rays run
    // at y 3.15 and 2.85. A wall top at 3 lies between them: the low ray meets the wall, the high
    // one passes over it, and that is an edge.
    pc.highY = -0.9f;
    pc.lowY = -0.6f;
    // From x 0.19, where hangAt puts the hero, a ray reaches x 0.69 and so crosses the wall's face
    // at 0.5.
    pc.distanceChecker = 0.5f;
}

// A wall to the hero's right, its left face at x 0.5, its top at `top`.
herokit::SceneSpec wallScene(float top, const std::string& tag = "Ground") {
    herokit::SceneSpec spec;
    // Well left of the wall, so that settling on the ground happens without touching it.
    spec.heroAt = {-2, herokit::feetBelowOrigin};
    herokit::Box wall;
    // Half the height as centre puts the bottom at y 0: a top of 3 gives a centre of 1.5.
    wall.centre = {1.0f, top / 2};
    wall.size = {1, top};
    wall.tag = tag;
    wall.name = "Wall";
    spec.boxes.push_back(wall);
    return spec;
}

// Brings the hero to rest in the wall scene before the rays are set. They belong to the loaded
// scene's controller, so they can be set only after load().
struct LedgeWorld : herokit::HeroWorld {
    explicit LedgeWorld(const herokit::SceneSpec& spec) : HeroWorld({{"Map01", spec}}) {
        load("Map01");
        settle();
        shippedLedgeRays(pc());
    }
    // Puts the hero against the wall, facing it, with his origin at y and this vertical speed.
    void hangAt(float y, float vy) {
        // A scale x of -1 turns him to the right, towards the wall.
        hero().setLocalScale({-1, 1, 1});
        hero().setPosition({0.19f, y, 0});
        // Without gravity the given vertical speed is still the same when the frame judges the
        // catch.
        body().setGravityScale(0);
        body().setVelocity({0, vy});
    }
};

// A catch needs all of it at once: the edge between the two rays, no upward speed, a ground tag,
// no marker and an armed canGrab. Each failing row spoils one of these.
TEST(HeroLedge, CatchConditionTable) {
    struct Case {
        const char* what;
        float top;     // the wall's top
        float originY; // the hero's origin
        float vy;
        std::string tag;
        bool marked; // NotForLedgeGrabbing
        bool canGrab;
        bool caught;
    };
    // With the rays at 3.15 and 2.85, a top of 4 stops both and a top of 2.6 stops neither, so
    // those two rows find no edge.
    const std::vector<Case> cases = {
        {"falling with the edge at his hands", 3, 2.25f, -1, "Ground", false, true, true},
        {"moving ground is a ledge too", 3, 2.25f, -1, "MovingGround", false, true, true},
        {"rising past the edge", 3, 2.25f, 1, "Ground", false, true, false},
        {"a wall taller than the hero", 4, 2.25f, -1, "Ground", false, true, false},
        {"the edge below his hands", 2.6f, 2.25f, -1, "Ground", false, true, false},
        {"ground marked as no ledge", 3, 2.25f, -1, "Ground", true, true, false},
        {"a wall that is not ground", 3, 2.25f, -1, "Untagged", false, true, false},
        {"no catch before the next landing", 3, 2.25f, -1, "Ground", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgeWorld w(wallScene(c.top, c.tag));
        engine::Object* wall = w.world().findByName("Wall");
        ASSERT_NE(wall, nullptr);
        if (c.marked) wall->add<game::NotForLedgeGrabbing>();
        w.hangAt(c.originY, c.vy);
        // Set last, right before the frame that judges, so that settling on the ground cannot have
        // changed it.
        w.pc().canGrab = c.canGrab;
        w.frames(1);
        EXPECT_EQ(w.pc().isGrabbing, c.caught);
        if (c.caught) {
            // The tag also decides what he hangs on: a moving ledge must be marked as moving
            // ground.
            EXPECT_EQ(w.pc().isOnMovingGround, c.tag == "MovingGround");
            EXPECT_TRUE(w.anim("grabledge"));
            EXPECT_EQ(w.body().gravityScale(), 0);
        }
    }
}

TEST(HeroLedge, JumpClimbsOnlyAfterTheHoldIsAFifthOfASecondOldAndPushingAwayLetsGo) {
    struct Case {
        const char* what;
        // Counted at 50 frames a second: 15 frames are 0.3 s, past the needed hold of 0.2 s, while
        // 2 frames are 0.04 s.
        int framesBeforeJump;
        engine::Vec2 stick;
        bool stillHanging;
        bool climbed;
    };
    const std::vector<Case> cases = {
        {"jump at once", 2, {0, 0}, true, false},
        {"jump after 0.3 s", 15, {0, 0}, false, true},
        {"jump pushing away from the wall", 15, {-1, 0}, false, false},
        {"jump pushing down", 15, {0, -1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgeWorld w(wallScene(3));
        w.hangAt(2.25f, -1);
        w.frames(1);
        ASSERT_TRUE(w.pc().isGrabbing);
        w.frames(c.framesBeforeJump);
        // The stick is pushed only after the wait, together with the jump, so the hold itself has
        // been undisturbed.
        if (c.stick.x != 0 || c.stick.y != 0) w.stick(c.stick);
        w.press("<Keyboard>/space");
        w.frames(2);
        EXPECT_EQ(w.pc().isGrabbing, c.stillHanging);
        // The upward speed tells a climb from letting go: both end the hold, but only the climb
        // leaves him rising faster than 1.
        EXPECT_EQ(w.vel().y > 1, c.climbed) << "vy " << w.vel().y;
        if (!c.stillHanging) {
            EXPECT_FALSE(w.pc().canGrab) << "no new catch before a landing";
        }
    }
}

// A ladder zone around the hero's start, from the ground up to y 3.
herokit::SceneSpec ladderScene() {
    // The zone reaches from y 0 to 3 and 0.4 to either side of x 0. It lies on layer 0 because the
    // ladder probe below looks at the default layer alone.
    herokit::SceneSpec spec;
    herokit::Box zone;
    zone.centre = {0, 1.5f};
    zone.size = {0.8f, 3};
    zone.tag = "Ladder";
    zone.layer = 0;
    zone.name = "Ladder";
    spec.boxes.push_back(zone);
    return spec;
}

struct LadderWorld : herokit::HeroWorld {
    LadderWorld() : HeroWorld({{"Map01", ladderScene()}}) {
        load("Map01");
        // Done before settle(): the hero starts inside the zone, and a solid box would push him
        // out.
        world().findByName("Ladder")->get<engine::BoxCollider>()->setTrigger(true);
        // The shipped body's ladder probe: a 0.5 circle on the default layer, 0.5 above the origin.
        auto& script = *hero().get<game::PlayerOneScript>();
        engine::Object& detect = world().createObject("DetectPoint", &hero());
        // As a child of the hero the probe moves with him. Its circle reaches from his origin to 1
        // above it, so it leaves the zone once his origin passes y 3.
        detect.setLocalPosition({0, 0.5f, 0});
        script.detectPoint = &detect;
        script.detectLadderRange = 0.5f;
        script.maskLadder = engine::Layers::mask({"Default"});
        settle();
    }
};

// Getting on depends on both the push and the footing: pushing down attaches in the air but not on
// the ground. The two long rows hold the stick for 120 frames, 2.4 s, to reach the end of the
// ladder.
TEST(HeroLadder, OnAndOff) {
    struct Case {
        const char* what;
        float startY;       // the hero's origin; 0.4 stands on the ground
        engine::Vec2 stick; // held from the start
        int frames;
        bool attached;
    };
    const std::vector<Case> cases = {
        {"standing in the zone, pushing up gets on", 0.4f, {0, 1}, 10, true},
        {"standing at the foot, pushing down does not", 0.4f, {0, -1}, 10, false},
        {"in the air, pushing down gets on", 2.0f, {0, -1}, 3, true},
        {"climbing up past the top gets off", 0.4f, {0, 1}, 120, false},
        {"climbing down to the ground gets off", 2.0f, {0, -1}, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LadderWorld w;
        w.hero().setPosition({0, c.startY, 0});
        w.body().setVelocity({0, 0});
        w.stick(c.stick);
        w.frames(c.frames);
        EXPECT_EQ(w.pc().isLadderAttached, c.attached);
        // Getting off must give back the controller's startingGravity; with the 0 of the ladder
        // left in place he would float.
        EXPECT_EQ(w.body().gravityScale(), c.attached ? 0.0f : w.pc().startingGravity);
        EXPECT_EQ(w.anim("climbing"), c.attached);
    }
}

TEST(HeroLadder, HoldingStillFreezesThePoseAndADiagonalPushClimbsStraight) {
    LadderWorld w;
    w.stick({0, 1});
    w.frames(20);
    ASSERT_TRUE(w.pc().isLadderAttached);
    // A stick of full length pointing sideways as well: its x part must not move him off the
    // ladder's line.
    w.stick({0.6f, 0.8f});
    w.frames(3);
    EXPECT_NEAR(w.vel().x, 0, 1e-4f);
    EXPECT_GT(w.vel().y, 0);
    w.stick({0, 0});
    w.frames(3);
    EXPECT_EQ(w.vel().y, 0);
    // He still counts as climbing while he rests, so the pose is held by stopping the animator.
    EXPECT_EQ(w.animator().getSpeed(), 0);
}

TEST(HeroLadder, KnockedOffHeFallsAndCannotGetOnForFourTenths) {
    LadderWorld w;
    w.stick({0, 1});
    w.frames(20);
    ASSERT_TRUE(w.pc().isLadderAttached);
    // Kept from before the fall, because 5 frames later he may still be moving up; it is the loss
    // of speed that shows gravity at work.
    const float vy = w.vel().y;
    w.pc().LadderFall();
    w.frames(5);
    EXPECT_FALSE(w.pc().isLadderAttached);
    EXPECT_TRUE(w.pc().ladderFall);
    EXPECT_LT(w.vel().y, vy - 0.5f) << "gravity is back";
    // Together with the 5 frames above this makes 30 frames, 0.6 s, which is past the 0.4 s lock.
    // The stick has been held up since the start.
    w.frames(25);
    EXPECT_FALSE(w.pc().ladderFall);
    EXPECT_TRUE(w.pc().isLadderAttached) << "still pushing up, he gets on again";
}

TEST(HeroLadder, AHitDisarmsTheLedgeCatchButKeepsHimOnTheLadder) {
    LadderWorld w;
    w.stick({0, 1});
    w.frames(20);
    ASSERT_TRUE(w.pc().isLadderAttached);
    // Sets the hurt flag alone, without LadderFall(): being hurt does not by itself take him off
    // the ladder.
    w.pc().isHurt = true;
    w.frames(1);
    EXPECT_FALSE(w.pc().canGrab);
    EXPECT_TRUE(w.pc().isLadderAttached);
}

} // namespace

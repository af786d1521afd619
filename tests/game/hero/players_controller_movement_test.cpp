// The hero on foot and in the air, with real physics on real ground, driven by scripted input: speeds,
// slopes and their friction, the stuck rescue, looking down, the freeze, the jump buffer, coyote time,
// the jump cut and the drop-through request.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;
using herokit::Box;
using herokit::HeroWorld;
using herokit::SceneSpec;

// Looks at root objects only, so dust parented to the hero would count as zero. The dust check
// below therefore also shows that the puff was left in the world.
int countNamed(engine::World& w, const std::string& name) {
    int n = 0;
    for (engine::Object* r : w.roots())
        if (r->name() == name) ++n;
    return n;
}

// --- Ground movement ---

TEST(PlayersControllerMovement, WalkingAndRunningSpeedsAreReached) {
    struct Row {
        std::vector<std::string> keys;
        float vx;
        bool facingRight;
        int dust;
    };
    const std::vector<Row> rows = {
        {{"d"}, 3, true, 0},
        {{"a"}, -3, false, 0},
        {{"d", "leftShift"}, 6, true, 1},
        {{"a", "rightShift"}, -6, false, 1},
        {{"d", "<Gamepad>/buttonWest"}, 6, true, 1},
    };
    // A fresh world per row keeps held keys and leftover dust of one row out of the next.
    for (const Row& r : rows) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        const float x0 = w.pos().x;
        for (const std::string& k : r.keys)
            w.press(k);
        // Steps last 0.02 s, so a running hero covers 0.12 units in each. The 0.1 tolerance below
        // is less than that, so a run that lost a whole step getting up to speed would fail.
        w.seconds(1);
        EXPECT_FLOAT_EQ(w.vel().x, r.vx) << r.keys.back();
        // One second at that speed.
        EXPECT_NEAR(w.pos().x - x0, r.vx, 0.1f) << r.keys.back();
        EXPECT_EQ(w.pc().facingRight, r.facingRight);
        EXPECT_TRUE(w.anim("walking"));
        // Running raises the dust once per run, at the feet, and leaves it there.
        EXPECT_EQ(countNamed(w.world(), "Dust(Clone)"), r.dust) << r.keys.back();
    }
}

TEST(PlayersControllerMovement, ReleasingTheStickStopsOnFlatGround) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    w.press("d");
    w.seconds(0.5);
    w.release("d");
    w.frames(2);
    EXPECT_FLOAT_EQ(w.vel().x, 0);
    EXPECT_FALSE(w.anim("walking"));
}

TEST(PlayersControllerMovement, WalkableSlopeHoldsTheHeroStillWithFullFriction) {
    SceneSpec s;
    // The flat ground overlaps the foot of the slope by half a unit, so there is no gap to cross.
    // The box's top face passes through about (3.82, 1.03); going back 2.82 units at tan 20 =
    // 0.364 drops 1.03, which puts the surface at y = 0 at x = 1.
    s.groundRight = 1.5f;
    // A 20 degree slope rising to the right from x = 1 at ground level.
    s.boxes.push_back({{3.99f, 0.556f}, {12, 1}, 20, herokit::slopeLayer, "Ground", "Slope"});
    s.heroAt = {-1, 0.6f};
    HeroWorld w({{"Map01", s}});
    w.load("Map01");
    w.settle();
    PlayersController& pc = w.pc();
    w.press("d");
    // About 4.2 units of walking: two on the flat from x = -1, the rest up the slope to roughly x
    // = 3, where the surface is already about 0.75 high.
    w.seconds(1.4);
    ASSERT_TRUE(pc.isOnSlope);
    EXPECT_NEAR(pc.slopeDownAngle, 20, 0.5f);
    EXPECT_TRUE(pc.canWalkOnSlope);
    EXPECT_EQ(pc.cc->material(), w.noFriction) << "walking";
    EXPECT_GT(w.pos().y, 1.0f) << "walked up the slope";
    // Compares the length, since the walk follows the surface: at 20 degrees a speed of 3 splits
    // into about 2.8 across and 1.0 up, and the x part alone would look too slow.
    EXPECT_NEAR(w.vel().length(), 3, 0.3f);

    w.release("d");
    w.seconds(0.5);
    EXPECT_EQ(pc.cc->material(), w.fullFriction) << "standing still";
    const engine::Vec2 p0 = w.pos();
    // The reference position is taken after the grip is confirmed, so the settling after the
    // release does not count as sliding.
    w.seconds(1);
    EXPECT_NEAR(w.pos().x, p0.x, 0.01f) << "no sliding";
    EXPECT_NEAR(w.pos().y, p0.y, 0.01f);
    EXPECT_TRUE(pc.canJump);

    // A command or a freeze lets go of the grip.
    w.press("a");
    w.frames(2);
    EXPECT_EQ(pc.cc->material(), w.noFriction);
    w.release("a");
    w.seconds(0.5);
    ASSERT_EQ(pc.cc->material(), w.fullFriction);
    pc.Freeze();
    w.frames(1);
    EXPECT_EQ(pc.cc->material(), w.noFriction);
}

TEST(PlayersControllerMovement, StandingStillOnAnyWalkableSlopeDoesNotSlide) {
    for (float angle : {10.0f, 30.0f, 44.0f}) {
        SCOPED_TRACE(testing::Message() << angle << " degrees");
        SceneSpec s;
        // Without flat ground the slope is the one thing to stand on, so the grip measured below
        // must come from it.
        s.ground = false;
        // A slope through the origin's column; the hero is dropped just above its surface there.
        const float rad = angle * 3.14159265f / 180;
        s.boxes.push_back({{0, 0}, {30, 1}, angle, herokit::slopeLayer, "Ground", "Slope"});
        // 0.5 / cos(angle) is the height of the top face straight above the box's centre: 0.5 /
        // 0.866 = 0.577 at 30 degrees. The feet offset puts the hero's origin above that, and the
        // extra 0.3 leaves a short fall.
        s.heroAt = {0, 0.5f / std::cos(rad) + herokit::feetBelowOrigin + 0.3f};
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        w.seconds(1);
        PlayersController& pc = w.pc();
        ASSERT_TRUE(pc.isOnSlope);
        EXPECT_NEAR(pc.slopeDownAngle, angle, 0.5f);
        EXPECT_EQ(pc.cc->material(), w.fullFriction);
        const engine::Vec2 p0 = w.pos();
        w.seconds(2);
        EXPECT_NEAR(w.pos().x, p0.x, 0.01f) << "no sliding";
        EXPECT_NEAR(w.pos().y, p0.y, 0.01f);
    }
}

TEST(PlayersControllerMovement, SteepSlopeIsNeitherWalkedNorJumpedFrom) {
    SceneSpec s;
    s.ground = false;
    // The limit is set here so that the 60 degree slope is surely beyond it.
    s.tuning.maxSlopeAngleVert = 45;
    // A wider feet circle, which reaches a steep surface beside the capsule's rounded bottom.
    s.tuning.groundCheckRadius = 0.25f;
    s.boxes.push_back({{0, -0.5f}, {12, 1}, 60, herokit::slopeLayer, "Ground", "Slope"});
    s.boxes.push_back({{0, -8}, {40, 1}, 0, -1, "Ground", "Floor"});
    // The surface at x = 0 lies at -0.5 + 0.5 / cos 60 = 0.5, so the hero starts one unit above
    // it. The floor box far below catches him if he slides off the end.
    s.heroAt = {0, 1.5f};
    HeroWorld w({{"Map01", s}});
    w.load("Map01");
    ASSERT_GT(w.until([&] { return w.pc().isOnSlope; }), 0);
    w.frames(1);
    PlayersController& pc = w.pc();
    EXPECT_NEAR(pc.slopeDownAngle, 60, 0.5f);
    EXPECT_FALSE(pc.canWalkOnSlope);
    EXPECT_EQ(pc.cc->material(), w.noFriction);
    // Once lost, neither the jump nor coyote time comes back while he stands there.
    pc.canJump = false;
    // Both are cleared by hand because either one alone could still permit a jump. From here on, a
    // nonzero value could only have been granted again by the steep surface.
    pc.coyoteTimeCounter = 0;
    const engine::Vec2 p0 = w.pos();
    // The slope rises to the right, so this key pushes uphill, against the slide.
    w.press("d");
    w.seconds(0.3);
    // He must still count as grounded here; otherwise the missing jump could be explained by his
    // being in the air.
    ASSERT_TRUE(pc.isGrounded);
    EXPECT_FALSE(pc.canJump);
    EXPECT_LE(pc.coyoteTimeCounter, 0);
    EXPECT_LT(w.pos().y, p0.y - 0.2f) << "slides down whatever the stick says";
}

TEST(PlayersControllerMovement, StuckHeroIsThrownFreeAfterOneSecond) {
    struct Row {
        bool onLadder;
        bool thrown;
    };
    for (const Row& r : std::vector<Row>{{false, true}, {true, false}}) {
        SceneSpec s;
        // A ledge that is no standing surface: the hero rests on it, neither grounded nor falling.
        s.boxes.push_back({{0, 2.5f}, {2, 1}, 0, 0, "Untagged", "Lodge"});
        // The ledge's top is at 2.5 + 0.5 = 3, so he falls a short way before coming to rest on
        // it.
        s.heroAt = {0, 3.7f};
        // On the ladder row, a ladder zone around the resting hero keeps him on it.
        if (r.onLadder) s.boxes.push_back({{0, 4}, {0.8f, 2}, 0, 0, "Ladder", "Ladder"});
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        if (r.onLadder) {
            // As a solid box the ladder would push the hero away; as a trigger it can overlap him
            // while he rests on the ledge.
            w.world().findByName("Ladder")->get<engine::BoxCollider>()->setTrigger(true);
            auto& body = *w.hero().get<game::PlayerOneScript>();
            body.detectLadderRange = 0.5f;
            // Bit 0 selects layer 0, the layer the ladder box was given above.
            body.maskLadder = engine::LayerMask{1u};
        }
        // Lets the fall begin, so that the wait for zero vertical speed below finds the rest on
        // the ledge and not the motionless start.
        w.frames(5);
        w.pc().isLadderAttached = r.onLadder;
        const int rested = w.until([&] { return w.vel().y == 0; });
        ASSERT_GT(rested, 0);
        // The two waits bracket the limit: 0.9 s at rest is too early, 1.1 s is past it.
        w.seconds(0.9);
        EXPECT_FALSE(w.pc().isStuck);
        EXPECT_LE(w.vel().y, 0.0f);
        w.seconds(0.2);
        EXPECT_EQ(w.pc().isStuck, r.thrown) << (r.onLadder ? "on a ladder" : "lodged");
        if (r.thrown) {
            // The rescue sets an upward speed of 7. It fires at some point in the last 0.2 s, in
            // which gravity takes off at most about 2, so well over 4 must remain.
            EXPECT_GT(w.vel().y, 4);
            EXPECT_EQ(w.pc().cc->material(), w.noFriction);
        } else {
            // On the ladder the timer is held at zero, which is stricter than not having reached
            // its limit yet.
            EXPECT_FLOAT_EQ(w.pc().stuckCheckTimer, 0);
        }
    }
}

TEST(PlayersControllerMovement, LookDownOnlyAfterHalfASecondAndWhereAllowed) {
    struct Row {
        bool canLookDown;
        double after;
        bool looking;
    };
    // 0.4 and 0.6 lie on either side of the half second. The forbidden row waits 1.5 s, so a look
    // that merely came late would still be caught.
    const std::vector<Row> rows = {{true, 0.4, false}, {true, 0.6, true}, {false, 1.5, false}};
    for (const Row& r : rows) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        // A static that outlives each world, so every row sets it and does not rely on what the
        // row before left behind.
        G::canLookDown = r.canLookDown;
        const float x0 = w.pos().x;
        w.press("s");
        w.seconds(r.after);
        PlayersController& pc = w.pc();
        EXPECT_TRUE(w.anim("duck")) << r.after;
        EXPECT_TRUE(pc.duck);
        EXPECT_EQ(pc.lookingDown, r.looking) << r.after << " canLookDown " << r.canLookDown;
        EXPECT_EQ(w.anim("lookDown"), r.looking);
        if (r.looking) {
            EXPECT_TRUE(pc.moved);
        }
        // Holds for every row: ducking does not shift him sideways, whether or not the look
        // follows.
        EXPECT_NEAR(w.pos().x, x0, 1e-4f);
    }
}

TEST(PlayersControllerMovement, ReleasingTheStickEndsDuckAndLook) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    w.press("s");
    w.seconds(0.8);
    ASSERT_TRUE(w.pc().lookingDown);
    w.release("s");
    w.frames(2);
    EXPECT_FALSE(w.pc().lookingDown);
    EXPECT_FALSE(w.anim("duck"));
    EXPECT_FALSE(w.anim("lookDown"));
    EXPECT_TRUE(w.pc().centerCamera);
    // The freeze of the look lapses and the hero walks again.
    w.press("d");
    // Longer than the tenth of a second a freeze lasts, so what is left of it runs out and walking
    // speed is reached within the wait.
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(w.vel().x, 3);
}

TEST(PlayersControllerMovement, LookUpAfterHalfASecondStopsTheHero) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    w.press("w");
    w.seconds(0.4);
    EXPECT_FALSE(w.pc().lookingUp);
    w.seconds(0.2);
    EXPECT_TRUE(w.pc().lookingUp);
    EXPECT_TRUE(w.anim("lookUp"));
    // A jump from the look clears it.
    w.press("space");
    // The up key is still held here, so it is the jump that ends the look and not a released
    // stick.
    w.frames(1);
    EXPECT_FALSE(w.pc().lookingUp);
    EXPECT_FALSE(w.anim("lookUp"));
    EXPECT_GT(w.vel().y, 5);
}

TEST(PlayersControllerMovement, FreezeSuspendsWalkingForATenthOfASecond) {
    struct Row {
        bool player; // FreezePlayer also pins the horizontal position
    };
    for (const Row& r : std::vector<Row>{{false}, {true}}) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        w.press("d");
        w.seconds(0.4);
        // He must be moving first, or the zero speed after the call would prove nothing.
        ASSERT_FLOAT_EQ(w.vel().x, 3);
        if (r.player)
            w.pc().FreezePlayer();
        else
            w.pc().Freeze();
        // Despite its name, this flag is true while the hero is held and goes back to false once
        // he may walk again. It and the zero speed are read without a step between, so the call
        // itself sets both.
        EXPECT_TRUE(w.pc().moved);
        EXPECT_FLOAT_EQ(w.vel().x, 0);
        const float x0 = w.pos().x;
        // Four steps are 0.08 s, still inside the tenth of a second.
        w.frames(4);
        EXPECT_TRUE(w.pc().moved);
        EXPECT_NEAR(w.pos().x, x0, 1e-4f);
        w.seconds(0.2);
        EXPECT_FALSE(w.pc().moved);
        if (r.player) {
            // The walk key is still down and the freeze flag has cleared, yet he stays put: the
            // pin on his position outlasts the flag.
            EXPECT_NEAR(w.pos().x, x0, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(w.vel().x, 3);
            // By now 0.28 s have passed, about 0.18 s of them free to walk, worth some 0.54 units
            // at speed 3.
            EXPECT_GT(w.pos().x, x0 + 0.3f);
        }
    }
}

TEST(PlayersControllerMovement, LandingPlaysTheFallingPoseUntilTheGround) {
    SceneSpec s;
    s.heroAt = {0, 4};
    HeroWorld w({{"Map01", s}});
    w.load("Map01");
    // Ten steps are 0.2 s, in which he falls only about 0.2 units, so he is still far above the
    // ground.
    w.frames(10);
    EXPECT_TRUE(w.pc().isOnAir);
    EXPECT_TRUE(w.anim("landing"));
    EXPECT_TRUE(w.pc().isFalling);
    ASSERT_GT(w.until([&] { return w.pc().isGrounded; }), 0);
    // The pose and flags are checked one step after the first grounded one.
    w.frames(1);
    EXPECT_FALSE(w.pc().isOnAir);
    EXPECT_FALSE(w.anim("landing"));
    EXPECT_TRUE(w.pc().justLanded);
    EXPECT_FALSE(w.pc().isFalling);
}

TEST(PlayersControllerMovement, TeeteringAtALedgeFacesOrTurnsFromTheDrop) {
    struct Row {
        float x;          // the hero's place; the ground ends at x = 2
        float scale;      // -1 faces right (toward the drop), +1 faces left
        const char* pose; // the bool set
    };
    const std::vector<Row> rows = {{1.8f, -1, "wooble"}, {1.8f, 1, "woobleRev"}};
    for (const Row& r : rows) {
        SceneSpec s;
        s.groundRight = 2;
        s.heroAt = {r.x, 0.6f};
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        // Set before settling, so the pose is chosen with the facing already in place.
        w.hero().setLocalScale({r.scale, 1, 1});
        w.settle();
        EXPECT_TRUE(w.anim(r.pose)) << r.pose;
        EXPECT_FALSE(w.anim(std::string(r.pose) == "wooble" ? "woobleRev" : "wooble"));
    }
}

// --- Jumps ---

// The frame a falling hero first counts as grounded, with no input.
int landingFrame(const SceneSpec& s) {
    // A dry run in a world of its own. The count is useful only because the same scene, stepped
    // the same way, lands on the same frame again.
    HeroWorld w({{"Map01", s}});
    w.load("Map01");
    return w.until([&] { return w.pc().isGrounded; });
}

TEST(PlayersControllerJumps, JumpBufferKeepsAPressMadeBeforeLanding) {
    SceneSpec s;
    s.heroAt = {0, 5};
    const int land = landingFrame(s);
    // The longest lead is 8, and the rows below run land - lead - 1 frames first, so a smaller
    // number could bring that count down to nothing or below.
    ASSERT_GT(land, 10);
    struct Row {
        int lead;  // frames before the landing frame the press comes
        bool hold; // held until after landing, or tapped for one frame
        bool jumps;
    };
    // Tapped 3 frames early is 0.06 s and is remembered; 8 frames is 0.16 s and has lapsed.
    // Holding the key over the same 8 frames still gives a jump on landing.
    const std::vector<Row> rows = {{1, false, true}, {3, false, true}, {8, false, false}, {8, true, true}};
    for (const Row& r : rows) {
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        // The press is read by the next frame to run. With a landing on frame 40 and a lead of 3,
        // 36 frames run here and the press falls on frame 37.
        w.frames(land - r.lead - 1);
        w.press("space");
        if (!r.hold) w.release("space", w.next() + 1);
        // Ends five frames after the landing, before the peak is sampled. The fall starts at
        // height 5, so sampling sooner would pass the 1.5 mark without a jump.
        w.frames(r.lead + 6);
        float peak = 0;
        for (int i = 0; i < 20; ++i) {
            peak = std::max(peak, w.pos().y);
            w.frames(1);
        }
        EXPECT_EQ(peak > 1.5f, r.jumps) << "lead " << r.lead << (r.hold ? " held" : " tapped");
    }
}

TEST(PlayersControllerJumps, CoyoteTimeAllowsAJumpJustAfterTheEdge) {
    SceneSpec s;
    s.groundRight = 2;
    s.boxes.push_back({{0, -10}, {60, 1}, 0, -1, "Ground", "Floor"});
    // Counts the frames from the key press to the first airborne one. The rows below must repeat
    // the same settle and press for that number to fit.
    auto leftEdge = [&](HeroWorld& w) {
        w.settle();
        w.press("d");
        return w.until([&] { return !w.pc().isGrounded; });
    };
    int edge = 0;
    {
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        edge = leftEdge(w);
        ASSERT_GT(edge, 0);
    }
    struct Row {
        int after; // frames after the first airborne step
        bool jumps;
    };
    for (const Row& r : std::vector<Row>{{1, true}, {3, true}, {8, false}}) {
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        w.settle();
        w.press("d");
        // After 1 runs exactly the frames up to the first airborne one, so the jump is read one
        // frame later; after 3 makes that three frames, or 0.06 s.
        w.frames(edge - 1 + r.after);
        w.press("space");
        w.frames(2);
        // A fresh jump still has nearly all of its 7 after two frames, while a refused one leaves
        // him falling, so 4 separates the two clearly.
        EXPECT_EQ(w.vel().y > 4, r.jumps) << "after " << r.after;
    }
}

TEST(PlayersControllerJumps, EarlyReleaseCutsTheJump) {
    struct Row {
        int holdFrames;
        float maxPeak;
        float minPeak;
    };
    // Held, a 7 impulse rises about 2.5 units; released after three steps, about 0.4.
    for (const Row& r : std::vector<Row>{{3, 0.7f, 0.1f}, {40, 3.2f, 2.2f}}) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        const float y0 = w.pos().y;
        w.press("space");
        // Scheduled ahead: the key stays down for exactly holdFrames steps and comes up in the one
        // after.
        w.release("space", w.next() + r.holdFrames);
        w.frames(r.holdFrames);
        // Only the short hold is still rising here. The rise lasts 7 / 9.81 = 0.71 s, and 40
        // frames are 0.8 s, so the long hold has already passed its top.
        if (r.holdFrames < 10) {
            EXPECT_GT(w.vel().y, 0);
            w.frames(1);
            EXPECT_LE(w.vel().y, 0) << "the cut stops the rise at once";
            // With the counter spent, the release leaves no coyote time that a second press in the
            // air could use.
            EXPECT_LE(w.pc().coyoteTimeCounter, 0);
            EXPECT_FALSE(w.pc().isJumping);
        }
        float peak = 0;
        // For the long hold, sampling starts just past the top, at about 2.4 units, which is still
        // above its minimum of 2.2.
        for (int i = 0; i < 60; ++i) {
            peak = std::max(peak, w.pos().y - y0);
            w.frames(1);
        }
        EXPECT_LT(peak, r.maxPeak) << r.holdFrames;
        EXPECT_GT(peak, r.minPeak) << r.holdFrames;
    }
}

TEST(PlayersControllerJumps, JumpAnimationTakesOffThenFalls) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    w.press("space");
    w.frames(2);
    EXPECT_TRUE(w.pc().isTakingoff);
    EXPECT_TRUE(w.anim("takingoff"));
    EXPECT_FALSE(w.pc().canJump);
    ASSERT_GT(w.until([&] { return w.vel().y < 0; }), 0);
    w.frames(1);
    EXPECT_FALSE(w.pc().isTakingoff);
    EXPECT_FALSE(w.pc().isJumping);
    EXPECT_TRUE(w.anim("landing"));
    EXPECT_FALSE(w.anim("takingoff"));
}

TEST(PlayersControllerJumps, StickDownAndJumpRequestsADropInsteadOfAJump) {
    struct Row {
        bool onPlatform;
    };
    // The request lapses 0.15 s after the platform lets the body through, else 0.2 s after the release.
    for (const Row& r : std::vector<Row>{{true}, {false}}) {
        SceneSpec s;
        s.oneWay = r.onPlatform;
        // Both starts leave him just above his surface: the platform, or the ground two units
        // lower.
        s.heroAt = {0, r.onPlatform ? 2.6f : 0.6f};
        HeroWorld w({{"Map01", s}});
        w.load("Map01");
        w.settle();
        const float y0 = w.pos().y;
        w.press("s");
        w.frames(2);
        if (r.onPlatform) {
            // What the body reports every step while it stands on the platform.
            w.pc().canjumpDown = true;
            // The test fills in both fields by hand, after the last step before the press, so that
            // the jump key finds them set.
            w.pc().platformToJumpDown = w.built.oneWay;
        }
        w.press("space");
        w.release("space", w.next() + 1);
        w.frames(1);
        EXPECT_TRUE(w.pc().isJumpingDown);
        // The request uses up the buffered press; left in place, it could still turn into an
        // ordinary jump.
        EXPECT_LE(w.pc().jumpBufferCounter, 0);
        // With the step above this makes nine, 0.18 s: past the platform's 0.15 s, but short of
        // the 0.2 s that on solid ground starts with the release.
        w.frames(8);
        EXPECT_EQ(w.pc().isJumpingDown, !r.onPlatform) << "after 0.18 s";
        // Fifteen steps, 0.30 s in all. The key came up one step after the press, so the request
        // on ground ends at about 0.22 s.
        w.frames(6);
        EXPECT_FALSE(w.pc().isJumpingDown) << (r.onPlatform ? "on the platform" : "on ground");
        EXPECT_FALSE(w.pc().canjumpDown);
        // Bounded from above only, since on the platform he may well have dropped.
        EXPECT_LE(w.pos().y, y0 + 1e-3f) << "no jump";
    }
}

TEST(PlayersControllerJumps, ImpulsesOfHurtStompAndStuck) {
    struct Row {
        const char* what;
        float scale;
        bool water;
        engine::Vec2 velocity; // right after the impulse (mass 1)
    };
    // Scale -1 faces right, so hurt and stomp throw him backwards. Water cuts the sideways part of
    // hurt from 25 to 1 and leaves the upward 5 alone.
    const std::vector<Row> rows = {
        {"hurt", -1, false, {-25, 5}}, {"hurt", 1, false, {25, 5}}, {"hurt", -1, true, {-1, 5}},
        {"stomp", -1, false, {-5, 7}}, {"stomp", 1, false, {5, 7}}, {"stuck", -1, false, {0, 7}},
    };
    for (const Row& r : rows) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        w.hero().setLocalScale({r.scale, 1, 1});
        PlayersController& pc = w.pc();
        // Kept in step with the scale, so the direction comes out the same whichever of the two
        // the controller reads.
        pc.facingRight = r.scale < 0;
        pc.isOnWater = r.water;
        // Motion that must leave no trace: if the hurt impulse were added to it, the first row
        // would read (-23, 4) and not (-25, 5). No step runs before the check, so gravity has no
        // part in the numbers.
        w.body().setVelocity({2, -1});
        std::string what = r.what;
        if (what == "hurt") pc.HurtJumping();
        if (what == "stomp") pc.StrumpJumping();
        if (what == "stuck") pc.DealWithPlayerStuck();
        EXPECT_NEAR(w.vel().x, r.velocity.x, 1e-4f) << r.what << " " << r.scale;
        EXPECT_NEAR(w.vel().y, r.velocity.y, 1e-4f) << r.what << " " << r.scale;
    }
}

} // namespace
} // namespace game

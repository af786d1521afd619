// The walking enemies' sensor in the arena: ground below, ahead and behind, walls ahead and behind,
// the facing the probes follow, the sight line to the shipped hero body, and the body's material.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics_material.hpp"
#include "tests/game/enemies/sensors/sensor_arena.hpp"

namespace {

using sensortest::SensorArena;

// Puts the goblin at chosen spots of the shared arena and reads back what its sensor reports. For
// the probes a test places the body, states the facing, calls CheckRays and then reads the flags,
// which keep their values until the next call. The sight line needs no CheckRays: CanSeePlayer and
// FaceingPlayer answer directly. The sensor lives through a whole test, so changes made for one
// table row carry over to the next unless they are reset.
TEST_F(SensorArena, WalkerTuningComesFromTheScene) {
    namespace Layers = engine::Layers;
    EXPECT_EQ(eyes->groundMask, Layers::mask({"Ground"}));
    EXPECT_EQ(eyes->wallsMask, Layers::mask({"Ground", "Default"}));
    EXPECT_EQ(eyes->playerMask, Layers::mask({"Player"}));
    EXPECT_EQ(eyes->canSeeLayers, Layers::mask({"Player", "Ground"}));
    EXPECT_FLOAT_EQ(eyes->groundDownCheck, 1);
    EXPECT_FLOAT_EQ(eyes->groundInfoOffSet, 0.5f);
    EXPECT_FLOAT_EQ(eyes->wallInfoForward, 0.6f);
    EXPECT_FLOAT_EQ(eyes->startYwallInfo, 0.2f);
    EXPECT_FLOAT_EQ(eyes->floatCheckGround, 0.8f);
    ASSERT_TRUE(eyes->physicsMaterial);
    EXPECT_FLOAT_EQ(eyes->physicsMaterial->friction(), 1);
    // Set at start.
    EXPECT_EQ(eyes->rB.get(), goblin->get<engine::Body>());
    EXPECT_TRUE(eyes->dirVectorWall == engine::Vec2(1, 0));
    EXPECT_TRUE(eyes->dirVectorPlayerBack == engine::Vec2(-1, 0));
    EXPECT_TRUE(eyes->previousPosition == engine::Vec2(0, 0.5f));
    EXPECT_TRUE(eyes->isFacingRight);
}

TEST_F(SensorArena, WalkerGroundAndWallProbes) {
    // Who is put just behind the goblin: nobody, an enemy of its own kind, or a different one.
    enum class Behind { Nobody, SameKind, OtherKind };
    struct Row {
        const char* name;
        engine::Vec2 at;
        float scaleX;
        Behind behind;
        bool ground, front, back, wall, backWall;
        bool wallMet; // the probe ahead met something, wall or not
    };
    // The ground probe looks 0.5 ahead. From x 9.7 facing right it comes down at 10.2, past the
    // end of the floor; from 2.7 it comes down at 3.2, on the spikes.
    const std::vector<Row> rows = {
        {"open floor", {0, 0.5f}, 1, Behind::Nobody, true, true, true, false, false, false},
        {"wall ahead", {-9.6f, 0.5f}, -1, Behind::Nobody, true, true, true, true, false, true},
        {"wall behind", {-9.6f, 0.5f}, 1, Behind::Nobody, true, true, true, false, true, false},
        {"gap ahead", {9.7f, 0.5f}, 1, Behind::Nobody, true, false, true, false, false, false},
        {"gap behind", {9.7f, 0.5f}, -1, Behind::Nobody, true, true, false, false, false, false},
        {"in the air over the gap", {10.6f, 0.5f}, 1, Behind::Nobody, false, false, false, false, false, false},
        {"spikes ahead are no ground", {2.7f, 0.5f}, 1, Behind::Nobody, true, false, true, false, false, false},
        {"standing on spikes is no ground", {3.3f, 0.65f}, 1, Behind::Nobody, false, false, true, false, false, false},
        {"gentle slope, facing uphill", {-6, 1.0f}, 1, Behind::Nobody, true, true, true, false, false, false},
        {"gentle slope, facing downhill", {-6, 1.0f}, -1, Behind::Nobody, true, true, true, false, false, false},
        {"the hero's bomb ahead is no wall", {1.0f, 0.5f}, 1, Behind::Nobody, true, true, true, false, false, true},
        {"one of its own kind behind is no wall",
         {0, 0.5f},
         1,
         Behind::SameKind,
         true,
         true,
         true,
         false,
         false,
         false},
        {"another enemy behind is a wall", {0, 0.5f}, 1, Behind::OtherKind, true, true, true, false, true, false},
    };
    // The rows with a neighbour widen this mask on the sensor itself, so the scene's value is kept
    // here and put back at the start of each turn.
    const engine::LayerMask walls = eyes->wallsMask;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        place(*goblin, row.at, row.scaleX);
        eyes->wallsMask = walls;
        // Both neighbours are parked far outside the arena, so one used by an earlier row cannot
        // be met by a later one.
        place(*sameKind, {-30, 0.5f});
        place(*skeleton, {-40, 0.5f});
        if (row.behind != Behind::Nobody) {
            // Only a wall probe that sees enemies can tell one from another.
            eyes->wallsMask.bits |= engine::Layers::mask({"Enemies"}).bits;
            // Behind means to the left here, because both rows with a neighbour face right. A new
            // row facing left would need the offset turned round.
            place(row.behind == Behind::SameKind ? *sameKind : *skeleton, {row.at.x - 0.6f, row.at.y});
        }
        // The facing has to be given before CheckRays. A scale of exactly 1 does not set it, so
        // without this call a row could inherit the facing of the row before.
        eyes->WhereIsFacing(row.scaleX > 0);
        eyes->CheckRays();
        EXPECT_EQ(eyes->isGround, row.ground);
        EXPECT_EQ(eyes->isGroundOnFront, row.front);
        EXPECT_EQ(eyes->isGroundOnBack, row.back);
        EXPECT_EQ(eyes->isWall, row.wall);
        EXPECT_EQ(eyes->isBackWall, row.backWall);
        // Tells a probe that met nothing from one that met something which does not count: the
        // bomb row expects a hit but no wall.
        EXPECT_EQ(eyes->wallInfo.hit, row.wallMet);
        if (row.behind != Behind::Nobody) {
            // Shows that the probe did reach the neighbour. Otherwise the row with its own kind
            // would also pass if the probe had simply missed.
            EXPECT_TRUE(eyes->backWallInfo.hit);
        }
    }
}

TEST_F(SensorArena, ProbesFollowTheFacingAndTheScale) {
    // At the end of the floor, ground lies only to the left: the probe ahead tells which way it looks.
    struct Row {
        bool given;
        float scaleX;
        bool right;
    };
    // The order matters as well: the second and third rows both end up facing right, so an offset
    // flipped on every call, instead of only on a change of facing, would come out wrong in the
    // third.
    const std::vector<Row> rows = {
        {false, 1, false},   // exactly 1 keeps the facing given
        {true, 1, true},     //
        {false, 1.2f, true}, // above 1 forces right
        {true, -1, false},   // negative forces left
        {true, 0.5f, true},  // between 0 and 1 keeps it too
        {false, 0.5f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("given " + std::string(row.given ? "right" : "left") + ", scale " + std::to_string(row.scaleX));
        place(*goblin, {9.7f, 0.5f}, row.scaleX);
        eyes->WhereIsFacing(row.given);
        eyes->CheckRays();
        EXPECT_EQ(eyes->isFacingRight, row.right);
        // The facing is carried by the sign of the offset, while its size stays at 0.5.
        EXPECT_FLOAT_EQ(eyes->groundInfoOffSet, row.right ? 0.5f : -0.5f);
        EXPECT_TRUE(eyes->dirVectorWall == engine::Vec2(row.right ? 1.0f : -1.0f, 0));
        EXPECT_TRUE(eyes->dirVectorPlayerBack == -eyes->dirVectorWall);
        // With floor only on the left, exactly one of the two ground flags is set, and which one
        // shows the side the front probe took.
        EXPECT_EQ(eyes->isGroundOnFront, !row.right);
        EXPECT_EQ(eyes->isGroundOnBack, row.right);
    }
}

TEST_F(SensorArena, SightLineToTheHero) {
    struct Row {
        const char* name;
        engine::Vec2 heroAt;
        // The sight mask holds Player and Ground. On Trolley the hero's body is not picked up by
        // the line, though the goblin still counts as facing him.
        const char* heroLayer;
        float scaleX;
        // Seeing and facing are separate answers: the goblin sees a hero behind its back, and
        // faces one hidden by a block.
        bool sees;
        bool faces;
    };
    // The goblin stands at (0, 0.5); the hero's body stands on the floor at y 0.6, on the ledge at 3.3.
    const std::vector<Row> rows = {
        {"in the open ahead", {3, 0.6f}, "Player", 1, true, true},
        {"in the open behind", {-1.5f, 0.6f}, "Player", 1, true, false},
        {"behind, the goblin turned to him", {-1.5f, 0.6f}, "Player", -1, true, true},
        {"above, the ledge between", {0.5f, 3.3f}, "Player", 1, false, true},
        {"above, nothing between", {-3, 3.3f}, "Player", 1, true, false},
        {"behind a block", {-3.5f, 0.6f}, "Player", -1, false, true},
        {"far ahead, nothing between", {9.5f, 0.6f}, "Player", 1, true, true},
        {"on a layer the sight ignores", {3, 0.6f}, "Trolley", 1, false, true},
        {"right above, goblin facing right", {0, 3.3f}, "Player", 1, false, false},
        {"right above, goblin facing left", {0, 3.3f}, "Player", -1, false, true},
    };
    // No row puts the hero here, so finding this value afterwards proves that a failed look did
    // not write the aim point.
    const engine::Vec3 untouched{99, 99, 0};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        place(*goblin, {0, 0.5f}, row.scaleX);
        hero->setPosition({row.heroAt.x, row.heroAt.y, 0});
        hero->setLayer(engine::Layers::index(row.heroLayer));
        eyes->targetPosShoot = untouched;
        EXPECT_EQ(eyes->CanSeePlayer(), row.sees);
        // Facing compares only the horizontal places. When the two are equal, as in the last two
        // rows, a goblin facing left counts as facing him and one facing right does not.
        EXPECT_EQ(eyes->FaceingPlayer(), row.faces);
        EXPECT_EQ(eyes->playerOneScript.get(), hero->get<game::PlayerOneScript>());
        // The line aims at the chest: 0.7 above the position of a body whose feet are 0.4 below it.
        EXPECT_NEAR(eyes->endPos.x, row.heroAt.x, 1e-4);
        EXPECT_NEAR(eyes->endPos.y, row.heroAt.y + 0.7f, 1e-4);
        engine::Vec3 d = hero->position() - goblin->position();
        // The distance runs between the two positions, not up to the chest. For the hero at (3,
        // 0.6) it is the root of 9 + 0.01, about 3.002.
        EXPECT_NEAR(eyes->castDist, d.length(), 1e-4);
        if (row.sees) {
            EXPECT_TRUE(eyes->targetPosShoot == hero->position());
        } else {
            EXPECT_TRUE(eyes->targetPosShoot == untouched) << "the aim point stays where it was";
        }
    }
    // Puts the layer back whichever row comes last, since a row may have moved the hero to another
    // one.
    hero->setLayer(engine::Layers::index("Player"));
}

TEST_F(SensorArena, BodyWearsTheMaterialWhileOnGround) {
    engine::Body& body = *goblin->get<engine::Body>();
    place(*goblin, {0, 0.5f});
    eyes->CheckRays();
    // The material is checked after a frame has run, because CheckRays is only relied on here for
    // the ground flag.
    runFrames(1);
    EXPECT_EQ(body.material(), eyes->physicsMaterial);

    place(*goblin, {10.6f, 0.5f});
    eyes->CheckRays();
    // Stops the test if ground was found after all, since the check for a bare body would then
    // mean nothing.
    ASSERT_FALSE(eyes->isGround);
    runFrames(1);
    EXPECT_EQ(body.material(), nullptr);

    // The flags keep the last answer: without a new CheckRays the body stays bare on the floor again.
    place(*goblin, {0, 0.5f});
    runFrames(1);
    EXPECT_EQ(body.material(), nullptr);
}

} // namespace

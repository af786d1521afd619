// The animals' sensor in the arena: ground at the next step, below and behind, obstacles ahead and
// behind, traps at the next step, the facing alignment of its offsets and the shared tuning asset whose
// back distance decides the side of the back probe.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "tests/game/enemies/sensors/sensor_arena.hpp"

namespace {

using sensortest::SensorArena;

TEST_F(SensorArena, AnimalTuningComesFromTheSceneAndTheAsset) {
    namespace Layers = engine::Layers;
    ASSERT_TRUE(nose->config);
    const game::AnimalAIConfig& c = *nose->config;
    EXPECT_EQ(c.MaxHealth, 3);
    EXPECT_FLOAT_EQ(c.AttackDistance, 5.5f);
    EXPECT_FLOAT_EQ(c.MoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(c.MoveSpeedBackwards, 5);
    EXPECT_FLOAT_EQ(c.Distance, 0.78f);
    EXPECT_FLOAT_EQ(c.DistanceBackwards, 0.97f);
    EXPECT_FLOAT_EQ(c.DistanceUpwards, 1);
    EXPECT_FLOAT_EQ(c.CheckPlayerDistance, 4);
    EXPECT_FLOAT_EQ(c.MinPlayerDistance, 7);
    EXPECT_FLOAT_EQ(c.MinPlayerDistanceToForgot, 11);
    EXPECT_FLOAT_EQ(c.AttackProbability, 0.4f);
    EXPECT_FLOAT_EQ(c.ContinueChaseProbability, 0.8f) << "left out of the asset: the default";
    EXPECT_EQ(c.GroundMask, Layers::mask({"Ground"}));
    EXPECT_EQ(c.StuckMask, Layers::mask({"Ground", "AnimalsFence"}));
    EXPECT_EQ(c.TrapsMask, Layers::mask({"Traps"}));
    EXPECT_FLOAT_EQ(nose->distanceNextStep, 0.8f);
    EXPECT_FLOAT_EQ(nose->distanceNextUpwards, 1.5f);
    EXPECT_FLOAT_EQ(nose->hitWallD, 0.7f);
    EXPECT_FLOAT_EQ(nose->dCheckObjects, 1);
    EXPECT_FLOAT_EQ(nose->radiusWallChecker, 0.2f);
    EXPECT_FLOAT_EQ(nose->_distance, 0.78f) << "taken from the asset at start";
}

TEST_F(SensorArena, AnimalProbes) {
    struct Row {
        const char* name;
        engine::Vec2 at;
        bool right;
        bool ground, front, back, wall, backWall, noHurt;
    };
    const std::vector<Row> rows = {
        {"open floor", {0, 0.5f}, true, true, true, true, false, false, true},
        {"gap ahead", {9.5f, 0.5f}, true, true, false, true, false, false, true},
        {"in the air over the gap", {10.6f, 0.5f}, true, false, false, true, false, false, true},
        {"fence ahead", {6.8f, 0.5f}, true, true, true, true, true, false, true},
        {"fence ahead, facing left", {8.2f, 0.5f}, false, true, true, true, true, false, true},
        {"fence behind", {8.2f, 0.5f}, true, true, true, true, false, true, true},
        {"trap at the next step", {5.0f, 0.5f}, true, true, true, true, false, false, false},
        {"wall behind", {-9.2f, 0.5f}, true, true, true, true, false, true, true},
        {"wall ahead, facing left", {-9.2f, 0.5f}, false, true, true, true, true, false, true},
        // Animals do not look at tags: the spike strip under the next step is ground to them.
        {"spikes ahead", {2.4f, 0.5f}, true, true, true, true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        place(*boar, row.at, row.right ? 1.0f : -1.0f);
        nose->WhereIsFacing(row.right);
        nose->CheckRays();
        EXPECT_EQ(nose->isGround, row.ground);
        EXPECT_EQ(nose->isGroundOnFront, row.front);
        EXPECT_EQ(nose->isGroundOnBack, row.back);
        EXPECT_EQ(nose->isWall, row.wall);
        EXPECT_EQ(nose->isBackWall, row.backWall);
        EXPECT_EQ(nose->noHurtOnStep, row.noHurt);
        EXPECT_EQ(nose->_distance > 0, row.right);
        EXPECT_EQ(nose->hitWallD > 0, row.right);
        EXPECT_EQ(nose->distanceNextStep > 0, row.right);
    }
}

TEST_F(SensorArena, AlignmentTestsOnlyTheGroundOffset) {
    // Another component flipped the obstacle and trap offsets on its own: facing right with the ground
    // offset already right, they keep the sign it gave them.
    place(*boar, {-9.2f, 0.5f});
    nose->hitWallD = -0.7f;
    nose->distanceNextStep = -0.8f;
    nose->CheckRays();
    EXPECT_FLOAT_EQ(nose->hitWallD, -0.7f);
    EXPECT_FLOAT_EQ(nose->distanceNextStep, -0.8f);
    EXPECT_TRUE(nose->isWall) << "the circle 'ahead' now lies on the left, against the wall";

    // Turning left flips all three together, whatever their signs.
    nose->WhereIsFacing(false);
    nose->RedirectRayCasts();
    EXPECT_FLOAT_EQ(nose->_distance, -0.78f);
    EXPECT_FLOAT_EQ(nose->hitWallD, 0.7f);
    EXPECT_FLOAT_EQ(nose->distanceNextStep, 0.8f);
    nose->RedirectRayCasts();
    EXPECT_FLOAT_EQ(nose->_distance, -0.78f) << "aligned already: nothing more changes";
}

TEST_F(SensorArena, BackProbeFollowsTheSharedAsset) {
    // Just past the end of the floor: only a probe on the left finds ground.
    engine::Object& second = world().instantiate(*boar);
    auto* other = second.get<game::AnimalCheckBordersAndObjects>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->config.get(), nose->config.get()) << "one asset, shared";
    runFrames(1);

    game::AnimalAIConfig& shared = *nose->config;
    // Assets outlive the scene: leave it as the next test expects it, whatever happens here.
    struct Restore {
        float& value;
        float kept;
        ~Restore() { value = kept; }
    } restore{shared.DistanceBackwards, shared.DistanceBackwards};
    const float kept = restore.kept;
    struct Row {
        const char* name;
        bool right;
        bool flipped; // the standalone animal AI has turned once
        bool back;
    };
    const std::vector<Row> rows = {
        {"facing right", true, false, true},
        {"facing left, the probe stays on the left", false, false, true},
        {"after a turn of the standalone AI, facing right", true, true, false},
        {"after a turn of the standalone AI, facing left", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        shared.DistanceBackwards = row.flipped ? -kept : kept;
        for (auto* s : {nose.get(), other}) {
            place(s->object(), {10.5f, 0.5f}, row.right ? 1.0f : -1.0f);
            s->WhereIsFacing(row.right);
            s->CheckRays();
            EXPECT_FALSE(s->isGround);
            EXPECT_EQ(s->isGroundOnBack, row.back);
        }
    }
}

TEST_F(SensorArena, AnimalWithoutTuningLogsAndFindsNothing) {
    engine::LogCapture log;
    engine::Object& stray = make("Stray");
    stray.setPosition({0, 0.5f, 0});
    auto& sensor = stray.add<game::AnimalCheckBordersAndObjects>();
    runFrames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no AnimalAIConfig"));
    ASSERT_TRUE(sensor.config);
    sensor.CheckRays();
    EXPECT_FALSE(sensor.isGround) << "no layers to probe";
    EXPECT_TRUE(sensor.noHurtOnStep);
}

} // namespace

// Both sensors keep finding the hero when his body is replaced: destroyed and made anew from the shipped
// templates on respawn (at another place) and on losing the armour (at the same place).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/game/enemies/sensors/sensor_arena.hpp"

namespace {

using sensortest::SensorArena;

TEST_F(SensorArena, SensorsFollowTheHerosNewBody) {
    struct Row {
        const char* name;
        const char* newBody;
        engine::Vec2 newAt;
        bool naked;
    };
    const std::vector<Row> rows = {
        {"respawn at a checkpoint ahead", "Hero/PlayerOneParent", {3, 0.6f}, false},
        {"armour lost where he stands", "Hero/PlayerOneNaked", {-1.5f, 0.6f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both face right; the old body stands behind them.
        place(*goblin, {0, 0.5f});
        place(*boar, {-0.8f, 0.5f});
        hero->setPosition({-1.5f, 0.6f, 0});
        ASSERT_TRUE(eyes->CanSeePlayer());
        EXPECT_FALSE(eyes->FaceingPlayer());
        EXPECT_FALSE(nose->FaceingPlayer());
        engine::Ref<game::PlayerOneScript> oldBody = hero->get<game::PlayerOneScript>();
        EXPECT_EQ(nose->playerOneScript, oldBody);

        // As the scene manager and the respawner do it: the new body first, the old one destroyed.
        engine::Ref<engine::Object> fresh = spawnHero(row.newBody, {row.newAt.x, row.newAt.y, 0});
        ASSERT_TRUE(fresh);
        world().destroy(hero.get());
        // Until the end of the frame the old body is still there, and still the one they look at.
        EXPECT_FALSE(eyes->FaceingPlayer());
        EXPECT_EQ(eyes->playerOneScript, oldBody);

        runFrames(1);
        EXPECT_FALSE(oldBody);
        fresh->setPosition({row.newAt.x, row.newAt.y, 0});
        EXPECT_TRUE(eyes->CanSeePlayer());
        ASSERT_TRUE(eyes->playerOneScript);
        EXPECT_EQ(&eyes->playerOneScript->object(), fresh.get());
        EXPECT_EQ(eyes->playerOneScript->PlayerOneNaked, row.naked);
        EXPECT_TRUE(eyes->targetPosShoot == fresh->position());
        const bool ahead = row.newAt.x > 0;
        EXPECT_EQ(eyes->FaceingPlayer(), ahead);
        EXPECT_EQ(nose->FaceingPlayer(), row.newAt.x > -0.8f);
        EXPECT_EQ(&nose->playerOneScript->object(), fresh.get());
        hero = fresh;
    }
}

TEST_F(SensorArena, NoBodyAtAllAnswersNoAndLogsNothing) {
    place(*goblin, {0, 0.5f});
    world().destroy(hero.get());
    runFrames(1);
    engine::LogCapture log;
    eyes->targetPosShoot = {5, 5, 0};
    EXPECT_FALSE(eyes->CanSeePlayer());
    EXPECT_FALSE(eyes->FaceingPlayer());
    EXPECT_FALSE(nose->FaceingPlayer());
    EXPECT_TRUE(eyes->targetPosShoot == engine::Vec3(5, 5, 0));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    // The next body to appear is found.
    hero = spawnHero("Hero/PlayerOneParent", {3, 0.6f, 0});
    EXPECT_TRUE(eyes->CanSeePlayer());
}

} // namespace

// The bat segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map03, a fresh save folder. A jump from the start wakes the bat roosting high over
// it; the bat comes down along its path grid, hurts the hero twice and is stomped to death.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/bat_ai.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map03", .input = "map03_bats.input", .frames = 700, .name = "map03-bats"};

class Map03Bats : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = gamekit::playSegment(kSegment, [](app::PlaySession& session, const gamekit::SegmentRun&) {
            // The lowest the bat came while it hunted, and whether it ever asked for a path that failed.
            for (game::BatAI* bat : session.world().findAll<game::BatAI>(true)) {
                lowest_ = std::min(lowest_, bat->object().position().y);
                if (bat->path && bat->path->failed) failedPath_ = true;
            }
        });
        gamekit::removeSegmentSaves(kSegment);
    }
    static uint64_t at(const std::string& prefix) {
        const auto f = run_.frameStarting(prefix);
        EXPECT_TRUE(f) << "no line starting \"" << prefix << "\"";
        return f.value_or(0);
    }

    static inline gamekit::SegmentRun run_;
    static inline float lowest_ = 100;
    static inline bool failedPath_ = false;
};

TEST_F(Map03Bats, TheJumpWakesTheBatWhichComesDownAlongItsPathAndHurtsTheHero) {
    ASSERT_TRUE(run_.started);
    for (const app::TraceLine& l : run_.problems())
        ADD_FAILURE() << l.kind << ": " << l.text;
    const uint64_t wakes = at("'Bat' wakes and hunts the hero from (2.0, 7.5)");
    EXPECT_GT(wakes, 30u) << "asleep until the jump";
    EXPECT_LT(wakes, 60u) << "the jump's height brings the hero within 5 units of the roost";
    const uint64_t hurt = at("is hurt at");
    EXPECT_GT(hurt, wakes);
    EXPECT_EQ(run_.count("health 3 -> 2"), 1);
    EXPECT_EQ(run_.count("health 2 -> 1"), 1) << "hurt again once his blinking is over";
    EXPECT_EQ(run_.count("dies at"), 0);
    EXPECT_LT(lowest_, 1.5f) << "it came down to the hero on the ground";
    EXPECT_FALSE(failedPath_);
}

TEST_F(Map03Bats, TheHeroStompsTheBatToDeathAndScores) {
    const uint64_t stomped = at("'Bat' stomped");
    EXPECT_GT(stomped, at("is hurt at"));
    EXPECT_TRUE(run_.frameOf("'Bat' hit: health 1 -> 0", stomped));
    // The map's enemies: the bat and the two frogs on the far west island.
    EXPECT_TRUE(run_.frameOf("'Bat' killed (1 of 3 in the map)", stomped));
    EXPECT_TRUE(run_.frameStarting("score 0 -> ", stomped));
    EXPECT_EQ(run_.count("'Bat' wakes"), 1) << "a dead bat never wakes again";
}

} // namespace

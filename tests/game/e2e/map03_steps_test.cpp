// The stepped platforms segment of `make demo`, played as the Makefile plays it: the shipped data, the
// shipped input script, easy mode from Map03, a fresh save folder. West of the start the hero runs over
// the vanishing steps, bounces off the mushroom in the pit, drops through the one-way platform and jumps
// on from the falling platform, which falls into the death line and comes back.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map03", .input = "map03_steps.input", .frames = 1000, .name = "map03-steps"};

class Map03Steps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = gamekit::playSegment(kSegment, [](app::PlaySession& session, const gamekit::SegmentRun&) {
            if (auto hero = session.world().findFirst<game::PlayerOneScript>()) heroAtEnd_ = hero->object().position();
        });
        gamekit::removeSegmentSaves(kSegment);
    }
    static const gamekit::SegmentRun& run() { return run_; }
    static uint64_t at(const std::string& text) {
        const auto f = run_.frameOf(text);
        EXPECT_TRUE(f) << "no line \"" << text << "\"";
        return f.value_or(0);
    }
    static uint64_t starting(const std::string& prefix) {
        const auto f = run_.frameStarting(prefix);
        EXPECT_TRUE(f) << "no line starting \"" << prefix << "\"";
        return f.value_or(0);
    }

    static inline gamekit::SegmentRun run_;
    static inline engine::Vec3 heroAtEnd_;
};

TEST_F(Map03Steps, ThePlayIsCleanAndTheHeroNeverFalls) {
    ASSERT_TRUE(run().started);
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << l.kind << ": " << l.text;
    EXPECT_EQ(run().count("dies at"), 0);
    // On the far side of the last gap, on the ground there (top y -3).
    EXPECT_LT(heroAtEnd_.x, -32.5f);
    EXPECT_NEAR(heroAtEnd_.y, -2.6f, 0.1f);
}

TEST_F(Map03Steps, EachVanishingStepGoesBehindTheHeroAndComesBack2sLater) {
    uint64_t last = 0;
    for (const std::string name : {"'VanishingPlatform1'", "'VanishingPlatform2'", "'VanishingPlatform3'"}) {
        SCOPED_TRACE(name);
        const uint64_t gone = at(name + " vanishes");
        const uint64_t back = at(name + " is back");
        EXPECT_GT(gone, last) << "one after the other, as he runs west";
        EXPECT_NEAR(static_cast<double>(back - gone), 120.0, 2.0) << "2 s at 60 frames a second";
        EXPECT_EQ(run().count(name + " vanishes"), 1);
        last = gone;
    }
}

TEST_F(Map03Steps, TheMushroomThrowsTheHeroOnceAndHeDropsThroughTheOneWayPlatform) {
    const uint64_t bounce = starting("bounces off a mushroom");
    EXPECT_EQ(run().count("bounces off a mushroom"), 1);
    EXPECT_NE(run().find("hero", "(bounce 1)"), nullptr);
    EXPECT_GT(bounce, at("'VanishingPlatform3' vanishes"));

    const uint64_t boarded = starting("boards 'DropThroughPlatform'");
    const uint64_t dropped = starting("drops through 'DropThroughPlatform'");
    EXPECT_GT(boarded, bounce);
    EXPECT_GT(dropped, boarded);
    // Down and jump at frame 425; the body is through within the 0.2 s of the pass and lands below.
    EXPECT_LE(dropped, 425u + 15u);
    const app::TraceLine* left = run().find("hero", "leaves 'DropThroughPlatform'");
    ASSERT_NE(left, nullptr);
    EXPECT_NE(left->text.find("-2.6)"), std::string::npos) << "on the lower ground: " << left->text;
}

TEST_F(Map03Steps, TheFallingPlatformDropsIntoTheDeathLineAndIsBackAtItsPlace) {
    const uint64_t falls = at("'FallingPlatform' starts to fall at (-31.0, -3.2)");
    const uint64_t back = at("'FallingPlatform' is back at (-31.0, -3.2)");
    EXPECT_GT(falls, starting("drops through"));
    // About 12 units down to the line at y -15: some 1.6 s.
    EXPECT_GT(back - falls, 80u);
    EXPECT_LT(back - falls, 110u);
    EXPECT_EQ(run().count("starts to fall"), 1);
}

} // namespace

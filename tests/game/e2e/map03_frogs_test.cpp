// The frogs segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map03, a fresh save folder. The hero takes the west path and the high way over
// the exit (its hidden stretch shows under him) to the frogs' island: the green frog hops straight up on
// its timer, the red one hops along the island, turns at the wall and hunts him in half-height hops; a
// frog hurts him, and he stomps the green one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/green_frog.hpp"
#include "game/enemies/standalone/red_frog.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/platforms/platform_hidden.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map03", .input = "map03_frogs.input", .frames = 2000, .name = "map03-frogs"};

struct Sample {
    engine::Vec3 hero, green, red;
    float hiddenAlpha = -1; // the hidden platform's sprite
};

class Map03Frogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = gamekit::playSegment(kSegment, [](app::PlaySession& session, const gamekit::SegmentRun&) {
            Sample s{};
            engine::World& w = session.world();
            if (auto hero = w.findFirst<game::PlayerOneScript>()) s.hero = hero->object().position();
            if (auto frog = w.findFirst<game::GreenFrog>()) s.green = frog->object().position();
            if (auto frog = w.findFirst<game::RedFrog>()) s.red = frog->object().position();
            if (auto hidden = w.findFirst<game::PlatformHidden>())
                if (auto* sprite = hidden->get<engine::SpriteView>()) s.hiddenAlpha = sprite->color.a;
            samples_.push_back(s);
        });
        gamekit::removeSegmentSaves(kSegment);
    }
    static uint64_t at(const std::string& prefix, uint64_t from = 0) {
        const auto f = run_.frameStarting(prefix, from);
        EXPECT_TRUE(f) << "no line starting \"" << prefix << "\"";
        return f.value_or(0);
    }
    // The frames of every line that starts with `prefix`.
    static std::vector<uint64_t> framesOf(const std::string& prefix) {
        std::vector<uint64_t> out;
        for (const app::TraceLine& l : run_.trace)
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.frame);
        return out;
    }
    // How high the body rose and how far it moved along x in the second from frame `from` (the first frame
    // is 1), against where it sat the frame before: the arc of a hop made in frame `from`.
    struct Arc {
        float rise = 0, shift = 0;
    };
    static Arc arc(uint64_t from, engine::Vec3 Sample::*frog) {
        Arc a;
        const engine::Vec3 start = samples_.at(from - 2).*frog;
        for (uint64_t f = from; f < from + 60 && f <= samples_.size(); ++f) {
            const engine::Vec3 p = samples_.at(f - 1).*frog;
            a.rise = std::max(a.rise, p.y - start.y);
        }
        a.shift = (samples_.at(std::min<size_t>(from + 59, samples_.size()) - 1).*frog).x - start.x;
        return a;
    }

    static inline gamekit::SegmentRun run_;
    static inline std::vector<Sample> samples_;
};

TEST_F(Map03Frogs, ThePlayIsClean) {
    ASSERT_TRUE(run_.started);
    for (const app::TraceLine& l : run_.problems())
        ADD_FAILURE() << l.kind << ": " << l.text;
    EXPECT_EQ(run_.count("dies at"), 0);
    EXPECT_EQ(run_.count("exit door"), 0) << "the high way passes over the exit";
}

TEST_F(Map03Frogs, TheHiddenStretchOfTheHighWayShowsUnderTheHeroAsASecret) {
    const uint64_t found = at("'HiddenPlatform' is found under the hero's feet: a secret of the map");
    EXPECT_EQ(run_.count("'HiddenPlatform' is found"), 1) << "found once, however long he stands on it";
    EXPECT_GT(found, 830u) << "after the jump up onto the high way";
    EXPECT_LT(found, at("is hurt at")) << "on the way to the island";
    // Unseen until then; it fades in at 1 a second and stays.
    EXPECT_EQ(samples_.at(found - 2).hiddenAlpha, 0.0f);
    EXPECT_NEAR(samples_.at(found + 29).hiddenAlpha, 0.5f, 0.05f);
    EXPECT_EQ(samples_.back().hiddenAlpha, 1.0f);
}

TEST_F(Map03Frogs, TheGreenFrogHopsStraightUpEvery2s) {
    const std::vector<uint64_t> hops = framesOf("'GreenFrog' hops straight up from (-60.0, -2.7)");
    EXPECT_EQ(hops.size(), framesOf("'GreenFrog' hops").size()) << "it never leaves its spot";
    ASSERT_GE(hops.size(), 10u);
    for (size_t i = 1; i < hops.size(); ++i)
        EXPECT_NEAR(static_cast<double>(hops[i] - hops[i - 1]), 121.0, 1.0) << "its 2 s timer";
    int measured = 0, full = 0;
    for (uint64_t hop : hops) {
        SCOPED_TRACE(hop);
        // A whole arc from its seat on the island (top y -3), away from the hero.
        if (hop + 60 > samples_.size()) continue;
        const Sample& before = samples_.at(hop - 2);
        if (std::abs(before.hero.x - before.green.x) < 1.5f || before.green.y > -2.7f) continue;
        ++measured;
        const Arc a = arc(hop, &Sample::green);
        // Each hop from rest, the same height (the one just after the hero's hurt beside it comes out lower).
        if (std::abs(a.rise - 0.77f) < 0.05f) ++full;
        EXPECT_GT(a.rise, 0.6f);
        EXPECT_NEAR(a.shift, 0.0f, 0.01f);
    }
    EXPECT_GE(measured, 10);
    EXPECT_GE(full, measured - 1);
}

TEST_F(Map03Frogs, TheRedFrogHopsAlongTheIslandTurnsAtTheWallAndHuntsTheHeroInLowHops) {
    const uint64_t landed = at("is hurt at");
    // Alone on the island it hops west, turns at the west wall and hops back east: full hops, 2 s apart.
    const uint64_t west = at("'RedFrog' hops west from (-66.0, -2.7)");
    const uint64_t east = at("'RedFrog' hops east", west);
    EXPECT_LT(east, landed);
    const Arc full = arc(west, &Sample::red);
    EXPECT_NEAR(full.rise, 1.22f, 0.1f);
    EXPECT_LT(full.shift, -1.2f);
    const Arc back = arc(east, &Sample::red);
    EXPECT_GT(back.shift, 1.2f);

    // With the hero within reach it turns to him and hunts him: half-height hops a second apart.
    const std::vector<uint64_t> all = framesOf("'RedFrog' hunts the hero: a half-height hop west");
    ASSERT_FALSE(all.empty());
    EXPECT_GT(all.front(), landed);
    // While he waits at the west wall it comes on in hunting hops only, up to the stomp.
    const uint64_t stomped = at("'RedFrog' stomped");
    uint64_t lastFull = 0;
    for (uint64_t f : framesOf("'RedFrog' hops "))
        if (f < stomped) lastFull = f;
    std::vector<uint64_t> hunts;
    for (uint64_t f : all)
        if (f > lastFull) hunts.push_back(f);
    ASSERT_GE(hunts.size(), 4u);
    for (size_t i = 0; i + 1 < hunts.size() && hunts[i + 1] < stomped; ++i) {
        SCOPED_TRACE(hunts[i]);
        EXPECT_NEAR(static_cast<double>(hunts[i + 1] - hunts[i]), 61.0, 1.0);
        const Arc low = arc(hunts[i], &Sample::red);
        EXPECT_LT(low.rise, 0.5f) << "half the force: a quarter of the height";
        EXPECT_GT(low.rise, 0.2f);
    }
}

TEST_F(Map03Frogs, TheGreenFrogHurtsTheHeroAndHeStompsTheRedOne) {
    const uint64_t hurt = at("is hurt at (-59.7");
    EXPECT_TRUE(run_.frameOf("health 3 -> 2", hurt));
    EXPECT_EQ(run_.count("is hurt at"), 1);
    EXPECT_EQ(run_.count("loses the helmet"), 1);

    const uint64_t stomped = at("'RedFrog' stomped: multiplier x 2");
    EXPECT_GT(stomped, hurt);
    EXPECT_TRUE(run_.frameOf("'RedFrog' hit: health 200 -> 199", stomped));
    EXPECT_EQ(run_.count("'RedFrog' hit"), 1);
    EXPECT_EQ(run_.count("'GreenFrog' hit"), 0);
}

} // namespace

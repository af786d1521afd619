// The throwers segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped
// input script, easy mode from Map07, a fresh save folder. The hero walks west of the start along the
// throwers' walk and back: the throwers fling pooled shurikens and lava balls on their cadences, and a
// shuriken hurts him on the way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Map07", .input = "map07_throwers.input", .frames = 800, .name = "map07-throwers"};

struct Walk {
    gamekit::SegmentRun run;
    int shurikensMade = 0; // the most shurikens the pool ever made
};

const Walk& walk() {
    static const Walk f = [] {
        Walk r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            if (auto pools = session.world().findFirst<game::ProjectilePools>())
                if (pools->shurikenPool) r.shurikensMade = pools->shurikenPool->currentCount();
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

// The frames of the throws from one place.
std::vector<uint64_t> throwsFrom(const gamekit::SegmentRun& run, const std::string& text) {
    std::vector<uint64_t> out;
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "trap" && l.text == text) out.push_back(l.frame);
    return out;
}

TEST(Map07Throwers, EachThrowerThrowsOnItsCadence) {
    const gamekit::SegmentRun& run = walk().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    struct Case {
        const char* line;
        uint64_t every; // frames
    };
    for (const Case& c : std::vector<Case>{{"a shuriken is thrown from (-6.0, 4.2)", 120},
                                           {"a lava ball is thrown from (-13.0, 2.6)", 180},
                                           {"a shuriken is thrown from (-9.0, 5.5)", 180},
                                           {"a shuriken is thrown from (-16.0, 5.5)", 180}}) {
        SCOPED_TRACE(c.line);
        const std::vector<uint64_t> at = throwsFrom(run, c.line);
        ASSERT_GE(at.size(), 3u);
        for (size_t i = 1; i < at.size(); ++i)
            EXPECT_NEAR(static_cast<double>(at[i] - at[i - 1]), static_cast<double>(c.every), 2) << i;
    }
    // The dispenser takes its two throwers in turn, half its cadence apart.
    const auto a = throwsFrom(run, "a shuriken is thrown from (-9.0, 5.5)");
    const auto b = throwsFrom(run, "a shuriken is thrown from (-16.0, 5.5)");
    ASSERT_FALSE(a.empty() || b.empty());
    EXPECT_NEAR(static_cast<double>(a[0]) - static_cast<double>(b[0]), 90, 2);
}

TEST(Map07Throwers, AShurikenHurtsTheHeroOnTheWalkAndThePoolsAreEnough) {
    const gamekit::SegmentRun& run = walk().run;
    const app::TraceLine* hurt = run.find("hero", "is hurt at (-1");
    ASSERT_NE(hurt, nullptr) << "hurt on the throwers' walk";
    EXPECT_EQ(run.count("dies"), 0);
    EXPECT_EQ(run.count("No shurikens available in pool."), 0);
    EXPECT_LE(walk().shurikensMade, 20);
}

} // namespace

// The rocks segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. West of the start the guillotine cuts the crate on its shelf,
// the launcher lets the rolling rock go down the ramp over the hero standing under it, the rock stream
// starts, and the crusher comes down on the hero; he respawns at the start, the reset pulse clears the
// stream, and the crusher goes on with its cycle.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/crushers/moving_ground_up_to_down.hpp"
#include "game/level/crushers/rock_spawner.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map04", .input = "map04_rocks.input", .frames = 1800, .name = "map04-rocks"};

struct RocksRecord {
    gamekit::SegmentRun run;
    // The first frame in which the rolling rock is to the right of the hero, overhead, while he stands
    // still under the ramp.
    std::optional<uint64_t> rockPassedOverhead;
    engine::Vec2 rockAtEnd{};
    std::string rockTagAtEnd;
    size_t streamRocksBeforeDeath = 0;
    size_t streamRocksAtEnd = 0;
    float crusherLowestAfterRespawn = 100;
    float crusherHighestAfterRespawn = -100;
};

const RocksRecord& record() {
    static const RocksRecord r = [] {
        RocksRecord out;
        uint64_t frame = 0;
        out.run = gamekit::playSegment(kSegment, [&](app::PlaySession& session, const gamekit::SegmentRun& sofar) {
            ++frame;
            engine::World& w = session.world();
            auto hero = w.findFirst<game::PlayerOneScript>();
            auto rock = w.findFirst<game::GiantRock>();
            auto stream = w.findFirst<game::RockSpawner>();
            auto crusher = w.findFirst<game::MovingGroundUpToDown>();
            const bool dead = sofar.find("hero", "dies") != nullptr;
            const bool respawned = sofar.find("hero", "respawns") != nullptr;
            if (hero && rock && !out.rockPassedOverhead) {
                const engine::Vec3 h = hero->object().position();
                const engine::Vec3 k = rock->object().position();
                if (std::abs(h.x + 18) < 0.2f && k.x > h.x && k.y > h.y + 3) out.rockPassedOverhead = frame;
            }
            if (rock) {
                out.rockAtEnd = rock->object().position().xy();
                out.rockTagAtEnd = rock->object().tag();
            }
            if (stream) {
                if (!dead) out.streamRocksBeforeDeath = std::max(out.streamRocksBeforeDeath, stream->tmpRocks.size());
                out.streamRocksAtEnd = stream->tmpRocks.size();
            }
            if (crusher && respawned) {
                const float y = crusher->object().position().y;
                out.crusherLowestAfterRespawn = std::min(out.crusherLowestAfterRespawn, y);
                out.crusherHighestAfterRespawn = std::max(out.crusherHighestAfterRespawn, y);
            }
        });
        gamekit::removeSegmentSaves(kSegment);
        return out;
    }();
    return r;
}

std::vector<uint64_t> frames(const std::string& kind, const std::string& prefix) {
    return record().run.frames(kind, prefix);
}

TEST(Map04Rocks, TheGuillotineCutsTheCrateOnItsShelfEachTimeItDrops) {
    ASSERT_TRUE(record().run.started);
    const auto cuts = frames("log", "The guillotine 'Blade' cuts the crate 'BladeCrate'");
    ASSERT_GE(cuts.size(), 3u);
    // Its cycle: 1 s at the top, a fall of 0.3 s, 1.5 s at the bottom, a rise of 1.8 s.
    for (size_t i = 1; i < cuts.size(); ++i)
        EXPECT_NEAR(static_cast<double>(cuts[i] - cuts[i - 1]), 277.0, 3.0) << i;
}

TEST(Map04Rocks, TheLaunchedRockRollsOverTheHeroStandingSafeUnderTheRamp) {
    const auto launched = frames("log", "The launcher 'RockLauncher' lets the rock 'GiantRock(Clone)' roll");
    ASSERT_EQ(launched.size(), 1u);
    ASSERT_TRUE(record().rockPassedOverhead.has_value());
    EXPECT_GT(*record().rockPassedOverhead, launched[0]);
    const auto hurt = frames("hero", "lives");
    ASSERT_FALSE(hurt.empty());
    EXPECT_GT(hurt.front(), *record().rockPassedOverhead) << "the rock never touched the hero";
    EXPECT_TRUE(frames("log", "The rock 'GiantRock(Clone)' runs into the hero").empty());
    // It came to rest at the foot of the cliff east of the start, ground to stand on.
    EXPECT_GT(record().rockAtEnd.x, 5.5f);
    EXPECT_EQ(record().rockTagAtEnd, "Ground");
}

TEST(Map04Rocks, TheCrusherKillsTheHeroOnceAndTheRespawnClearsTheRockStream) {
    const auto deaths = frames("hero", "dies");
    const auto respawns = frames("hero", "respawns at (1.0, 0.7), at the map start");
    const auto cleared = frames("log", "The rock stream 'RockStream' is cleared");
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(respawns.size(), 1u);
    ASSERT_EQ(cleared.size(), 1u);
    const app::TraceLine* death = record().run.find("hero", "dies at");
    ASSERT_NE(death, nullptr);
    EXPECT_NE(death->text.find("(-27."), std::string::npos) << death->text << ": under the crusher (x -29 to -27)";
    EXPECT_LT(deaths[0], respawns[0]);
    EXPECT_LE(cleared[0] - respawns[0], 1u);
    EXPECT_GE(record().streamRocksBeforeDeath, 2u);
    EXPECT_EQ(record().streamRocksAtEnd, 0u);
}

TEST(Map04Rocks, TheCrusherGoesOnWithItsCycleAfterTheRespawn) {
    EXPECT_NEAR(record().crusherLowestAfterRespawn, 0.5f, 0.05f) << "it lands on the path again";
    EXPECT_NEAR(record().crusherHighestAfterRespawn, 6.5f, 0.1f) << "and rises to its top again";
}

TEST(Map04Rocks, LogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.kind << " in frame " << l.frame << ": " << l.text;
}

} // namespace

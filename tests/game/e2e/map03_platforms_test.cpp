// The platforms segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped
// input script, easy mode from Map03, a fresh save folder. The hero rides the gap platform across the gap
// and a spawned platform up the shaft, and the spawned platform goes back to its pool at the shaft's top.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kSegmentFrames = 1300; // the Makefile's --frames

struct Segment {
    std::vector<app::TraceLine> trace;
    engine::Vec3 heroAtEnd;
    bool heroParentedAtEnd = true;
    int platformsMade = 0;
    size_t platformsPooled = 0;
};

Segment play() {
    Segment r;
    G::resetToDefaults();
    const auto folder = std::filesystem::temp_directory_path() / ("platformer-e2e-map03-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = folder;
    s.scene = "Map03";
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "map03_platforms.input";
    s.easy = true;
    app::PlaySession session(s, [&r](const app::TraceLine& line) { r.trace.push_back(line); });
    std::string error;
    if (!session.start(error)) {
        ADD_FAILURE() << error;
        return r;
    }
    for (int i = 0; i < kSegmentFrames; ++i)
        session.frame();
    if (auto hero = session.world().findFirst<game::PlayerOneScript>()) {
        r.heroAtEnd = hero->object().position();
        r.heroParentedAtEnd = hero->object().parent() != nullptr;
    }
    if (auto pools = session.world().findFirst<game::ProjectilePools>(); pools && pools->newPlatMovePool) {
        r.platformsMade = pools->newPlatMovePool->currentCount();
        r.platformsPooled = pools->newPlatMovePool->pooled();
    }
    std::filesystem::remove_all(folder);
    G::resetToDefaults();
    return r;
}

struct Ride {
    uint64_t frame;
    std::string text;
};

std::vector<Ride> rides(const Segment& r) {
    std::vector<Ride> out;
    for (const app::TraceLine& l : r.trace)
        if (l.kind == "hero" && (l.text.rfind("boards", 0) == 0 || l.text.rfind("leaves", 0) == 0))
            out.push_back({l.frame, l.text});
    return out;
}

// "(x, y)" at the end of a trace line.
engine::Vec2 placeIn(const std::string& text) {
    engine::Vec2 p;
    std::sscanf(text.c_str() + text.rfind('('), "(%f, %f)", &p.x, &p.y);
    return p;
}

TEST(Map03Platforms, TheHeroRidesAcrossTheGapAndUpTheShaft) {
    const Segment run = play();
    for (const app::TraceLine& l : run.trace) {
        EXPECT_NE(l.kind, "error") << l.text;
        EXPECT_NE(l.kind, "warning") << l.text;
        EXPECT_NE(l.text.rfind("dies", 0), 0u) << "the hero never falls: " << l.text;
    }
    const std::vector<Ride> r = rides(run);
    ASSERT_EQ(r.size(), 4u);

    // Across the gap (x 8 to 16) on the platform that runs to and fro over it.
    EXPECT_EQ(r[0].text.rfind("boards 'GapPlatform'", 0), 0u) << r[0].text;
    EXPECT_EQ(r[1].text.rfind("leaves 'GapPlatform'", 0), 0u) << r[1].text;
    EXPECT_LT(placeIn(r[0].text).x, 9.0f);
    EXPECT_GT(placeIn(r[1].text).x, 14.5f);
    // Carried: he stood still on it for most of the crossing and still covered the gap.
    EXPECT_GT(r[1].frame - r[0].frame, 60u);

    // Up the shaft (x 28) on a platform from the pool, off onto the ledge at y 5.
    EXPECT_EQ(r[2].text.rfind("boards 'NewPlatMove(Clone)'", 0), 0u) << r[2].text;
    EXPECT_EQ(r[3].text.rfind("leaves 'NewPlatMove(Clone)'", 0), 0u) << r[3].text;
    EXPECT_NEAR(placeIn(r[2].text).y, 0.4f, 0.1f);
    EXPECT_GT(placeIn(r[3].text).y, 5.4f);

    EXPECT_GT(run.heroAtEnd.x, 38.0f);
    EXPECT_NEAR(run.heroAtEnd.y, 5.4f, 0.1f) << "on the ledge";
    EXPECT_FALSE(run.heroParentedAtEnd);
    // Platforms came back from the catchers and went out again: the pool never hit its limit.
    EXPECT_GE(run.platformsMade, 5);
    EXPECT_LE(run.platformsMade, 10);
    EXPECT_GT(run.platformsPooled, 0u);
}

} // namespace

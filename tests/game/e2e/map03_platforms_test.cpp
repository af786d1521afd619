// The platforms segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped
// input script, easy mode from Map03, a fresh save folder. The hero rides the gap platform across the gap
// and a spawned platform up the shaft, and the spawned platform goes back to its pool at the shaft's top.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{
    .scene = "Map03", .input = "map03_platforms.input", .frames = 1300, .name = "map03-platforms"};

struct PlatformsRun {
    std::vector<app::TraceLine> trace;
    engine::Vec3 heroAtEnd;
    bool heroParentedAtEnd = true;
    int platformsMade = 0;
    size_t platformsPooled = 0;
};

PlatformsRun play() {
    PlatformsRun r;
    gamekit::SegmentRun run =
        gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            // The session ends with the play: what the case reads of the world is taken as it goes.
            if (auto hero = session.world().findFirst<game::PlayerOneScript>()) {
                r.heroAtEnd = hero->object().position();
                r.heroParentedAtEnd = hero->object().parent() != nullptr;
            }
            if (auto pools = session.world().findFirst<game::ProjectilePools>(); pools && pools->newPlatMovePool) {
                r.platformsMade = pools->newPlatMovePool->currentCount();
                r.platformsPooled = pools->newPlatMovePool->pooled();
            }
        });
    EXPECT_TRUE(run.started);
    r.trace = std::move(run.trace);
    gamekit::removeSegmentSaves(kSegment);
    return r;
}

struct Ride {
    uint64_t frame;
    std::string text;
};

std::vector<Ride> rides(const PlatformsRun& r) {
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
    const PlatformsRun run = play();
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

// The ropes segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. The hero climbs the ladder onto the cliff, catches the tall
// wall's edge and climbs up, swings on the rope across the gap, and crosses the rope bridge, whose steps
// drop under him and are rebuilt when he comes back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/level/ropes/bridge_fall.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map04", .input = "map04_ropes.input", .frames = 1400, .name = "map04-ropes"};

struct RopesRecord {
    gamekit::SegmentRun run;
    int stepsFallenBeforeRebuild = 0;
    int stepsAtEnd = 0;
};

const RopesRecord& record() {
    static const RopesRecord r = [] {
        RopesRecord out;
        out.run = gamekit::playSegment(kSegment, [&](app::PlaySession& session, const gamekit::SegmentRun& sofar) {
            const std::vector<game::BridgeFall*> steps = session.world().findAll<game::BridgeFall>();
            out.stepsAtEnd = static_cast<int>(steps.size());
            if (sofar.frameStarting("The rope bridge")) return;
            int fallen = 0;
            for (game::BridgeFall* step : steps)
                if (step->hasFallen) ++fallen;
            out.stepsFallenBeforeRebuild = fallen;
        });
        gamekit::removeSegmentSaves(kSegment);
        return out;
    }();
    return r;
}

std::vector<uint64_t> frames(const std::string& kind, const std::string& prefix) {
    return record().run.frames(kind, prefix);
}

TEST(Map04Ropes, TheHeroClimbsCatchesSwingsAndCrossesInThatOrder) {
    ASSERT_TRUE(record().run.started);
    const auto ladder = frames("hero", "climbs onto the ladder");
    const auto ledge = frames("hero", "catches a ledge");
    const auto climbedUp = frames("hero", "leaves the ledge");
    const auto rope = frames("hero", "grabs the rope 'SwingRope'");
    const auto letGo = frames("hero", "lets go of the rope 'SwingRope'");
    const auto rebuilt = frames("log", "The rope bridge 'RopeBridge' is rebuilt");
    ASSERT_FALSE(ladder.empty());
    ASSERT_EQ(ledge.size(), 1u) << "the low wall is never caught, the tall one once";
    ASSERT_EQ(climbedUp.size(), 1u);
    ASSERT_EQ(rope.size(), 1u);
    ASSERT_EQ(letGo.size(), 1u);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_LT(ladder.front(), ledge[0]);
    EXPECT_GE(climbedUp[0] - ledge[0], 10u) << "the jump climbs only once the hold is 0.2 s old";
    EXPECT_LT(climbedUp[0], rope[0]);
    EXPECT_LT(rope[0], letGo[0]);
    EXPECT_LT(letGo[0], rebuilt[0]);
    EXPECT_TRUE(frames("hero", "dies").empty());
}

TEST(Map04Ropes, StepsDropUnderTheHeroAndTheBridgeComesBackWhole) {
    EXPECT_GT(record().stepsFallenBeforeRebuild, 0);
    EXPECT_EQ(record().stepsAtEnd, 12);
}

TEST(Map04Ropes, LogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.kind << " in frame " << l.frame << ": " << l.text;
}

} // namespace

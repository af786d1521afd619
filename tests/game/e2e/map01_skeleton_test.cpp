// The rising skeleton segment of `make demo`, played as the Makefile plays it: the shipped data, the
// shipped input script, easy mode from Map01, a fresh save folder. The hero plays the map up to the
// plateau, climbs the ladder and steps onto the ledge beside its top, where bones lie: they rise as he
// steps on, the risen skeleton takes him on, his strike knocks it down, and 5 s later it rises again.
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Map01", .input = "map01_skeleton.input", .frames = 2250, .name = "map01-skeleton"};

const gamekit::SegmentRun& run() {
    static const gamekit::SegmentRun r = [] {
        gamekit::SegmentRun played = gamekit::playSegment(kSegment);
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return played;
    }();
    return r;
}

TEST(Map01Skeleton, BonesRiseAsTheHeroStepsOnTheLedgeAndRiseAgainAfterHisStrike) {
    const gamekit::SegmentRun& r = run();
    ASSERT_TRUE(r.started);
    for (const app::TraceLine& l : r.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    const std::optional<uint64_t> offLadder = r.frameStarting("gets off the ladder");
    const std::optional<uint64_t> rises = r.frameOf("Skeleton 'SkeletonRising' rises");
    const std::optional<uint64_t> up = r.frameOf("Skeleton 'SkeletonRising' is up");
    ASSERT_TRUE(offLadder && rises && up);
    EXPECT_GT(*rises, *offLadder) << "the bones lie still until he steps onto their ledge";
    EXPECT_LT(*rises - *offLadder, 30u);
    // The rise animation (1.2 s) and 0.2 s more.
    EXPECT_NEAR(static_cast<double>(*up - *rises), 86, 4);

    const std::optional<uint64_t> notices = r.frameOf("'SkeletonRising' notices the hero", *up);
    const std::optional<uint64_t> collapses = r.frameOf("Skeleton 'SkeletonRising' collapses", *up);
    ASSERT_TRUE(notices && collapses);
    EXPECT_LT(*notices, *collapses) << "up, it takes him on before his strike knocks it down";

    const std::optional<uint64_t> again = r.frameOf("Skeleton 'SkeletonRising' rises again", *collapses);
    const std::optional<uint64_t> upAgain = r.frameOf("Skeleton 'SkeletonRising' is up", *collapses);
    ASSERT_TRUE(again && upAgain);
    EXPECT_NEAR(static_cast<double>(*again - *collapses), 300, 3) << "it lies 5 s";
    EXPECT_NEAR(static_cast<double>(*upAgain - *again), 86, 4);
    EXPECT_EQ(r.count("'SkeletonRising' killed"), 0) << "an ordinary hit takes no health from a risen skeleton";
}

} // namespace

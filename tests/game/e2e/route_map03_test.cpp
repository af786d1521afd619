// Map03's way out, as the whole-game run plays it: from the map's load west along the path to the exit
// door at its end, which opens, takes the hero in and hands on to the completion screen.
#include <gtest/gtest.h>

#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kRoute{.scene = "Map03", .input = "route_map03.input", .frames = 1100, .name = "route-map03"};

TEST(RouteMap03, TheHeroWalksOutThroughTheWestExitAndTheCompletionScreenStarts) {
    // What the completion screen goes on from: the map's place in the order.
    int lastLevel = -1;
    const gamekit::SegmentRun run = gamekit::playSegment(
        kRoute, [&lastLevel](app::PlaySession&, const gamekit::SegmentRun&) { lastLevel = G::lastLevel; });
    gamekit::removeSegmentSaves(kRoute);
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.kind << ": " << l.text;
    EXPECT_EQ(run.count("dies at"), 0);
    EXPECT_EQ(run.count("is hurt at"), 0);
    const auto opens = run.frameOf("the exit door opens");
    ASSERT_TRUE(opens);
    const auto walksIn = run.frameOf("the hero walks in through the exit door", *opens);
    ASSERT_TRUE(walksIn);
    const auto complete = run.frameStarting("CompleteLevel loaded", *walksIn);
    ASSERT_TRUE(complete);
    EXPECT_LT(*complete, 1100u);
    // From it the completion screen loads the next map of the order: "Map04".
    ASSERT_GE(lastLevel, 0);
    ASSERT_LT(static_cast<size_t>(lastLevel) + 1, G::fullMapOrder.size());
    EXPECT_EQ(G::fullMapOrder[static_cast<size_t>(lastLevel)], "Map03");
    EXPECT_EQ(G::fullMapOrder[static_cast<size_t>(lastLevel) + 1], "Map04");
}

} // namespace

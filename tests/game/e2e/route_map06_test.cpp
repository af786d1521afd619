// Map06's route of the whole chain, played alone from the map's load in easy mode: the water segment's
// way across the pool and over the drop with the glider to the exit door, and on to the completion
// screen.
#include <gtest/gtest.h>

#include "tests/game/kit/route_kit.hpp"

namespace {

const gamekit::Segment kRoute{.scene = "Map06", .input = "route_map06.input", .frames = 1500, .name = "route-map06"};

const gamekit::RoutePlay& route() {
    static const gamekit::RoutePlay r = gamekit::playRoute(kRoute);
    return r;
}

TEST(RouteMap06, SwimsGlidesAndLeavesByTheExitForTheCompletionScreen) {
    const gamekit::RoutePlay& r = route();
    ASSERT_TRUE(r.run.started);
    ASSERT_FALSE(r.scenes.empty());
    EXPECT_EQ(r.scenes.front(), "Map06");
    ASSERT_TRUE(r.run.frameStarting("the hero swims at"));
    ASSERT_TRUE(r.run.frameStarting("the hero takes the glider"));
    ASSERT_TRUE(r.doorOpenFrame);
    ASSERT_TRUE(r.walkInFrame);
    ASSERT_TRUE(r.exitFrame);
    ASSERT_TRUE(r.completeLevelFrame) << "the exit leads to the completion screen";
    EXPECT_LT(*r.doorOpenFrame, *r.walkInFrame);
    EXPECT_LT(*r.walkInFrame, *r.exitFrame);
    EXPECT_GT(*r.exitFrame, *r.run.frameStarting("the hero takes the glider"));
    EXPECT_LT(*r.exitFrame, *r.completeLevelFrame);
    EXPECT_EQ(r.scenes.back(), "CompleteLevel");
    EXPECT_EQ(r.deaths, 0);
    for (const app::TraceLine& l : r.run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

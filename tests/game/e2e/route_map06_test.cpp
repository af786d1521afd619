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
    ASSERT_NO_FATAL_FAILURE(gamekit::expectLeavesByTheExit(r, "Map06"));
    ASSERT_TRUE(r.run.frameStarting("the hero swims at"));
    const auto glider = r.run.frameStarting("the hero takes the glider");
    ASSERT_TRUE(glider);
    EXPECT_GT(*r.exitFrame, *glider);
    EXPECT_EQ(r.scenes.back(), "CompleteLevel");
}

} // namespace

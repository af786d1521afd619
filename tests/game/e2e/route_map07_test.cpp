// Map07's route of the whole chain, played alone from the map's load in easy mode: over the lava run's
// starter, up the slope out of the lava's reach, a jump onto the shelf over its top where the exit door
// stands, and on to the completion screen. The run's finisher further on stays untouched.
#include <gtest/gtest.h>

#include "tests/game/kit/route_kit.hpp"

namespace {

const gamekit::Segment kRoute{.scene = "Map07", .input = "route_map07.input", .frames = 1000, .name = "route-map07"};

const gamekit::RoutePlay& route() {
    static const gamekit::RoutePlay r = gamekit::playRoute(kRoute);
    return r;
}

TEST(RouteMap07, ClimbsOutOfTheLavasReachAndLeavesByTheExitOnTheShelf) {
    const gamekit::RoutePlay& r = route();
    ASSERT_NO_FATAL_FAILURE(gamekit::expectLeavesByTheExit(r, "Map07"));
    const auto starts = r.run.frameStarting("The lava run starts");
    const auto shelf = r.run.frameStarting("boards 'ExitShelf'");
    ASSERT_TRUE(starts);
    ASSERT_TRUE(shelf) << "the jump lands on the shelf";
    EXPECT_LT(*starts, *r.exitFrame);
    EXPECT_EQ(r.scenes.back(), "CompleteLevel");
    EXPECT_FALSE(r.run.frameStarting("The lava run is finished")) << "the finisher lies beyond the shelf";
}

} // namespace

// Map04's route for the whole chain, played from the map's load as the chain plays it: the hero climbs the
// ladder west of the start to the upper road, walks east onto the exit ledge and in through the exit door;
// "CompleteLevel" follows, and once it has counted the map out it leads on to "Map05".
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kRoute{.scene = "Map04", .input = "route_map04.input", .frames = 900, .name = "route-map04"};

// On the completion screen the hero walks to the step before its exit, waits while the map is counted
// out, then jumps the step and leaves (as data/demo/route_complete_level.input plays it); frames from that
// scene's load.
constexpr uint64_t kWalkOn = 1;
constexpr uint64_t kJump = 384;
constexpr uint64_t kJumpHeld = 40;
constexpr uint64_t kLetGo = 484;

const gamekit::SegmentRun& route() {
    static const gamekit::SegmentRun run = [] {
        bool queued = false;
        gamekit::SegmentRun r =
            gamekit::playSegment(kRoute, [&](app::PlaySession& session, const gamekit::SegmentRun& sofar) {
                if (queued || !sofar.frameOf("CompleteLevel loaded (build index 16)")) return;
                queued = true;
                engine::ScriptedInput& script = session.app().module<engine::Input>().script();
                const uint64_t now = session.frameCount();
                script.press(now + kWalkOn, "d");
                script.press(now + kJump, "space");
                script.release(now + kJump + kJumpHeld, "space");
                script.release(now + kLetGo, "d");
            });
        gamekit::removeSegmentSaves(kRoute);
        return r;
    }();
    return run;
}

TEST(RouteMap04, ClimbsToTheExitLedgeAndLeavesThroughTheDoorWithoutAProblem) {
    const gamekit::SegmentRun& run = route();
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    const std::optional<uint64_t> climbs = run.frameStarting("climbs onto the ladder at (-1.");
    const std::optional<uint64_t> opens = run.frameOf("the exit door opens");
    const std::optional<uint64_t> walksIn = run.frameOf("the hero walks in through the exit door");
    const std::optional<uint64_t> complete = run.frameOf("CompleteLevel loaded (build index 16)");
    ASSERT_TRUE(climbs && opens && walksIn && complete);
    EXPECT_LT(*climbs, *opens);
    EXPECT_LT(*opens, *walksIn);
    EXPECT_LT(*walksIn, *complete);
    EXPECT_LT(*complete, 400u) << "a short way";
    EXPECT_EQ(run.count("is hurt"), 0);
    EXPECT_EQ(run.count("dies"), 0);
}

TEST(RouteMap04, TheCompletionScreenLeadsOnToMap05) {
    const gamekit::SegmentRun& run = route();
    const std::optional<uint64_t> complete = run.frameOf("CompleteLevel loaded (build index 16)");
    const std::optional<uint64_t> next = run.frameOf("Map05 loaded (build index 10)");
    ASSERT_TRUE(complete && next);
    EXPECT_LT(*complete, *next);
}

} // namespace

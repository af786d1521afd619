// Map08's route of the whole chain, played alone from the map's load in easy mode: over the wall's
// starter and, never stopping, ahead of the advancing wall to the exit door. Map08 is the last map before
// the end: the completion screen's exit leads on to Map09.
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/nav/path_agent.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/chain/end_map.hpp"
#include "tests/game/kit/route_kit.hpp"

namespace {

const gamekit::Segment kRoute{.scene = "Map08", .input = "route_map08.input", .frames = 1150, .name = "route-map08"};

// How long the completion screen runs before its exit is taken: the hero drops in and the map is counted.
constexpr int kCompletionFrames = 60;

// The flyer's look while it heads east to the door and while its agent wants to go west.
struct Look {
    int eastFrames = 0, facingEast = 0;
    int westFrames = 0, facingWest = 0;
};
Look look;

const gamekit::RoutePlay& route() {
    static const gamekit::RoutePlay r = [] {
        int inCompletion = 0;
        return gamekit::playRoute(kRoute, [&inCompletion](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            if (engine::Object* gfx = w.findByName("GFX"))
                if (auto* agent = gfx->get<engine::PathAgent>()) {
                    const float wanted = agent->wantedVelocity().x;
                    const float scaleX = gfx->localScale().x;
                    if (wanted >= 0.01f) {
                        ++look.eastFrames;
                        look.facingEast += scaleX > 0;
                    } else if (wanted < -0.01f) {
                        ++look.westFrames;
                        look.facingWest += scaleX < 0;
                    }
                }
            if (w.activeScene().name != "CompleteLevel") return;
            // The completion screen's exit, as the hero's touch takes it.
            if (++inCompletion == kCompletionFrames)
                if (auto exit = w.findFirst<game::EndMap>(true)) exit->NextLevel();
        });
    }();
    return r;
}

TEST(RouteMap08, OutrunsTheWallToTheExitForTheCompletionScreen) {
    const gamekit::RoutePlay& r = route();
    // Without a death on the way: the wall never catches him.
    ASSERT_NO_FATAL_FAILURE(gamekit::expectLeavesByTheExit(r, "Map08"));
    const auto wall = r.run.frameStarting("The wall starts to advance");
    ASSERT_TRUE(wall);
    EXPECT_LT(*wall, *r.exitFrame);
}

TEST(RouteMap08, TheCompletionScreenAfterMap08LeadsToMap09) {
    const gamekit::RoutePlay& r = route();
    ASSERT_GE(r.scenes.size(), 3u);
    EXPECT_EQ(r.scenes[0], "Map08");
    EXPECT_EQ(r.scenes[1], "CompleteLevel");
    EXPECT_EQ(r.scenes[2], "Map09");
}

TEST(RouteMap08, TheFlyerFacesTheWayItsPathLeads) {
    route();
    ASSERT_GT(look.eastFrames, 0) << "the flyer heads east for the door";
    // It turns once a frame toward the way it wants to go: a frame or two behind at each change.
    EXPECT_GE(look.facingEast, look.eastFrames - 2);
    EXPECT_GE(look.facingWest, look.westFrames - 2);
}

} // namespace

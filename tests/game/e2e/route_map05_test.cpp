// Map05's route of the whole chain, played alone from the map's load in easy mode: into the trolley,
// the bridge switched on, the crystals and the rocks, a jump over the rail that the falling rock broke,
// the goblin on the line run over, and a second jump at the end of the line that carries the hero, still
// riding, up into the hatch in the gallery roof: the way out, and on to the completion screen.
#include <gtest/gtest.h>

#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/mine/trolley.hpp"
#include "tests/game/kit/route_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kRoute{.scene = "Map05", .input = "route_map05.input", .frames = 800, .name = "route-map05"};

// The trolley's height on the rails of the end of the line.
constexpr float kOnTheLine = -1.3f;

struct Ride {
    gamekit::RoutePlay play;
    bool ridingWhenTheDoorOpens = false;
    float trolleyYWhenTheDoorOpens = 0;
    // The follow camera's framing on foot and while riding, and the mine goblin's lamp while riding.
    float screenXOnFoot = -1, lookAheadOnFoot = -1;
    float screenXRiding = -1, lookAheadRiding = -1;
    bool lampLitWhileRiding = false, lampSeenWhileRiding = false;
};

const Ride& ride() {
    static const Ride r = [] {
        Ride out;
        bool seen = false;
        out.play = gamekit::playRoute(kRoute, [&](app::PlaySession& session, const gamekit::SegmentRun& sofar) {
            engine::World& w = session.world();
            if (w.activeScene().name != "Map05") return;
            if (engine::Object* cam = w.findByName("FollowCamera"))
                if (auto* follow = cam->get<engine::FollowCamera>()) {
                    const engine::Framing& f = follow->framing();
                    (G::playerOnTrolley ? out.screenXRiding : out.screenXOnFoot) = f.screenPosX;
                    (G::playerOnTrolley ? out.lookAheadRiding : out.lookAheadOnFoot) = f.lookAheadSeconds;
                }
            if (engine::Object* goblin = w.findByName("MineGoblin"); goblin && G::playerOnTrolley)
                if (engine::Object* lamp = goblin->child(0)) {
                    out.lampSeenWhileRiding = true;
                    out.lampLitWhileRiding = out.lampLitWhileRiding || lamp->activeInTree();
                }
            if (seen || !sofar.frameOf("the exit door opens")) return;
            seen = true;
            out.ridingWhenTheDoorOpens = G::playerOnTrolley;
            if (auto trolley = w.findFirst<game::Trolley>())
                out.trolleyYWhenTheDoorOpens = trolley->object().position().y;
        });
        return out;
    }();
    return r;
}

TEST(RouteMap05, RidesTheLineJumpsTheBrokenRailAndJumpsUpIntoTheWayOut) {
    const gamekit::RoutePlay& r = ride().play;
    ASSERT_TRUE(r.run.started);
    ASSERT_FALSE(r.scenes.empty());
    EXPECT_EQ(r.scenes.front(), "Map05");
    const auto breaks = r.run.frameOf("The rail 'RailBreak' breaks");
    const auto boards = r.run.frameOf("The hero boards the trolley");
    const auto bridge = r.run.frameOf("The rail 'RailBranch' is switched on");
    const auto rocks = r.run.frameOf("The rocks on the line burst");
    ASSERT_TRUE(breaks);
    ASSERT_TRUE(boards);
    ASSERT_TRUE(bridge);
    ASSERT_TRUE(rocks);
    ASSERT_TRUE(r.doorOpenFrame);
    ASSERT_TRUE(r.exitFrame);
    ASSERT_TRUE(r.completeLevelFrame) << "the exit leads to the completion screen";
    EXPECT_LT(*breaks, *boards);
    EXPECT_LT(*boards, *bridge);
    EXPECT_LT(*bridge, *rocks);
    EXPECT_LT(*rocks, *r.doorOpenFrame);
    EXPECT_LT(*r.doorOpenFrame, *r.exitFrame);
    EXPECT_LT(*r.exitFrame, *r.completeLevelFrame);
    EXPECT_EQ(r.scenes.back(), "CompleteLevel");
    EXPECT_EQ(r.deaths, 0) << "the first jump clears the broken rail";
    EXPECT_FALSE(r.run.frameOf("The hero is off the trolley"));
    EXPECT_TRUE(ride().ridingWhenTheDoorOpens);
    EXPECT_GT(ride().trolleyYWhenTheDoorOpens, kOnTheLine + 0.5f) << "up in the jump, well above the rails";
    EXPECT_FALSE(r.run.frameOf("No ground detected")) << "the goblin on the line stands on the rail";
    for (const app::TraceLine& l : r.run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

TEST(RouteMap05, TheViewFramesTheRideAheadAndTheGoblinsLampIsDarkWhileTheHeroRides) {
    const Ride& r = ride();
    // On foot the centred framing; riding, the hero near the left edge with the track ahead in view.
    EXPECT_FLOAT_EQ(r.screenXOnFoot, 0.5f);
    EXPECT_FLOAT_EQ(r.lookAheadOnFoot, 1.0f);
    EXPECT_FLOAT_EQ(r.screenXRiding, 0.05f);
    EXPECT_FLOAT_EQ(r.lookAheadRiding, 0.291f);
    EXPECT_TRUE(r.lampSeenWhileRiding);
    EXPECT_FALSE(r.lampLitWhileRiding);
}

} // namespace

// Map02's route for the whole run, played from the map's load: the hero walks from the start to the exit
// door and in, and "CompleteLevel" starts; its exit then leads on to Map03, the next map of the order. The
// route is played twice, with nothing in hand and with the sword in hand from the start (as he arrives from
// Map01), since the way must not depend on what he holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The frames the completion screen is left to count before its exit is taken.
constexpr uint64_t kCountingFrames = 60;

struct RoutePlay {
    gamekit::SegmentRun run;
    std::vector<std::string> scenes;
    std::optional<std::string> heldAtStart; // what he held when the walk began
};

RoutePlay play(bool withSword) {
    const gamekit::Segment segment{.scene = "Map02",
                                   .input = "route_map02.input",
                                   .frames = 1100,
                                   .name = withSword ? "route-map02-sword" : "route-map02"};
    RoutePlay p;
    std::optional<uint64_t> completion;
    p.run = gamekit::playSegment(segment, [&](app::PlaySession& session, const gamekit::SegmentRun&) {
        engine::World& w = session.world();
        const std::string& scene = w.activeScene().name;
        if (p.scenes.empty() || p.scenes.back() != scene) p.scenes.push_back(scene);
        if (withSword && session.frameCount() == 10)
            if (engine::Ref<game::WeaponController> weapons = w.findFirst<game::WeaponController>())
                weapons->CollectSword();
        if (session.frameCount() == 29) p.heldAtStart = G::currentEquipedWeapon;
        if (scene != "CompleteLevel") return;
        if (!completion) completion = session.frameCount();
        // The exit of the completion screen, as the hero walking into it takes it.
        if (session.frameCount() == *completion + kCountingFrames)
            if (engine::Ref<game::EndMap> exit = w.findFirst<game::EndMap>()) exit->NextLevel();
    });
    gamekit::removeSegmentSaves(segment);
    G::resetToDefaults();
    return p;
}

class RouteMap02 : public ::testing::TestWithParam<bool> {
protected:
    static const RoutePlay& played(bool withSword) {
        static const RoutePlay bare = play(false);
        static const RoutePlay sword = play(true);
        return withSword ? sword : bare;
    }
};

TEST_P(RouteMap02, TheHeroWalksOutThroughTheExitDoorAndCompleteLevelStarts) {
    const RoutePlay& p = played(GetParam());
    ASSERT_TRUE(p.run.started);
    EXPECT_EQ(p.heldAtStart, std::optional<std::string>(GetParam() ? "sword" : "pushngrab"));
    const std::optional<uint64_t> opens = p.run.frameOf("the exit door opens");
    const std::optional<uint64_t> in = p.run.frameOf("the hero walks in through the exit door");
    const std::optional<uint64_t> complete = p.run.frameOf("CompleteLevel loaded (build index 16)");
    ASSERT_TRUE(opens && in && complete);
    EXPECT_LT(*opens, *in);
    EXPECT_LT(*in, *complete);
    EXPECT_EQ(p.run.count("dies"), 0);
    EXPECT_EQ(p.run.count("lives "), 0);
}

TEST_P(RouteMap02, TheCompletionScreenLeadsOnToMap03) {
    const RoutePlay& p = played(GetParam());
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"Map02", "CompleteLevel", "Map03"}));
    EXPECT_TRUE(p.run.frameStarting("Map03 loaded"));
}

TEST_P(RouteMap02, TheRouteLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : played(GetParam()).run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

INSTANTIATE_TEST_SUITE_P(InHand, RouteMap02, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Sword" : "Nothing"; });

} // namespace

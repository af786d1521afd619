// The demo edition, played as `make demo` plays it with --demo-edition: its map order is "Map01",
// "Map03DEMO", "Map02", each followed by the completion screen, and the last one ends on the main menu's
// end-of-demo screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/main/canvas_demo.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kDemo{
    .scene = "Map01", .input = "demo_edition.input", .frames = 5200, .name = "demo-edition", .demoEdition = true};

class DemoEdition : public ::testing::Test {
protected:
    // The run is played once for the suite, and the cases only read what it left in the static
    // members.
    static void SetUpTestSuite() {
        run_ = gamekit::playSegment(kDemo, [](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            if (w.activeScene().name != "MainMenu") return;
            // The canvas may exist in the menu while hidden, so it counts only when active in the
            // tree. Only the first such frame is kept; 0 stands for "not shown yet".
            for (game::CanvasDemo* canvas : w.findAll<game::CanvasDemo>(true))
                if (canvas->object().activeInTree() && !endDemoShown_) endDemoShown_ = session.frameCount();
            // Set only while the main menu is the active scene, so it tells that the flag was
            // still on after the last map.
            if (G::isDemo) demoKept_ = true;
        });
        gamekit::removeSegmentSaves(kDemo);
    }
    // Takes the first word of each scene line that contains " loaded": "Map01 loaded" gives
    // "Map01". Other scene lines are left out, so a scene is not listed twice for one load.
    static std::vector<std::string> scenes() {
        std::vector<std::string> out;
        for (const app::TraceLine& l : run_.trace)
            if (l.kind == "scene" && l.text.find(" loaded") != std::string::npos)
                out.push_back(l.text.substr(0, l.text.find(' ')));
        return out;
    }

    static inline gamekit::SegmentRun run_;
    static inline uint64_t endDemoShown_ = 0;
    static inline bool demoKept_ = false;
};

TEST_F(DemoEdition, ItPlaysItsThreeMapsInOrderAndEndsOnTheEndOfDemoScreen) {
    ASSERT_TRUE(run_.started);
    for (const app::TraceLine& l : run_.problems())
        ADD_FAILURE() << l.kind << ": " << l.text;
    const std::vector<std::string> expected = {"Map01", "CompleteLevel", "Map03DEMO", "CompleteLevel",
                                               "Map02", "CompleteLevel", "MainMenu"};
    EXPECT_EQ(scenes(), expected);
    ASSERT_NE(endDemoShown_, 0u) << "the end-of-demo canvas never showed";
    // The same frame is allowed, since the canvas may already be active in the frame that loads
    // the menu.
    EXPECT_GE(endDemoShown_, *run_.frameStarting("MainMenu loaded"));
    EXPECT_TRUE(demoKept_) << "the edition holds for the whole run";
    EXPECT_NE(run_.find("menu", "'BtnCloseDemoAdv' is selected"), nullptr) << "its close button takes the focus";
}

TEST_F(DemoEdition, EachMapIsLeftThroughItsExitDoor) {
    // One exit for each of the three maps; a map left in another way would lower the count.
    EXPECT_EQ(run_.count("the hero walks in through the exit door"), 3);
    const auto demoMap = run_.frameStarting("Map03DEMO loaded");
    ASSERT_TRUE(demoMap);
    // The search gets the frame in which Map03DEMO loaded, so that Map01's exit, which has the
    // same text, is not taken for this one.
    const auto out = run_.frameOf("the hero walks in through the exit door", *demoMap);
    ASSERT_TRUE(out);
    EXPECT_LT(*out, *run_.frameStarting("Map02 loaded"));
    EXPECT_EQ(run_.count("Map04"), 0);
}

} // namespace

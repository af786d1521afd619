// The whole game as `make demo` plays it in one run from the boot scene with nothing stored: the main menu
// sends a first-time player into the tutorial, which comes back to it; the hub's easy fresh-start door and
// the skipped intro lead into Map01, and every map's route ends at its exit door, where the completion
// screen counts the map out and leads on to the next, up to the boss of Map09, whose credits end in the
// main menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kChain{
    .scene = "Boot", .input = "chain.input", .frames = 20500, .easy = false, .name = "whole-chain"};

class WholeChain : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        G::resetToDefaults();
        run_ = new gamekit::SegmentRun(gamekit::playSegment(kChain));
        gamekit::removeSegmentSaves(kChain);
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        G::resetToDefaults();
    }
    static const gamekit::SegmentRun& run() { return *run_; }
    static std::vector<std::string> scenes() {
        std::vector<std::string> out;
        for (const app::TraceLine& l : run().trace)
            if (l.kind == "scene") out.push_back(l.text.substr(0, l.text.find(" loaded")));
        return out;
    }
    static gamekit::SegmentRun* run_;
};

gamekit::SegmentRun* WholeChain::run_ = nullptr;

TEST_F(WholeChain, PlaysEverySceneInTheGamesOrder) {
    ASSERT_TRUE(run().started);
    std::vector<std::string> expected = {"Boot", "Logo", "MainMenu", "Tutorial", "MainMenu", "ChooseMenu", "Intro"};
    for (const char* map : {"Map01", "Map02", "Map03", "Map04", "Map05", "Map06", "Map07", "Map08"}) {
        expected.push_back(map);
        expected.push_back("CompleteLevel");
    }
    expected.push_back("Map09");
    expected.push_back("MainMenu");
    EXPECT_EQ(scenes(), expected);
}

TEST_F(WholeChain, EveryMapIsSavedAsItIsEnteredAndCountedOutAtItsEnd) {
    for (const char* map : {"Map01", "Map02", "Map03", "Map04", "Map05", "Map06", "Map07", "Map08", "Map09"})
        EXPECT_TRUE(run().find("save", std::string("autosave: ") + map + " written to Slot1")) << map;
    EXPECT_EQ(run().count("the map counted out:"), 8);
}

TEST_F(WholeChain, TheBossFallsAndTheCreditsRollBeforeTheMainMenu) {
    auto dead = run().frameOf("Map09: the boss is beaten; the last door opens");
    auto credits = run().frameStarting("Credits: canvas 5 of 5");
    ASSERT_TRUE(dead && credits);
    EXPECT_LT(*dead, *credits);
}

TEST_F(WholeChain, NothingGoesWrongOnTheWay) {
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << "[" << l.frame << "] " << l.kind << ": " << l.text;
}

} // namespace

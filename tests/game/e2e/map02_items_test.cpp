// The Map02 item-menus segment, as `make demo` runs it: the shipped data, the segment's input script from
// Map02 in easy mode. With the sword, the statue and the bow taken, a tap of the previous-item input takes
// the sword back; a hold of the next-item input opens the radial menu, the stick points at the bow and the
// release takes it; another tap cycles back to the sword; the menu-items key opens and closes the list menu.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_items.input", .frames = 1360, .name = "items"};

struct ItemsRecord {
    gamekit::SegmentRun run;
    // The frames with the radial canvas shown, first and last.
    std::optional<uint64_t> radialShownFrom, radialShownTo;
    // Gameplay input stays on while the radial menu is open and goes off while the list menu is.
    bool gameplayInputOnWithRadial = false;
    bool gameplayInputOffWithList = false;
};

class Map02Items : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        record_ = new ItemsRecord();
        record_->run = gamekit::playSegment(kSegment, [](app::PlaySession& play, const gamekit::SegmentRun&) {
            auto controller = play.world().findFirst<game::PlayersController>();
            if (!controller || !controller->playerInput) return;
            engine::InputAction* jump = controller->playerInput->action("Jump");
            if (controller->radialItemsMenuCanvas && controller->radialItemsMenuCanvas->enabled()) {
                if (!record_->radialShownFrom) record_->radialShownFrom = play.frameCount();
                record_->radialShownTo = play.frameCount();
                if (G::itemMenuRadialEnabled && jump && jump->enabled()) record_->gameplayInputOnWithRadial = true;
            }
            if (G::itemMenuEnabled && jump && !jump->enabled()) record_->gameplayInputOffWithList = true;
        });
    }
    static void TearDownTestSuite() {
        delete record_;
        record_ = nullptr;
        G::resetToDefaults();
        gamekit::removeSegmentSaves(kSegment);
    }
    static const gamekit::SegmentRun& run() { return record_->run; }
    static ItemsRecord* record_;
};

ItemsRecord* Map02Items::record_ = nullptr;

TEST_F(Map02Items, TheMomentsComeInTheScriptedOrder) {
    ASSERT_TRUE(run().started);
    // Each moment after the one before it.
    const std::vector<std::string> moments = {
        "takes the sword",
        "in hand: EpStatue",
        "in hand: arrows",
        "Previous Weapon",
        "in hand: sword",
        "Opening radial menu",
        "the radial item menu opens",
        "'BtnSword' is selected",
        "Right stick moved: (0.00, 1.00)",
        "'BtnBow' is selected",
        "in hand: arrows",
        "the radial item menu closes",
        "Previous Weapon",
        "in hand: sword",
        "the item menu opens",
        "the item menu closes",
    };
    uint64_t from = 0;
    for (const std::string& m : moments) {
        std::optional<uint64_t> at = run().frameOf(m, from);
        ASSERT_TRUE(at) << "'" << m << "' after frame " << from;
        from = *at;
    }
}

TEST_F(Map02Items, AHoldOpensTheRadialMenuAfterThreeTenthsOfASecondAndTheReleaseCyclesNothing) {
    // The right shoulder goes down at frame 1120 and up at 1170.
    std::optional<uint64_t> opened = run().frameOf("Opening radial menu");
    ASSERT_TRUE(opened);
    EXPECT_GE(*opened, 1120u + 18u) << "0.3 s of holding";
    EXPECT_LE(*opened, 1120u + 20u);
    EXPECT_EQ(run().count("Next Weapon"), 0) << "a hold never cycles";
    EXPECT_EQ(run().count("Previous Weapon"), 2) << "the two taps";
    EXPECT_EQ(run().frameOf("in hand: arrows", *opened), std::optional<uint64_t>(1170)) << "the release takes the bow";
}

TEST_F(Map02Items, TheRadialCanvasStaysForItsHideAnimationAndTheHeroKeepsHisInput) {
    ASSERT_TRUE(record_->radialShownFrom && record_->radialShownTo);
    EXPECT_GE(*record_->radialShownTo, 1170u + 29u) << "half a second of hiding after the release";
    EXPECT_LE(*record_->radialShownTo, 1170u + 32u);
    EXPECT_TRUE(record_->gameplayInputOnWithRadial);
    EXPECT_TRUE(record_->gameplayInputOffWithList);
}

TEST_F(Map02Items, TheLogHasNoProblems) {
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << "[" << l.frame << "] " << l.kind << ": " << l.text;
}

} // namespace

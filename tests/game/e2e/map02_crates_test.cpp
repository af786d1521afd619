// The Map02 crates segment, as `make demo` runs it: the shipped data, the segment's input script from
// Map02 in easy mode. The hero jumps onto the shelf over the way, takes hold of the big crate and hauls it
// onto its puzzle spot, which lets him go; with the sword he breaks the small crate into its pieces and
// opens the chest, whose coin rises; leaving the shelf he sets off the gift rain, and the completion
// screen counts the crate and the chest out.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/crate.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The fixture hands this same segment to `playSegment` and later to `removeSegmentSaves`, so the
// cleanup matches the run that was played.
const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_crates.input", .frames = 2200, .name = "crates"};

// Figures are copied out of the world while the segment plays, because the tests read them after
// the play has returned.
struct CratesRecord {
    gamekit::SegmentRun run;
    int mostPieces = 0;
    std::string pushCrateTag;
    float pushCrateMass = 0;
    // Starts true so that the later check for false passes only if the crate was really found and
    // seen released.
    bool pushCrateHeld = true;
    // The completion screen's figures for the chests and the crates.
    std::string chests, totalChests, crates, totalCrates;
};

// Gives an empty string when the object or its text view is absent, so a missing label shows up as
// a failed comparison with "1" or " / 3".
std::string textOf(engine::World& w, const char* name) {
    engine::Object* o = w.findByName(name);
    auto* view = o ? o->get<engine::TextView>() : nullptr;
    return view ? view->text() : std::string();
}

class Map02Crates : public ::testing::Test {
protected:
    // Plays the segment once for the whole suite. The record is allocated before the play because
    // the callback writes into it on the way; its `run` is assigned only when `playSegment`
    // returns.
    static void SetUpTestSuite() {
        run_ = new CratesRecord();
        run_->run = gamekit::playSegment(kSegment, [](app::PlaySession& play, const gamekit::SegmentRun&) {
            engine::World& w = play.world();
            if (w.activeScene().name == "Map02") {
                int pieces = 0;
                for (engine::Object* o : w.roots())
                    pieces += o->name() == "CratePiece(Clone)" ? 1 : 0;
                // Keeps the peak of the per-frame counts, so pieces that vanish later don't lower
                // it: counts of 0, 2, 0 leave 2.
                run_->mostPieces = std::max(run_->mostPieces, pieces);
                if (engine::Object* crate = w.findByName("PushCrate")) {
                    // Overwritten at each call in Map02, so what remains is the crate's last seen
                    // state, after the hero has let go of it.
                    run_->pushCrateTag = crate->tag();
                    run_->pushCrateMass = crate->get<engine::Body>() ? crate->get<engine::Body>()->mass() : 0;
                    run_->pushCrateHeld = crate->get<game::Crate>()->isBeingGrabbed;
                }
            }
            if (w.activeScene().name == "CompleteLevel") {
                // The screen's figures change while it counts up; overwriting them keeps the last
                // ones shown.
                run_->chests = textOf(w, "TxtChests");
                run_->totalChests = textOf(w, "TxtTotalChests");
                run_->crates = textOf(w, "TxtCrates");
                run_->totalCrates = textOf(w, "TxtTotalCrates");
            }
        });
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        // The globals are static and outlive the play, so they are reset here to keep this run's
        // values from reaching other suites.
        G::resetToDefaults();
        gamekit::removeSegmentSaves(kSegment);
    }
    static const CratesRecord& run() { return *run_; }
    static CratesRecord* run_;
};

CratesRecord* Map02Crates::run_ = nullptr;

TEST_F(Map02Crates, TheMomentsComeInTheScriptedOrder) {
    const std::vector<std::pair<std::string, std::string>> moments = {
        {"hero", "takes hold of 'PushCrate' at "},
        {"crate", "puzzle spot 'PushSpot' solved"},
        {"hero", "lets go of 'PushCrate' at "},
        {"find", "takes the sword"},
        {"crate", "crate 'SmallCrate' broken at "},
        {"crate", "chest 'Chest' opened (1 of 1 in the map)"},
        {"crate", "a gift 'GiftBigCoin(Clone)' rises at "},
        {"crate", "the gift rain drops a gift (1 so far)"},
        {"exit", "the hero walks in through the exit door"},
        {"scene", "CompleteLevel loaded"},
    };
    uint64_t last = 0;
    for (const auto& [kind, text] : moments) {
        SCOPED_TRACE(kind + ": " + text);
        const app::TraceLine* l = nullptr;
        // The search restarts at the top of the trace and accepts the frame of the previous moment
        // too, so two moments logged in one frame both match; their order within that frame is not
        // checked.
        for (const app::TraceLine& t : run().run.trace)
            if (t.frame >= last && t.kind == kind && t.text.rfind(text, 0) == 0) {
                l = &t;
                break;
            }
        // Leaves the test on a missing moment, before `l` is dereferenced below.
        ASSERT_NE(l, nullptr);
        last = l->frame;
    }
}

TEST_F(Map02Crates, TheHauledCrateIsLetGoOnItsSpotAsACrateAgain) {
    const app::TraceLine* solved = run().run.find("crate", "puzzle spot 'PushSpot' solved");
    const app::TraceLine* letGo = run().run.find("hero", "lets go of 'PushCrate'");
    ASSERT_NE(solved, nullptr);
    ASSERT_NE(letGo, nullptr);
    EXPECT_LE(letGo->frame - solved->frame, 2u) << "the spot makes the hero let go";
    EXPECT_EQ(run().pushCrateTag, "Crate");
    EXPECT_FLOAT_EQ(run().pushCrateMass, 3);
    EXPECT_FALSE(run().pushCrateHeld);
}

TEST_F(Map02Crates, TheSmallCrateFallsApartAndEachIsCountedOnce) {
    EXPECT_EQ(run().mostPieces, 2) << "the small crate's two pieces";
    EXPECT_EQ(run().run.count("crate 'SmallCrate' broken"), 1);
    EXPECT_EQ(run().run.count("chest 'Chest' opened"), 1);
    EXPECT_EQ(run().run.count("openedCrates"), 1);
    const app::TraceLine* totals = run().run.find("totals", "game totals booked");
    ASSERT_NE(totals, nullptr);
    EXPECT_NE(totals->text.find("chests 1/1"), std::string::npos) << totals->text;
    // One of three: hauling the big crate onto its spot does not count, only breaking the small
    // one does.
    EXPECT_NE(totals->text.find("crates 1/3"), std::string::npos) << totals->text;
}

TEST_F(Map02Crates, TheCompletionScreenCountsTheChestAndTheCrateOut) {
    EXPECT_EQ(run().chests, "1");
    EXPECT_EQ(run().totalChests, " / 1");
    EXPECT_EQ(run().crates, "1");
    EXPECT_EQ(run().totalCrates, " / 3");
}

TEST_F(Map02Crates, TheSegmentLogsNoErrorOrWarning) {
    // `ADD_FAILURE` does not stop the loop, so one run lists all the problems.
    for (const app::TraceLine& l : run().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

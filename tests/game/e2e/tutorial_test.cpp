// The tutorial, as `make demo` runs its segment: the shipped data and the segment's input script from the
// "Tutorial" scene. The hero goes through every lesson: each hint panel fades out as he does what it asks
// and the two jokes' punch lines fade in; the bombs and plungers lie ready, the practice barrels come back
// once broken (and again whenever one fades away); the exit takes him to the main menu with the tutorial
// stored as done.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Tutorial", .input = "tutorial.input", .frames = 2700, .name = "tutorial"};

struct TutorialRecord {
    gamekit::SegmentRun run;
    bool doneAtEnd = false;
    // What the save folder holds once the play is over.
    int storedDone = 0;
};

TutorialRecord play() {
    TutorialRecord r;
    r.run = gamekit::playSegment(
        kSegment, [&](app::PlaySession&, const gamekit::SegmentRun&) { r.doneAtEnd = G::tutorialIsDone; });
    engine::DataFolder folder;
    folder.setRoot(gamekit::segmentSaveFolder(kSegment));
    r.storedDone = engine::Preferences(folder).readInt("tutorialIsDone", 0);
    gamekit::removeSegmentSaves(kSegment);
    return r;
}

std::string hidden(const std::string& panel) {
    return "Tutorial: hint \"" + panel + "\" done, fades out";
}
std::string shown(const std::string& panel) {
    return "Tutorial: hint \"" + panel + "\" fades in";
}

class Tutorial : public ::testing::Test {
protected:
    static void SetUpTestSuite() { record_ = std::make_unique<TutorialRecord>(play()); }
    static void TearDownTestSuite() {
        record_.reset();
        G::resetToDefaults();
    }
    static const TutorialRecord& record() { return *record_; }
    static const gamekit::SegmentRun& run() { return record_->run; }

private:
    static inline std::unique_ptr<TutorialRecord> record_;
};

// Every lesson's hint goes in the order the hero meets them, each once.
TEST_F(Tutorial, EachLessonsHintFadesOutAsTheHeroDoesWhatItAsks) {
    ASSERT_TRUE(run().started);
    const std::vector<std::string> inOrder = {
        shown("Tuto_NothingHere"),   hidden("Tuto_LookUp"),      hidden("Tuto_Grab"),      hidden("Tuto_NothingHere"),
        hidden("Tuto_JumpHere"),     hidden("Tuto_GoDown"),      hidden("Tuto_HitMe"),     hidden("Tuto_Chest"),
        hidden("Tuto_Checkpoint"),   hidden("Tuto_Checkpoint1"), hidden("Tuto_ClimbJoke"), shown("Tuto_ClimbJoke1"),
        hidden("Tuto_Ledge"),        hidden("Tuto_UpHere"),      hidden("Tuto_Swing"),     hidden("Tuto_Run"),
        hidden("Tuto_Torcheckpoint")};
    uint64_t last = 0;
    for (const std::string& line : inOrder) {
        SCOPED_TRACE(line);
        const std::optional<uint64_t> at = run().frameOf(line);
        ASSERT_TRUE(at.has_value());
        EXPECT_GE(*at, last);
        last = *at;
        EXPECT_EQ(run().count(line), 1);
    }
    // The look-up joke shows while the hero looks up in its zone, and the crate he drags hides it again.
    EXPECT_LT(*run().frameOf(shown("Tuto_NothingHere")), *run().frameStarting("takes hold of 'PushCrate'") + 1);
    // The chest's hint goes as it opens, the bowls' as each is lit.
    EXPECT_EQ(run().frameOf(hidden("Tuto_Chest")), run().frameOf("chest 'Chest' opened (1 of 1 in the map)"));
    EXPECT_LE(*run().frameOf(hidden("Tuto_Checkpoint1")) - *run().frameStarting("fire bowl 'CheckPoint2' lit"), 1u);
}

// The practice stock: bombs and plungers at their dispensers from the start; once both barrels are
// broken, a new one a second after the last is gone, and others after it.
TEST_F(Tutorial, ThePracticeMaterialIsRestocked) {
    EXPECT_EQ(run().frameOf("Tutorial: a new bomb pickup at its dispenser"), 1u);
    EXPECT_EQ(run().frameOf("Tutorial: a new plunger pickup at its dispenser"), 1u);
    const std::optional<uint64_t> first = run().frameStarting("crate 'Barrel1' broken");
    const std::optional<uint64_t> second = run().frameStarting("crate 'Barrel2' broken");
    ASSERT_TRUE(first && second);
    const std::optional<uint64_t> restock = run().frameOf("Tutorial: a new practice barrel at its dispenser");
    ASSERT_TRUE(restock.has_value());
    EXPECT_GT(*restock, *second) << "one barrel left standing brings none";
    // The break takes its animation to remove the barrel, then the new one comes after 1 s (60 frames).
    EXPECT_GE(*restock - *second, 60u);
    EXPECT_LE(*restock - *second, 100u);
    // The hero breaks the new barrel as well, and more come after it.
    EXPECT_NE(run().find("log", "hittedsomething : PracticeBarrel(Clone)"), nullptr);
    EXPECT_GE(run().count("Tutorial: a new practice barrel at its dispenser"), 2);
}

// The exit leads back to the main menu and stores the tutorial as done, in the game-wide state and in the
// preferences on disk.
TEST_F(Tutorial, TheEndLeadsToTheMainMenuWithTheTutorialStoredAsDone) {
    const std::optional<uint64_t> menu = run().frameStarting("MainMenu loaded");
    ASSERT_TRUE(menu.has_value());
    EXPECT_GT(*menu, *run().frameOf(hidden("Tuto_Torcheckpoint")));
    EXPECT_TRUE(record().doneAtEnd);
    EXPECT_EQ(record().storedDone, 1);
}

TEST_F(Tutorial, TheTutorialPlaysWithoutErrorsOrWarnings) {
    // Up to the main menu and on in it: the kept hero controller finds its scene fields there too.
    ASSERT_TRUE(run().frameStarting("MainMenu loaded"));
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << l.frame << ": " << l.kind << ": " << l.text;
}

} // namespace

// The Tutorial's training skeleton, as `make demo` runs its segment: the shipped data and the segment's input
// script from the "Tutorial" scene in easy mode. The hero takes the tutorial's way to the far side of the
// rope gap, stops short of the tutorial's end, climbs the planks up the end wall onto the bridge over it and
// drops into the skeleton's yard. The skeleton walks the yard, turning at its walls; it faces the hero,
// swings at him within its reach and waits out its cooldown; two sword strikes break it, and broken it
// neither walks nor swings any more.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Tutorial", .input = "tutorial_skeleton.input", .frames = 3800, .name = "tutorial-skeleton"};

struct SkeletonRecord {
    gamekit::SegmentRun run;
    bool doneAtEnd = true;
    float westmost = 1000, eastmost = -1000; // where the skeleton walked while it could
    std::optional<uint64_t> brokenFrame;     // the first frame it was switched off
    std::optional<float> settledAt;          // its x a second later, once the blow's push is spent
    float lastX = 0;                         // its x at the end
};

const SkeletonRecord& record() {
    static const SkeletonRecord r = [] {
        SkeletonRecord rec;
        rec.run = gamekit::playSegment(kSegment, [&rec](app::PlaySession& play, const gamekit::SegmentRun&) {
            rec.doneAtEnd = G::tutorialIsDone;
            engine::Object* o = play.world().findByName("DummySkeleton");
            auto* ai = o ? o->get<game::DummySekeletonAI>() : nullptr;
            if (!ai) return;
            const float x = o->position().x;
            rec.lastX = x;
            if (!ai->enabled()) {
                if (!rec.brokenFrame) rec.brokenFrame = play.frameCount();
                if (!rec.settledAt && play.frameCount() >= *rec.brokenFrame + 60) rec.settledAt = x;
                return;
            }
            if (play.frameCount() < 60) return; // settled on its ground
            rec.westmost = std::min(rec.westmost, x);
            rec.eastmost = std::max(rec.eastmost, x);
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return rec;
    }();
    return r;
}

const std::string kSwing = "'DummySkeleton' faces the hero within reach and swings its ";

TEST(TutorialSkeleton, TheHeroGoesOverTheEndWallIntoTheYardAndNotOutAtTheEnd) {
    const gamekit::SegmentRun& run = record().run;
    ASSERT_TRUE(run.started);
    const std::vector<std::string> way = {"hero: grabs the rope 'SwingRope'", "weapon: in hand: torch",
                                          "hero: boards 'EndWallPlank1'",     "hero: boards 'EndWallPlank2'",
                                          "hero: boards 'EndWallBridge'",     "hero: leaves 'EndWallBridge'"};
    uint64_t last = 0;
    for (const std::string& step : way) {
        SCOPED_TRACE(step);
        const auto it = std::find_if(run.trace.begin(), run.trace.end(), [&](const app::TraceLine& l) {
            return l.frame >= last && (l.kind + ": " + l.text).rfind(step, 0) == 0;
        });
        ASSERT_NE(it, run.trace.end());
        last = it->frame;
    }
    EXPECT_FALSE(run.frameStarting("MainMenu loaded")) << "the tutorial's end was not reached";
    EXPECT_FALSE(record().doneAtEnd);
    EXPECT_EQ(run.count("is hurt"), 0) << "the drop into the yard does not hurt";
    EXPECT_LT(last, *run.frameStarting(kSwing));
}

TEST(TutorialSkeleton, ItWalksTheYardTurningAtItsWalls) {
    const SkeletonRecord& r = record();
    // Its yard is walled at x 80 and x 91; it walks within it (half a body short of either wall).
    EXPECT_GT(r.westmost, 80.2f);
    EXPECT_LT(r.eastmost, 90.0f);
    EXPECT_GT(r.eastmost, 89.0f) << "it walked to the east wall";
    // Seen from the yard: it turns back west at the east wall, between its two meetings with the hero.
    const std::optional<uint64_t> first = r.run.frameStarting(kSwing);
    ASSERT_TRUE(first);
    const std::optional<uint64_t> turnWest = r.run.frameStarting("'DummySkeleton' turns left at (89.", *first);
    ASSERT_TRUE(turnWest);
    EXPECT_TRUE(r.run.frameStarting(kSwing, *turnWest)) << "it came back and swung again";
}

TEST(TutorialSkeleton, ItSwingsWithinReachAndWaitsOutItsCooldown) {
    const gamekit::SegmentRun& run = record().run;
    const std::optional<uint64_t> swing = run.frameStarting(kSwing);
    ASSERT_TRUE(swing);
    // Still in reach while the cooldown runs: it says so, and swings no more until it is over.
    const std::optional<uint64_t> cooling = run.frameOf("Cannot attack, still on cooldown!", *swing);
    ASSERT_TRUE(cooling);
    EXPECT_LE(*cooling - *swing, 2u);
    const std::optional<uint64_t> again = run.frameOf("'DummySkeleton' may attack again", *swing);
    ASSERT_TRUE(again);
    EXPECT_NEAR(static_cast<double>(*again - *swing), 120, 2) << "2 s of cooldown";
    const std::optional<uint64_t> next = run.frameStarting(kSwing, *swing + 1);
    ASSERT_TRUE(next);
    EXPECT_GE(*next, *again);
    for (const app::TraceLine& l : run.trace)
        if (l.frame > *again && l.frame < *next && l.text == "Cannot attack, still on cooldown!")
            ADD_FAILURE() << l.frame << " the cooldown was over";
}

TEST(TutorialSkeleton, TwoStrikesBreakItAndBrokenItDoesNothing) {
    const SkeletonRecord& r = record();
    const gamekit::SegmentRun& run = r.run;
    const std::optional<uint64_t> first = run.frameOf("'DummySkeleton' hit: health 2 -> 1");
    ASSERT_TRUE(first);
    EXPECT_GT(*first, *run.frameStarting(kSwing));
    const std::optional<uint64_t> second = run.frameOf("'DummySkeleton' hit: health 1 -> 0", *first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(run.frameOf("hittedenemy : DummySkeleton")) << "sword strikes, not stomps";
    EXPECT_EQ(run.count("'DummySkeleton' stomped"), 0);
    EXPECT_EQ(run.frameStarting("'DummySkeleton' killed"), second);
    EXPECT_TRUE(run.frameOf("score 280 -> 380")) << "the tutorial's score and the skeleton's 100";
    // Broken, it lies where the blow left it: no walk, no turn, no swing.
    ASSERT_TRUE(r.brokenFrame && r.settledAt);
    EXPECT_NEAR(static_cast<double>(*r.brokenFrame), static_cast<double>(*second), 1);
    EXPECT_NEAR(r.lastX, *r.settledAt, 0.05f);
    for (const app::TraceLine& l : run.trace)
        if (l.frame > *second && (l.text.rfind("'DummySkeleton' ", 0) == 0 || l.text.rfind("Cannot attack", 0) == 0))
            ADD_FAILURE() << l.frame << " " << l.text;
}

TEST(TutorialSkeleton, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

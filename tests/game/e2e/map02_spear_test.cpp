// The Map02 spear segment, as `make demo` runs it: the shipped data, the segment's input script from Map02
// in easy mode. The hero takes the archer segment's way over the exit door, kills the archer as that segment
// does, jumps the low wall at the end of its ground and takes the sword there. A strike switches the
// shuriken lever on, and the thrower on the east wall throws. The spear goblin, facing him, sees him and
// throws a spear, which hurts him; as he comes near it gives way to its close-combat form, which hands back
// to it when he steps away again; back as the shooter it throws again, and his raised shield stops the spear.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_spear.input", .frames = 2420, .name = "map02-spear"};

struct SpearRecord {
    gamekit::SegmentRun run;
};

const SpearRecord& record() {
    static const SpearRecord r = [] {
        SpearRecord rec;
        rec.run = gamekit::playSegmentAndTidy(kSegment);
        return rec;
    }();
    return r;
}

TEST(Map02Spear, TheHeroGoesTheArchersWayAndOverItsLowWallToTheSpearGoblin) {
    const gamekit::SegmentRun& run = record().run;
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.frameOf("the hero walks in through the exit door"));
    EXPECT_FALSE(run.frameStarting("CompleteLevel loaded"));
    gamekit::expectInOrder(
        run, {"leaves 'ExitBridge' at (31.5", "'SkeletonArcher' killed", "takes the sword", "in hand: sword"});
}

TEST(Map02Spear, TheLeverSwitchesTheShurikenThrowerOnAndItThrows) {
    const gamekit::SegmentRun& run = record().run;
    gamekit::expectInOrder(run,
                           {"lever 'ShurikenLever' pulled on", "the shuriken thrower 'LeverThrower' starts throwing",
                            "a shuriken is thrown from (67.5, 3.3)"});
    EXPECT_GE(run.count("a shuriken is thrown from (67.5, 3.3)"), 2) << "it goes on throwing";
    EXPECT_EQ(*run.frameOf("lever 'ShurikenLever' pulled on"),
              *run.frameOf("the shuriken thrower 'LeverThrower' starts throwing"));
    EXPECT_GT(*run.frameStarting("a shuriken is thrown"), *run.frameOf("lever 'ShurikenLever' pulled on"))
        << "no throw before the lever";
}

TEST(Map02Spear, TheGoblinSeesTheHeroAndItsSpearHurtsHim) {
    const gamekit::SegmentRun& run = record().run;
    gamekit::expectInOrder(run, {"'GoblinShooter' sees the hero from ",
                                 "'GoblinShooter' throws a spear at the hero from ", "is hurt at "});
    const uint64_t thrown = *run.frameStarting("'GoblinShooter' throws a spear");
    const std::optional<uint64_t> hurt = run.frameStarting("is hurt at ", thrown);
    ASSERT_TRUE(hurt);
    EXPECT_LT(*hurt - thrown, 60u) << "the spear flew to him";
    EXPECT_FALSE(run.frameStarting("'GoblinShooter' hit")) << "its own spears never hurt it";
    EXPECT_FALSE(run.frameStarting("'GoblinShooterMelee(Clone)' hit"));
}

TEST(Map02Spear, NearItGivesWayToItsCloseCombatFormAndAwayItTakesOverAgain) {
    const gamekit::SegmentRun& run = record().run;
    gamekit::expectInOrder(run, {"'GoblinShooter' throws a spear",
                                 "'GoblinShooter' has the hero near and gives way to its close-combat form at ",
                                 "'GoblinShooterMelee(Clone)' appears at ", "'GoblinShooterMelee(Clone)' sees the hero",
                                 "'GoblinShooterMelee(Clone)' throws a spear at the hero from ",
                                 "'GoblinShooter' has the hero away again and takes up its spears at "});
    const uint64_t swap = *run.frameStarting("'GoblinShooter' has the hero near");
    EXPECT_EQ(*run.frameStarting("'GoblinShooterMelee(Clone)' appears at "), swap) << "in the same frame";
}

TEST(Map02Spear, BackAsTheShooterItThrowsAgainAndTheRaisedShieldStopsTheSpear) {
    const gamekit::SegmentRun& run = record().run;
    gamekit::expectInOrder(run, {"'GoblinShooter' has the hero away again", "raises the shield",
                                 "'GoblinShooter' throws a spear at the hero from ", "the shield blocks a blow",
                                 "lowers the shield"});
    EXPECT_FALSE(run.frameStarting("hero: dies"));
    EXPECT_EQ(run.count("dies at"), 0);
}

TEST(Map02Spear, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

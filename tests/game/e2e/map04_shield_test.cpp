// The shield segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. The hero climbs to the high road over the upper road, takes the
// sword there, climbs down into the west pocket and wakes the shield skeleton: its blade strikes him, its
// shield pushes him back, his sword is blocked and stuns it, and landing on it from behind while it is
// stunned knocks it into a heap of bones, from which it rises again 5 s later with its shield.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Map04", .input = "map04_shield.input", .frames = 2460, .name = "map04-shield"};

struct Fight {
    gamekit::SegmentRun run;
    std::map<uint64_t, float> heroX; // the hero's x in each frame
    bool shieldUpAtEnd = false;
    bool skeletonDeadAtEnd = true;
    float healthAtEnd = 0;
};

const Fight& fight() {
    static const Fight f = [] {
        Fight r;
        uint64_t frame = 0;
        r.run = gamekit::playSegment(kSegment, [&](app::PlaySession& session, const gamekit::SegmentRun&) {
            ++frame;
            engine::World& w = session.world();
            if (auto hero = w.findFirst<game::PlayerOneScript>()) r.heroX[frame] = hero->object().position().x;
            if (engine::Object* s = w.findByName("SkeletonShield")) {
                if (auto* damage = s->get<game::EnemiesDamage>()) {
                    r.skeletonDeadAtEnd = damage->dead;
                    r.healthAtEnd = damage->currentHealth;
                }
                if (auto* melee = s->get<game::SkeletonMelee>()) r.shieldUpAtEnd = melee->hasShield;
            }
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

TEST(Map04Shield, TheHighRoadLeadsToThePocketWithASwordOnTheWay) {
    const gamekit::SegmentRun& run = fight().run;
    ASSERT_TRUE(run.started);
    const std::optional<uint64_t> sword = run.frameOf("takes the sword");
    const std::optional<uint64_t> down = run.frameStarting("climbs onto the ladder at (-46.0, 16.");
    const std::optional<uint64_t> floor = run.frameStarting("gets off the ladder at (-46.0, 0.4)");
    const std::optional<uint64_t> rises = run.frameOf("Skeleton 'SkeletonShield' rises");
    ASSERT_TRUE(sword && down && floor && rises);
    EXPECT_LT(*sword, *down);
    EXPECT_LT(*down, *floor);
    EXPECT_LT(*floor, *rises);
    // None of the upper road's hazards is met on the way.
    EXPECT_EQ(run.frameOf("The mine 'Mine' goes off"), std::nullopt);
    const app::TraceLine* hurt = run.find("hero", "is hurt");
    ASSERT_NE(hurt, nullptr);
    EXPECT_GT(hurt->frame, *rises) << hurt->text << ": first hurt in the pocket";
}

TEST(Map04Shield, RisenItStrikesAndItsShieldPushesTheHeroBackToTheRight) {
    const Fight& f = fight();
    const gamekit::SegmentRun& run = f.run;
    const std::optional<uint64_t> up = run.frameOf("Skeleton 'SkeletonShield' is up");
    const std::optional<uint64_t> strikes = run.frameOf("'SkeletonShield' strikes");
    const std::optional<uint64_t> hurt = run.frameStarting("is hurt at (-48.");
    const std::optional<uint64_t> touched = run.frameOf("calling AnimatorToPush Player");
    const std::optional<uint64_t> pushed =
        run.frameOf("The shield of 'SkeletonShield' pushes the hero to the right (impulse 10)");
    ASSERT_TRUE(up && strikes && hurt && touched && pushed);
    EXPECT_LT(*up, *strikes);
    EXPECT_LE(*hurt, *strikes + 10);
    EXPECT_LT(*touched, *pushed) << "the touch starts the shield push; its animation pushes half-way through";
    EXPECT_EQ(run.frameOf("Pushing Player", *touched), pushed);
    EXPECT_EQ(run.frameOf("PlayerPushed", *touched), pushed);
    ASSERT_TRUE(f.heroX.count(*pushed) && f.heroX.count(*pushed + 20));
    EXPECT_GT(f.heroX.at(*pushed + 20), f.heroX.at(*pushed) + 0.3f) << "shoved away from the shield";
}

TEST(Map04Shield, TheSwordIsBlockedAndStunsItAndFromBehindItFallsAndRisesAgain) {
    const Fight& f = fight();
    const gamekit::SegmentRun& run = f.run;
    const std::optional<uint64_t> pushed = run.frameOf("PlayerPushed");
    const std::optional<uint64_t> stunned =
        run.frameOf("'SkeletonShield' blocks the blow with its shield and is stunned");
    const std::optional<uint64_t> falls = run.frameOf("Skeleton 'SkeletonShield' collapses");
    const std::optional<uint64_t> again = run.frameOf("Skeleton 'SkeletonShield' rises again");
    ASSERT_TRUE(pushed && stunned && falls && again);
    EXPECT_LT(*pushed, *stunned);
    EXPECT_LT(*stunned, *falls);
    EXPECT_LE(*falls - *stunned, 120u) << "while still stunned (2 s)";
    EXPECT_NEAR(static_cast<double>(*again - *falls), 300.0, 3.0) << "it lies 5 s";
    ASSERT_TRUE(run.frameOf("Skeleton 'SkeletonShield' is up", *again).has_value());
    // The blocked blow and the fall take no health; it is up again with its shield at the end.
    EXPECT_EQ(run.find("enemy", "'SkeletonShield' hit: health"), nullptr);
    EXPECT_FALSE(f.skeletonDeadAtEnd);
    EXPECT_FLOAT_EQ(f.healthAtEnd, 1.0f);
    EXPECT_TRUE(f.shieldUpAtEnd);
}

TEST(Map04Shield, TheHeroLivesAndTheLogHasNoErrorOrWarning) {
    const gamekit::SegmentRun& run = fight().run;
    EXPECT_EQ(run.find("hero", "dies"), nullptr);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

// The goblin segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map01, a fresh save folder. The hero takes the sword, comes back past the start
// and jumps the low fence into the goblin's pen; the goblin notices him, runs at him and strikes, its
// blade hurts him once, and his own strike brings it down.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Map01", .input = "map01_goblin.input", .frames = 1100, .name = "map01-goblin"};

struct Fight {
    gamekit::SegmentRun run;
    bool goblinDeadAtEnd = false;
    bool goblinTreeOffAtEnd = false;
};

const Fight& fight() {
    static const Fight f = [] {
        Fight r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            if (engine::Object* g = w.findByName("GoblinMelee")) {
                auto* damage = g->get<game::EnemiesDamage>();
                r.goblinDeadAtEnd = damage && damage->dead;
                auto* tree = g->get<game::GoblinsMelee>();
                r.goblinTreeOffAtEnd = tree && !tree->enabled();
            }
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

TEST(Map01Goblin, NoticesStrikesHurtsTheHeroOnceAndIsStruckDown) {
    const gamekit::SegmentRun& run = fight().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    const std::optional<uint64_t> sword = run.frameOf("takes the sword");
    const std::optional<uint64_t> notices = run.frameOf("'GoblinMelee' notices the hero");
    const std::optional<uint64_t> strikes = run.frameOf("'GoblinMelee' strikes");
    const std::optional<uint64_t> killed = run.frameStarting("'GoblinMelee' killed");
    ASSERT_TRUE(sword && notices && strikes && killed);
    EXPECT_LT(*sword, *notices) << "the fence hid him until he jumped it, sword in hand";
    EXPECT_LT(*notices, *strikes);
    EXPECT_LT(*strikes - *notices, 60u) << "it ran at him and struck within a second";
    EXPECT_LT(*strikes, *killed);

    // Hurt once, by the goblin, between its sighting and its death.
    int hurts = 0;
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) {
            ++hurts;
            EXPECT_GE(l.frame, *notices);
            EXPECT_LE(l.frame, *killed);
        }
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(run.count("health 3 -> 2"), 1);
    EXPECT_EQ(run.count("dies"), 0);
    EXPECT_TRUE(run.frameOf("'GoblinMelee' hit: health 1 -> 0"));
    EXPECT_TRUE(run.frameOf("score 0 -> 200")) << "the goblin's award";
}

TEST(Map01Goblin, TheStruckGoblinStaysDownWithItsTreeStopped) {
    EXPECT_TRUE(fight().goblinDeadAtEnd);
    EXPECT_TRUE(fight().goblinTreeOffAtEnd);
    EXPECT_EQ(fight().run.count("'GoblinMelee' strikes"), 1) << "no strike after its death";
}

} // namespace

// The mage segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. The hero takes the ropes segment's way to the far bank,
// walks on past the old end wall, takes the sword at the start of the mage's ledge and walks at the mage:
// it vanishes from him, comes back at another of its points, casts a spell at him, and his sword brings
// it down; the spell it left hurts him once.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map04", .input = "map04_mage.input", .frames = 1900, .name = "map04-mage"};

struct Fight {
    gamekit::SegmentRun run;
    bool mageDeadAtEnd = false;
};

const Fight& fight() {
    static const Fight f = [] {
        Fight r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            if (engine::Object* m = session.world().findByName("SkeletonMage")) {
                auto* damage = m->get<game::EnemiesDamage>();
                r.mageDeadAtEnd = damage && damage->dead;
            }
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

TEST(Map04Mage, VanishesComesBackElsewhereCastsAndIsStruckDown) {
    const gamekit::SegmentRun& run = fight().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    const std::optional<uint64_t> sword = run.frameOf("takes the sword");
    const std::optional<uint64_t> vanishes = run.frameOf("'SkeletonMage' vanishes");
    const std::optional<uint64_t> back = run.frameStarting("'SkeletonMage' reappears at x ");
    const std::optional<uint64_t> casts = run.frameOf("'SkeletonMage' casts a spell at the hero");
    const std::optional<uint64_t> killed = run.frameStarting("'SkeletonMage' killed");
    ASSERT_TRUE(sword && vanishes && back && casts && killed);
    EXPECT_LT(*sword, *vanishes);
    EXPECT_GE(*back - *vanishes, 120u) << "away two to six seconds";
    EXPECT_LE(*back - *vanishes, 360u);
    EXPECT_LT(*back, *casts);
    EXPECT_LT(*casts, *killed);
    EXPECT_EQ(run.count("'SkeletonMage' vanishes"), 1) << "struck down before it could go again";
    EXPECT_TRUE(run.frameOf("'SkeletonMage' reappears at x 58.0")) << "the middle point, away from the hero";
    EXPECT_TRUE(run.frameOf("'SkeletonMage' hit: health 1 -> 0"));
    EXPECT_TRUE(run.frameOf("score 0 -> 400")) << "the mage's award";
    EXPECT_TRUE(fight().mageDeadAtEnd) << "and it stays down";
}

TEST(Map04Mage, TheSpellLeftBehindHurtsTheHeroOnceAfterItsWarmUp) {
    const gamekit::SegmentRun& run = fight().run;
    const std::optional<uint64_t> casts = run.frameOf("'SkeletonMage' casts a spell at the hero");
    ASSERT_TRUE(casts);
    int hurts = 0;
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) {
            ++hurts;
            EXPECT_GT(l.frame, *casts + 30) << "the warm-up glows first";
        }
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(run.count("health 3 -> 2"), 1);
    EXPECT_EQ(run.count("dies"), 0);
}

} // namespace

// The boar segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map06, a fresh save folder. The hero takes the water segment's way to the far ground,
// glides over the exit door instead of walking in, buys the shop's sword beyond it, jumps the fence of the
// boar's pen and loses his glider on the thorns. He strikes the calm boar: it turns aggressive, notices him, charges
// and strikes, and his second strike brings it down.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/boar_eyes_shader_and_lights.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map06", .input = "map06_boar.input", .frames = 2400, .name = "map06-boar"};

struct Fight {
    gamekit::SegmentRun run;
    bool boarDeadAtEnd = false;
    bool redEyed = false;
    float farthestWest = 1000;    // where the boar went while calm, in its pen
    bool steppedOnThorns = false; // the boar on the thorns (x 80 to 81)
};

const Fight& fight() {
    static const Fight f = [] {
        Fight r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::Object* b = session.world().findByName("Boar");
            if (!b) return;
            auto* damage = b->get<game::EnemiesDamage>();
            r.boarDeadAtEnd = damage && damage->dead;
            auto* eyes = b->get<game::BoarEyesShaderAndLights>();
            auto* eye = b->findInChildren<engine::Light>(true);
            r.redEyed = eyes && eyes->changed && eye && eye->color.g == 0;
            r.farthestWest = std::min(r.farthestWest, b->position().x);
            r.steppedOnThorns = r.steppedOnThorns || std::abs(b->position().x - 80.5f) < 0.5f;
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

TEST(Map06Boar, StruckItTurnsAggressiveChargesStrikesAndIsStruckDown) {
    const gamekit::SegmentRun& run = fight().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    EXPECT_FALSE(run.frameStarting("the hero walks in through the exit door")) << "he glided over it";
    EXPECT_FALSE(run.frameStarting("the exit door opens"));
    const std::optional<uint64_t> sword = run.frameOf("takes the sword");
    const std::optional<uint64_t> noGlider = run.frameStarting("the hero loses the glider");
    const std::optional<uint64_t> angry = run.frameOf("'Boar' turns aggressive");
    const std::optional<uint64_t> firstHit = run.frameOf("'Boar' hit: health 2 -> 1");
    const std::optional<uint64_t> notices = run.frameOf("'Boar' notices the hero");
    const std::optional<uint64_t> strikes = run.frameOf("'Boar' strikes");
    const std::optional<uint64_t> killed = run.frameStarting("'Boar' killed");
    ASSERT_TRUE(sword && noGlider && angry && firstHit && notices && strikes && killed);
    EXPECT_LT(*sword, *noGlider);
    EXPECT_LT(*noGlider, *angry) << "a hero on the glider cannot strike";
    EXPECT_EQ(*angry, *firstHit) << "the first hit angers it";
    EXPECT_LE(*notices - *angry, 2u) << "and it finds him along its rays at once";
    EXPECT_LT(*notices, *strikes);
    EXPECT_LT(*strikes, *killed);
    EXPECT_TRUE(run.frameOf("'Boar' hit: health 1 -> 0"));
    EXPECT_TRUE(run.frameOf("score 0 -> 250")) << "the boar's award";
    EXPECT_TRUE(fight().boarDeadAtEnd);
    EXPECT_TRUE(fight().redEyed) << "the angry boar's eye turned red";
}

TEST(Map06Boar, OnlyTheAngryBoarsTusksHurt) {
    const gamekit::SegmentRun& run = fight().run;
    const std::optional<uint64_t> angry = run.frameOf("'Boar' turns aggressive");
    ASSERT_TRUE(angry);
    int hurts = 0;
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) {
            ++hurts;
            EXPECT_GT(l.frame, *angry) << "he walked up to the calm boar unharmed";
        }
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(run.count("dies"), 0);
}

TEST(Map06Boar, TheCalmBoarKeepsToItsPenAndOffTheThorns) {
    EXPECT_GT(fight().farthestWest, 78.0f) << "the fence turns it";
    EXPECT_FALSE(fight().steppedOnThorns);
}

} // namespace

// The rider segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map05, a fresh save folder. The hero jumps the low wall west of the start, takes
// the sword and meets the goblin rider: it sees him, strikes and hurts him, and his second blow kills it;
// it falls apart into a goblin on foot, flung off, and an angry boar.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map05", .input = "map05_rider.input", .frames = 900, .name = "map05-rider"};

struct Ride {
    gamekit::SegmentRun run;
    bool goblinFlung = false; // the goblin on foot rose in its first tenth of a second
    bool boarAngry = false;   // the boar left behind is aggressive
    bool riderGone = true;
};

const Ride& ride() {
    static const Ride f = [] {
        Ride r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            r.riderGone = w.findByName("GoblinRider") == nullptr;
            if (engine::Object* g = w.findByName("GoblinHalbered(Clone)"))
                if (auto* melee = g->get<game::NewMeleeAI>(); melee && melee->instanciatedByBoarDeath)
                    if (auto* body = g->get<engine::Body>()) r.goblinFlung = r.goblinFlung || body->velocity().y > 2;
            if (engine::Object* b = w.findByName("WildBoar(Clone)"))
                if (auto* animal = b->get<game::AnimalAI>()) r.boarAngry = animal->isAgressive && animal->isGoblinBoar;
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return f;
}

TEST(Map05Rider, TheRiderSeesTheHeroStrikesHurtsHimAndIsStruckDown) {
    const gamekit::SegmentRun& run = ride().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;

    const std::optional<uint64_t> sees = run.frameOf("'GoblinRider' sees the hero");
    const std::optional<uint64_t> sword = run.frameOf("takes the sword");
    const std::optional<uint64_t> strikes = run.frameOf("'GoblinRider' strikes");
    const std::optional<uint64_t> hurt = run.frameStarting("is hurt");
    const std::optional<uint64_t> killed = run.frameStarting("'GoblinRider' killed");
    ASSERT_TRUE(sees && sword && strikes && hurt && killed);
    EXPECT_LT(*sees, *strikes);
    EXPECT_LT(*strikes, *hurt) << "its strike hurt him";
    EXPECT_LT(*hurt, *killed);
    EXPECT_TRUE(run.frameOf("'GoblinRider' hit: health 2 -> 1"));
    EXPECT_TRUE(run.frameOf("'GoblinRider' hit: health 1 -> 0"));
    EXPECT_TRUE(run.frameOf("score 0 -> 300")) << "the rider's award";
    EXPECT_EQ(run.count("dies"), 0);
}

TEST(Map05Rider, TheDeadRiderFallsApartIntoAFlungGoblinAndAnAngryBoar) {
    const gamekit::SegmentRun& run = ride().run;
    const std::optional<uint64_t> killed = run.frameStarting("'GoblinRider' killed");
    const std::optional<uint64_t> goblin = run.frameStarting("'GoblinHalbered(Clone)' appears");
    const std::optional<uint64_t> boar = run.frameStarting("'WildBoar(Clone)' appears");
    ASSERT_TRUE(killed && goblin && boar);
    EXPECT_LE(*goblin - *killed, 1u) << "where the rider fell, at once";
    EXPECT_EQ(*goblin, *boar);
    EXPECT_TRUE(ride().riderGone);
    EXPECT_TRUE(ride().goblinFlung);
    EXPECT_TRUE(ride().boarAngry);
    EXPECT_TRUE(run.frameOf("'GoblinHalbered(Clone)' sees the hero", *goblin)) << "the goblin on foot fights on";
}

} // namespace

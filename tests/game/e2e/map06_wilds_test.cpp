// The wilds segment of `make demo`, played as the Makefile plays it: the shipped data and input script, easy
// mode from Map06, a fresh save folder. On the boar segment's way to the pen the hero jumps over the calm boar
// and over the pen's low east wall into the wilds. The angry wild boar (the older animal AI) faces away and
// never sees him; three strikes kill it. The angry wolf (the newer one) runs through its states, bites him and
// is struck and stomped. The bee wakes, hunts him along its grid, stings him and falls to the sword.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "game/enemies/standalone/new_animal_ai.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map06", .input = "map06_wilds.input", .frames = 3500, .name = "map06-wilds"};

struct Wilds {
    gamekit::SegmentRun run;
    bool boarAlive = false;    // the calm boar of the pen, left alone
    bool wildBoarDead = false; // killed, its AI switched off
    bool wolfAlive = false;    // struck twice, still up
    bool wolfAngry = false;
    float westmostBeast = 1000; // the wild beasts keep to the wilds
    float eastmostHero = -1000;
};

const Wilds& wilds() {
    static const Wilds w = [] {
        Wilds r;
        r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& world = session.world();
            if (engine::Object* b = world.findByName("Boar")) {
                auto* damage = b->get<game::EnemiesDamage>();
                r.boarAlive = damage && !damage->dead;
            }
            if (engine::Object* b = world.findByName("WildBoar")) {
                auto* damage = b->get<game::EnemiesDamage>();
                auto* ai = b->get<game::AnimalAI>();
                r.wildBoarDead = damage && damage->dead && ai && !ai->enabled();
                r.westmostBeast = std::min(r.westmostBeast, b->position().x);
            }
            if (engine::Object* b = world.findByName("Wolf")) {
                auto* damage = b->get<game::EnemiesDamage>();
                auto* ai = b->get<game::NewAnimalAI>();
                r.wolfAlive = damage && !damage->dead;
                r.wolfAngry = ai && ai->isAgressive;
                r.westmostBeast = std::min(r.westmostBeast, b->position().x);
            }
            if (auto hero = world.findFirst<game::PlayerOneScript>())
                r.eastmostHero = std::max(r.eastmostHero, hero->object().position().x);
        });
        gamekit::removeSegmentSaves(kSegment);
        G::resetToDefaults();
        return r;
    }();
    return w;
}

TEST(Map06Wilds, TheHeroJumpsThePenAndItsEastWallIntoTheWildsUnhurt) {
    const gamekit::SegmentRun& run = wilds().run;
    ASSERT_TRUE(run.started);
    for (const app::TraceLine& l : run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
    const std::optional<uint64_t> noGlider = run.frameStarting("the hero loses the glider");
    const std::optional<uint64_t> firstStrike = run.frameOf("'WildBoar' hit: health 3 -> 2");
    ASSERT_TRUE(noGlider && firstStrike);
    EXPECT_LT(*noGlider, *firstStrike);
    EXPECT_FALSE(run.frameOf("'Boar' turns aggressive")) << "he left the calm boar alone";
    EXPECT_TRUE(wilds().boarAlive);
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) {
            EXPECT_GT(l.frame, *firstStrike) << "nothing hurt him on the way: " << l.text;
        }
    EXPECT_GT(wilds().eastmostHero, 114.0f) << "he went on to the wilds' east wall";
    EXPECT_EQ(run.count("dies at"), 0);
}

TEST(Map06Wilds, TheWildBoarFacesAwayBitesAtHisTouchAndFallsToThreeStrikes) {
    const gamekit::SegmentRun& run = wilds().run;
    const std::optional<uint64_t> bite = run.frameStarting("'WildBoar' bites at");
    const std::optional<uint64_t> looks = run.frameStarting("'WildBoar' runs about, looking for the hero");
    const std::optional<uint64_t> second = run.frameOf("'WildBoar' hit: health 2 -> 1");
    const std::optional<uint64_t> killed = run.frameStarting("'WildBoar' killed");
    ASSERT_TRUE(bite && looks && second && killed);
    EXPECT_TRUE(run.frameStarting("'WildBoar' stands, looking about"));
    EXPECT_TRUE(run.frameOf("'WildBoar' hit: health 1 -> 0"));
    EXPECT_LT(*bite, *killed);
    EXPECT_LT(*second, *killed);
    // Its sight looks along its facing only: the hero behind it is never seen, so no band is chosen.
    EXPECT_FALSE(run.frameStarting("'WildBoar' rushes at the hero"));
    EXPECT_FALSE(run.frameStarting("'WildBoar' backs off"));
    EXPECT_TRUE(run.frameOf("score 0 -> 200")) << "the wild boar's award";
    EXPECT_TRUE(wilds().wildBoarDead);
    // Its bite at the touch on its back did him no harm: the first hurt comes after its death.
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) {
            EXPECT_GT(l.frame, *killed);
        }
}

TEST(Map06Wilds, TheWolfRunsThroughItsStatesBitesAndIsStruckAndStomped) {
    const gamekit::SegmentRun& run = wilds().run;
    const std::optional<uint64_t> eyes = run.frameStarting("'Wolf' stops, eyeing the hero");
    const std::optional<uint64_t> chases = run.frameStarting("'Wolf' chases the hero");
    const std::optional<uint64_t> turns = run.frameStarting("'Wolf' stops to turn round");
    const std::optional<uint64_t> about = run.frameStarting("'Wolf' runs about, looking for the hero");
    const std::optional<uint64_t> back = run.frameStarting("'Wolf' backs off from the hero");
    const std::optional<uint64_t> bite = run.frameStarting("'Wolf' bites at");
    ASSERT_TRUE(eyes && chases && turns && about && back && bite) << [&run] {
        std::string seen;
        for (const app::TraceLine& l : run.trace)
            if (l.text.find("'Wolf'") != std::string::npos) seen += std::to_string(l.frame) + " " + l.text + "\n";
        return seen;
    }();
    EXPECT_TRUE(run.frameStarting("'Wolf' sees the hero"));
    EXPECT_LT(*eyes, *chases);
    EXPECT_LT(*back, *bite);
    // The bite hurts him within a frame or two: the jaws are live only while it bites.
    bool bitten = false;
    for (const app::TraceLine& l : run.trace)
        if (l.kind == "hero" && l.text.rfind("is hurt", 0) == 0 && l.frame >= *bite && l.frame <= *bite + 2)
            bitten = true;
    EXPECT_TRUE(bitten);
    EXPECT_TRUE(run.frameOf("'Wolf' hit: health 3 -> 2"));
    EXPECT_TRUE(run.frameOf("'Wolf' hit: health 2 -> 1"));
    EXPECT_TRUE(run.frameStarting("'Wolf' stomped"));
    EXPECT_TRUE(wilds().wolfAlive);
    EXPECT_TRUE(wilds().wolfAngry);
    EXPECT_GT(wilds().westmostBeast, 97.0f) << "the wilds' west wall keeps the beasts in";
}

TEST(Map06Wilds, TheBeeWakesHuntsAlongItsGridStingsAndFallsToTheSword) {
    const gamekit::SegmentRun& run = wilds().run;
    const std::optional<uint64_t> wakes = run.frameStarting("'BeeFlyer' wakes and hunts the hero");
    const std::optional<uint64_t> path = run.frameStarting("'BeeFlyer' flies a path of");
    const std::optional<uint64_t> closes = run.frameStarting("'BeeFlyer' closes in to sting");
    const std::optional<uint64_t> killed = run.frameStarting("'Bee' killed");
    ASSERT_TRUE(wakes && path && closes && killed);
    EXPECT_LE(*wakes, *path);
    EXPECT_LT(*path, *closes);
    EXPECT_LT(*closes, *killed);
    EXPECT_GE(run.count("'BeeFlyer' flies a path of"), 3) << "it follows him across the wilds";
    // It stings him: the first hurt of the wilds comes as it closes in, just before the sword takes it.
    std::optional<uint64_t> sting;
    for (const app::TraceLine& l : run.trace)
        if (!sting && l.kind == "hero" && l.text.rfind("is hurt", 0) == 0) sting = l.frame;
    ASSERT_TRUE(sting);
    EXPECT_GT(*sting, *wakes);
    EXPECT_LE(*sting, *killed);
    EXPECT_TRUE(run.frameOf("'Bee' hit: health 1 -> 0"));
}

} // namespace

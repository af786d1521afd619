// The trolley segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped
// input script, easy mode from Map05, a fresh save folder. The hero boards the trolley, switches the
// bridge on, rides through the crystals and the rocks, dies once in the pit under the broken rail,
// respawns at the start with the ride rebuilt and rides again over the mended rail to the buffer.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/mine/trolley.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{
    .scene = "Map05", .input = "map05_trolley.input", .frames = 1500, .name = "map05-trolley"};

struct Ride {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    engine::Vec2 heroAtEnd;
    bool ridingAtEnd = false;
    bool heroInTrolleyAtEnd = false;
    bool goblinGoneAtEnd = false;
    int killsAtEnd = 0;
};

Ride play() {
    Ride r;
    gamekit::SegmentRun run =
        gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            // The session ends with the play: the end state is taken as it goes.
            engine::World& w = session.world();
            if (auto hero = w.findFirst<game::PlayerOneScript>()) {
                r.heroAtEnd = hero->object().position().xy();
                auto trolley = w.findFirst<game::Trolley>();
                r.heroInTrolleyAtEnd = trolley && hero->object().parent() == &trolley->object();
            }
            r.ridingAtEnd = G::playerOnTrolley;
            r.goblinGoneAtEnd = w.findByName("MineGoblin") == nullptr;
            r.killsAtEnd = G::killedEnemiesLvl;
        });
    EXPECT_TRUE(run.started);
    r.trace = std::move(run.trace);
    for (const app::TraceLine& l : r.trace)
        if (l.kind == "scene") r.scenes.push_back(l.text.substr(0, l.text.find(' ')));
    gamekit::removeSegmentSaves(kSegment);
    G::resetToDefaults();
    return r;
}

// One play for the cases of this file.
const Ride& ride() {
    static const Ride r = play();
    return r;
}

TEST(Map05Trolley, RidesDiesOnTheBrokenRailRespawnsAndRidesToTheEnd) {
    const Ride& run = ride();
    ASSERT_FALSE(run.scenes.empty());
    EXPECT_EQ(run.scenes.front(), "Map05");
    EXPECT_TRUE(gamekit::problemTexts(run.trace).empty()) << gamekit::problemTexts(run.trace).front();

    const auto breaks = gamekit::framesOf(run.trace, "log", "The rail 'RailBreak' breaks");
    const auto boards = gamekit::framesOf(run.trace, "log", "The hero boards the trolley");
    const auto switches = gamekit::framesOf(run.trace, "log", "The rail 'RailBranch' is switched on");
    const auto blue = gamekit::framesOf(run.trace, "log", "The crystal 'CrystalBlue' shatters");
    const auto red = gamekit::framesOf(run.trace, "log", "The crystal 'CrystalRed' shatters");
    const auto rocks = gamekit::framesOf(run.trace, "log", "The rocks on the line burst");
    const auto deaths = gamekit::framesOf(run.trace, "hero", "dies");
    const auto respawns = gamekit::framesOf(run.trace, "hero", "respawns at (0.0, 0.4), at the map start");
    const auto mended = gamekit::framesOf(run.trace, "log", "The rail 'RailBreak' is whole again");
    ASSERT_EQ(breaks.size(), 1u);
    ASSERT_EQ(boards.size(), 2u);
    ASSERT_EQ(switches.size(), 2u) << "the bridge is switched off again while the hero is dead";
    ASSERT_EQ(blue.size(), 2u) << "the permanent crystal is back for the second ride";
    ASSERT_EQ(red.size(), 1u) << "the other one is gone for good";
    ASSERT_EQ(rocks.size(), 2u) << "the rocks are rebuilt with the trolley";
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(respawns.size(), 1u);
    ASSERT_EQ(mended.size(), 1u);

    // The rock breaks the rail before the first ride; the first ride switches, shatters, bursts, then falls.
    EXPECT_LT(breaks[0], boards[0]);
    EXPECT_LT(boards[0], switches[0]);
    EXPECT_LT(switches[0], blue[0]);
    EXPECT_LT(blue[0], red[0]);
    EXPECT_LT(red[0], rocks[0]);
    EXPECT_LT(rocks[0], deaths[0]);
    // The respawn rebuilds the ride and mends the rail; the second ride goes the whole way.
    EXPECT_GT(respawns[0], deaths[0]);
    EXPECT_GE(mended[0], respawns[0]);
    EXPECT_GT(boards[1], respawns[0]);
    EXPECT_GT(switches[1], boards[1]);
    EXPECT_GT(blue[1], switches[1]);
    EXPECT_GT(rocks[1], blue[1]);
    EXPECT_TRUE(run.ridingAtEnd);
    EXPECT_TRUE(run.heroInTrolleyAtEnd);
    EXPECT_GT(run.heroAtEnd.x, 66.0f) << "on the braking rail before the buffer";
    EXPECT_TRUE(run.goblinGoneAtEnd) << "run over on the second ride: blown apart";
    EXPECT_EQ(run.killsAtEnd, 1);
}

TEST(Map05Trolley, TheMusicChangesWithTheRideAndStartsOverAfterTheDeath) {
    const Ride& run = ride();
    const auto boards = gamekit::framesOf(run.trace, "log", "The hero boards the trolley");
    const auto deaths = gamekit::framesOf(run.trace, "hero", "dies");
    const auto respawns = gamekit::framesOf(run.trace, "hero", "respawns at");
    const auto fades = gamekit::framesOf(run.trace, "log", "trolley music: on foot, the music fades out");
    const auto calm = gamekit::framesOf(run.trace, "log", "trolley music: the on-foot loop 'mineCalmLoop' plays");
    const auto rideLoop =
        gamekit::framesOf(run.trace, "log", "trolley music: riding, the ride loop 'mineRideLoop' plays");
    const auto full =
        gamekit::framesOf(run.trace, "log", "trolley music: the ride loop ended, the full track 'mineRideTheme' plays");
    ASSERT_EQ(boards.size(), 2u);
    ASSERT_EQ(respawns.size(), 1u);
    // Once per life on foot: at the start and after the respawn, 0.2 s after the fade-out begins.
    ASSERT_EQ(fades.size(), 2u);
    ASSERT_EQ(calm.size(), 2u);
    EXPECT_LT(fades[0], 5u);
    EXPECT_EQ(calm[0] - fades[0], 13u) << "0.2 s of game time later";
    EXPECT_GE(fades[1], respawns[0]);
    EXPECT_LT(fades[1], respawns[0] + 5);
    // The ride loop at the first frame on the trolley; the full track once it has run its 3 s.
    ASSERT_EQ(rideLoop.size(), 2u);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(rideLoop[0], boards[0]);
    EXPECT_EQ(rideLoop[1], boards[1]);
    EXPECT_EQ(full[0] - rideLoop[0], 180u);
    EXPECT_LT(full[0], deaths[0]);
    EXPECT_GT(full[1], boards[1]);
}

} // namespace

// The two chase segments of `make demo`, each played as the Makefile plays it: the shipped data, the
// shipped input script, easy mode from Map07 or Map08, a fresh save folder. The hero starts the chase,
// dies once, respawns at the lit fire bowl and outruns the chase to its end.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kSegmentFrames = 1800; // the Makefile's --frames for both segments

struct Segment {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    engine::Vec2 heroAtEnd;
    // The chase's own state in the frame of the respawn.
    float lavaYAtStart = 0;
    float lavaYAtRespawn = 0;
    float wallXAtStart = 0;
    float wallXAtRespawn = 0;
};

Segment play(const std::string& scene, const std::string& input) {
    Segment r;
    G::resetToDefaults();
    const auto folder =
        std::filesystem::temp_directory_path() / ("platformer-e2e-" + scene + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = folder;
    s.scene = scene;
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / input;
    s.easy = true;
    app::PlaySession session(s, [&r](const app::TraceLine& line) {
        r.trace.push_back(line);
        if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
        if (line.kind == "hero" && line.text.rfind("respawns", 0) == 0) {
            engine::World& w = engine::Application::current().world();
            if (auto lava = w.findFirst<game::MovingLava>()) r.lavaYAtRespawn = lava->object().position().y;
            if (auto wall = w.findFirst<game::MovingWallToRight>()) r.wallXAtRespawn = wall->object().position().x;
        }
    });
    std::string error;
    if (!session.start(error)) {
        ADD_FAILURE() << error;
        return r;
    }
    session.frame();
    if (auto lava = session.world().findFirst<game::MovingLava>()) r.lavaYAtStart = lava->object().position().y;
    if (auto wall = session.world().findFirst<game::MovingWallToRight>()) r.wallXAtStart = wall->object().position().x;
    for (int i = 1; i < kSegmentFrames; ++i)
        session.frame();
    if (auto hero = session.world().findFirst<game::PlayerOneScript>()) r.heroAtEnd = hero->object().position().xy();
    std::filesystem::remove_all(folder);
    G::resetToDefaults();
    return r;
}

TEST(ChasesPlaythrough, LavaRunKillsOnceIsRestoredAndIsOutrunToTheQuake) {
    const Segment run = play("Map07", "map07_lava.input");
    ASSERT_FALSE(run.scenes.empty());
    EXPECT_EQ(run.scenes.front(), "Map07");
    EXPECT_TRUE(gamekit::problemTexts(run.trace).empty()) << gamekit::problemTexts(run.trace).front();

    const auto bowl = gamekit::framesOf(run.trace, "checkpoint", "fire bowl 'CheckPointBowl' lit");
    const auto starts = gamekit::framesOf(run.trace, "log", "The lava run starts");
    const auto rises = gamekit::framesOf(run.trace, "log", "The lava rises and the ground gate closes");
    const auto deaths = gamekit::framesOf(run.trace, "hero", "dies");
    const auto restores = gamekit::framesOf(run.trace, "log", "The lava run is back at its start");
    const auto respawns = gamekit::framesOf(run.trace, "hero", "respawns at (7.0, 2.7), at the fire bowl");
    const auto finished = gamekit::framesOf(run.trace, "log", "The lava run is finished");
    const auto quake = gamekit::framesOf(run.trace, "log", "The quake begins");
    ASSERT_EQ(bowl.size(), 1u);
    ASSERT_EQ(starts.size(), 2u) << "the run starts once before the death and once after the respawn";
    ASSERT_FALSE(rises.empty());
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(restores.size(), 1u);
    ASSERT_EQ(respawns.size(), 1u);
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(quake.size(), 1u);

    // The lava rises ten seconds after the starter and the hero dies in it; the respawn restores the run.
    EXPECT_EQ(rises[0] - starts[0], 600u);
    EXPECT_LT(bowl[0], starts[0]);
    EXPECT_GT(deaths[0], rises[0]);
    EXPECT_EQ(restores[0], respawns[0]);
    EXPECT_GT(starts[1], respawns[0]);
    // The second run ends at the finisher before its lava rises; the quake starts with it.
    EXPECT_GT(finished[0], starts[1]);
    EXPECT_LT(finished[0], starts[1] + 600);
    EXPECT_EQ(quake[0], finished[0]);
    EXPECT_GT(run.lavaYAtRespawn, run.lavaYAtStart) << "the lava had risen when the hero died";
    // Out of the lava's reach on the plateau.
    EXPECT_GT(run.heroAtEnd.x, 34.0f);
    EXPECT_GT(run.heroAtEnd.y, 2.4f);
}

TEST(ChasesPlaythrough, WallKillsOnceIsRestoredAndIsOutrunToTheExit) {
    const Segment run = play("Map08", "map08_wall.input");
    ASSERT_FALSE(run.scenes.empty());
    EXPECT_EQ(run.scenes.front(), "Map08");
    EXPECT_TRUE(gamekit::problemTexts(run.trace).empty()) << gamekit::problemTexts(run.trace).front();

    const auto starts = gamekit::framesOf(run.trace, "log", "The wall starts to advance");
    const auto stops = gamekit::framesOf(run.trace, "log", "The hero is dead: the wall stops and goes back");
    const auto deaths = gamekit::framesOf(run.trace, "hero", "dies");
    const auto backs = gamekit::framesOf(run.trace, "log", "The wall is back at its start");
    const auto respawns = gamekit::framesOf(run.trace, "hero", "respawns at (6.5, 0.7), at the fire bowl");
    const auto exits = gamekit::framesOf(run.trace, "exit", "the hero walks in through the exit door");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_EQ(respawns.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    ASSERT_FALSE(stops.empty());
    ASSERT_FALSE(backs.empty());

    EXPECT_EQ(stops[0], deaths[0]);
    // While dead the wall is stopped at most once a second.
    for (size_t i = 1; i < stops.size(); ++i)
        EXPECT_GE(stops[i] - stops[i - 1], 60u);
    EXPECT_EQ(backs.back(), respawns[0]);
    EXPECT_FLOAT_EQ(run.wallXAtRespawn, run.wallXAtStart);
    EXPECT_GT(starts[1], respawns[0]);
    EXPECT_GT(exits[0], starts[1]);
    EXPECT_EQ(run.scenes.back(), "CompleteLevel");
}

} // namespace

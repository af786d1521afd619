// A generated flat world played as the program plays it: the shipped generator scene, the shipped input
// script, two seeds. The trace names the pieces, the spawn and the exit, and the hero's run reaches the
// exit in both worlds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace {

using G = game::GlobalVarsInGame;

// At 60 frames a second this is 50 seconds. Spawn and exit lie 279 units apart (0.5 to 279.5), so
// the hero has to average about 5.6 units a second to arrive in time.
constexpr int kFrames = 3000;

struct WorldRun {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> pieces;
    std::optional<engine::Vec2> spawn, exit;
    std::optional<uint64_t> exitReachedFrame; // the first frame the hero stood at the exit
    // Starts far below any real position, so the first measured x replaces it. It stays at this
    // value if no body was seen after the exit became known.
    float furthestX = -1e9f;
};

// Gives a position only if the text starts with the prefix and both numbers parse: a line with
// "position (0.5, 3.5)" gives {0.5, 3.5}. The npos check comes first in the condition, so the
// pointer is never moved by npos.
std::optional<engine::Vec2> positionIn(const std::string& text, const char* prefix) {
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    const auto at = text.find("position (");
    float x = 0, y = 0;
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "position (%f, %f)", &x, &y) != 2)
        return std::nullopt;
    return engine::Vec2{x, y};
}

WorldRun play(uint64_t seed) {
    WorldRun r;
    G::resetToDefaults();
    // Process id and seed are both in the name, so the two seeds can run in parallel processes
    // without sharing saves.
    const auto save = std::filesystem::temp_directory_path() /
                      ("platformer-e2e-world-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(save);
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = save;
    s.scene = "GeneratedWorld";
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "generated_world.input";
    s.seed = seed;
    {
        // The callback writes into r, which is declared outside the block and so outlives the
        // session. The block also ends the session before the globals are reset and its save
        // folder is removed.
        app::PlaySession session(s, [&r](const app::TraceLine& line) {
            r.trace.push_back(line);
            if (line.kind != "log") return;
            // The prefix is 13 characters long, so the name starts at index 13 and runs to the
            // next quote. In "World piece 'Hill'" that quote is at 17, and 17 - 13 = 4 characters
            // give Hill.
            if (line.text.rfind("World piece '", 0) == 0)
                r.pieces.push_back(line.text.substr(13, line.text.find('\'', 13) - 13));
            if (auto p = positionIn(line.text, "World spawn at")) r.spawn = p;
            if (auto p = positionIn(line.text, "World exit at")) r.exit = p;
        });
        std::string error;
        if (!session.start(error)) {
            ADD_FAILURE() << error;
            return r;
        }
        for (int i = 0; i < kFrames; ++i) {
            session.frame();
            // The body is looked up anew each frame rather than kept, since a respawn puts a new
            // body in the world.
            auto body = session.world().findFirst<game::PlayerOneScript>();
            if (!body || !r.exit) continue;
            const engine::Vec3 p = body->object().position();
            r.furthestX = std::max(r.furthestX, p.x);
            // For an exit at (279.5, 2.5) this means x between 279 and 280 and y between 1 and 4.
            // Only the first such frame is stored.
            if (!r.exitReachedFrame && std::abs(p.x - r.exit->x) < 0.5f && std::abs(p.y - r.exit->y) < 1.5f)
                r.exitReachedFrame = session.frameCount();
        }
    }
    G::resetToDefaults();
    std::filesystem::remove_all(save);
    return r;
}

class GeneratedWorldRun : public ::testing::TestWithParam<uint64_t> {};

TEST_P(GeneratedWorldRun, TheHerosRunReachesTheExit) {
    const WorldRun r = play(GetParam());
    ASSERT_EQ(r.pieces.size(), 8u) << "the trace names the eight pieces placed";
    // This and the next check must stop the test, because both optionals are dereferenced below.
    ASSERT_TRUE(r.spawn);
    ASSERT_TRUE(r.exit);
    // Exact comparison works here because halves have an exact float form. Both seeds must give
    // the same spawn and exit; only the pieces between them may differ.
    EXPECT_EQ(*r.spawn, (engine::Vec2{0.5f, 3.5f}));
    EXPECT_EQ(*r.exit, (engine::Vec2{279.5f, 2.5f}));
    bool started = false, exitTouched = false;
    for (const app::TraceLine& l : r.trace) {
        if (l.kind == "hero" && l.text.rfind("starts at (0.5, 3.5)", 0) == 0) started = true;
        // The exit takes the level time when the hero touches it.
        if (l.kind == "level" && l.text.rfind("level time taken at the exit", 0) == 0) exitTouched = true;
        EXPECT_NE(l.kind, "warning") << l.text;
        EXPECT_NE(l.kind, "error") << l.text;
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(exitTouched);
    EXPECT_TRUE(r.exitReachedFrame) << "the hero got as far as x " << r.furthestX;
}

TEST(GeneratedWorldSeeds, TwoSeedsLayTheirPiecesApart) {
    // Not a play: the pieces alone, from the first 20 frames of each seed.
    auto pieces = [](uint64_t seed) {
        G::resetToDefaults();
        std::vector<std::string> out;
        app::SessionSettings s;
        s.dataDir = PLATFORMER_DATA_DIR;
        s.saveDir = std::filesystem::temp_directory_path() / ("platformer-e2e-seeds-" + std::to_string(::getpid()));
        s.scene = "GeneratedWorld";
        s.seed = seed;
        {
            app::PlaySession session(s, [&out](const app::TraceLine& line) {
                // Keeps the whole line, not just the piece's name as play() does, so two worlds
                // also differ if anything else in the line does.
                if (line.kind == "log" && line.text.rfind("World piece '", 0) == 0) out.push_back(line.text);
            });
            std::string error;
            // An ASSERT can't be used in this lambda, since it returns a value and ASSERT needs a
            // void function.
            EXPECT_TRUE(session.start(error)) << error;
            for (int i = 0; i < 20; ++i)
                session.frame();
        }
        std::filesystem::remove_all(s.saveDir.value());
        G::resetToDefaults();
        return out;
    };
    // Seed 7 is repeated after seed 11, so the comparison also shows that nothing left over from
    // another seed's run changes the layout.
    const auto a = pieces(7), b = pieces(11), again = pieces(7);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedWorldRun, ::testing::Values(7u, 11u));

} // namespace

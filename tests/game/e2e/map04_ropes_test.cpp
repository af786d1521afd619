// The ropes segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. The hero climbs the ladder onto the cliff, catches the tall
// wall's edge and climbs up, swings on the rope across the gap, and crosses the rope bridge, whose steps
// drop under him and are rebuilt when he comes back.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/ropes/bridge_fall.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kSegmentFrames = 1400; // the Makefile's --frames

struct Segment {
    std::vector<app::TraceLine> trace;
    int stepsFallenBeforeRebuild = 0;
    int stepsAfterRebuild = 0;
    engine::Vec2 heroAtEnd;
};

const Segment& run() {
    static const Segment r = [] {
        Segment s;
        G::resetToDefaults();
        const auto folder =
            std::filesystem::temp_directory_path() / ("platformer-e2e-map04-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        app::SessionSettings settings;
        settings.dataDir = PLATFORMER_DATA_DIR;
        settings.saveDir = folder;
        settings.scene = "Map04";
        settings.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "map04_ropes.input";
        settings.easy = true;
        bool rebuilt = false;
        app::PlaySession session(settings, [&](const app::TraceLine& line) {
            s.trace.push_back(line);
            if (line.kind == "log" && line.text.rfind("The rope bridge", 0) == 0) rebuilt = true;
        });
        std::string error;
        if (!session.start(error)) {
            ADD_FAILURE() << error;
            return s;
        }
        for (int i = 0; i < kSegmentFrames; ++i) {
            session.frame();
            if (rebuilt) continue;
            int fallen = 0;
            for (game::BridgeFall* step : session.world().findAll<game::BridgeFall>())
                if (step->hasFallen) ++fallen;
            s.stepsFallenBeforeRebuild = fallen;
        }
        s.stepsAfterRebuild = static_cast<int>(session.world().findAll<game::BridgeFall>().size());
        if (auto hero = session.world().findFirst<game::PlayerOneScript>())
            s.heroAtEnd = hero->object().position().xy();
        std::filesystem::remove_all(folder);
        G::resetToDefaults();
        return s;
    }();
    return r;
}

std::vector<uint64_t> frames(const std::string& kind, const std::string& text) {
    std::vector<uint64_t> out;
    for (const app::TraceLine& l : run().trace)
        if (l.kind == kind && l.text.rfind(text, 0) == 0) out.push_back(l.frame);
    return out;
}

TEST(Map04Ropes, TheHeroClimbsCatchesSwingsAndCrossesInThatOrder) {
    const auto ladder = frames("hero", "climbs onto the ladder");
    const auto ledge = frames("hero", "catches a ledge");
    const auto climbedUp = frames("hero", "leaves the ledge");
    const auto rope = frames("hero", "grabs the rope 'SwingRope'");
    const auto letGo = frames("hero", "lets go of the rope 'SwingRope'");
    const auto rebuilt = frames("log", "The rope bridge 'RopeBridge' is rebuilt");
    ASSERT_FALSE(ladder.empty());
    ASSERT_EQ(ledge.size(), 1u) << "the low wall is never caught, the tall one once";
    ASSERT_EQ(climbedUp.size(), 1u);
    ASSERT_EQ(rope.size(), 1u);
    ASSERT_EQ(letGo.size(), 1u);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_LT(ladder.front(), ledge[0]);
    EXPECT_GE(climbedUp[0] - ledge[0], 10u) << "the jump climbs only once the hold is 0.2 s old";
    EXPECT_LT(climbedUp[0], rope[0]);
    EXPECT_LT(rope[0], letGo[0]);
    EXPECT_LT(letGo[0], rebuilt[0]);
    EXPECT_TRUE(frames("hero", "dies").empty());
}

TEST(Map04Ropes, StepsDropUnderTheHeroAndTheBridgeComesBackWhole) {
    EXPECT_GT(run().stepsFallenBeforeRebuild, 0);
    EXPECT_EQ(run().stepsAfterRebuild, 12);
}

TEST(Map04Ropes, LogsNoErrorOrWarning) {
    for (const app::TraceLine& l : run().trace)
        EXPECT_TRUE(l.kind != "error" && l.kind != "warning") << l.kind << " in frame " << l.frame << ": " << l.text;
}

} // namespace

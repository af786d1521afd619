// The program promises that the same seed and input give the same run. The shipped demo is played in
// one process twice with the same seed, and once with another: the same seed gives the same trace line
// by line and the same sounds; another seed changes what is drawn at random (which hurt and miss sounds
// play) and leaves the course of the play as it was.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kDemoFrames = 2300; // the Makefile's --frames

struct DemoRun {
    std::vector<std::string> trace;  // "[frame] kind: text", as the program prints it
    std::vector<std::string> sounds; // every started clip, in order
};

std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("platformer-e2e-determinism-" + std::to_string(::getpid()));
}

DemoRun playDemo(uint64_t seed) {
    G::resetToDefaults();
    std::filesystem::remove_all(saveFolder());
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = saveFolder();
    s.scene = "Map01";
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "map01.input";
    s.easy = true;
    s.seed = seed;

    DemoRun run;
    {
        app::PlaySession play(s, [&run](const app::TraceLine& line) {
            run.trace.push_back("[" + std::to_string(line.frame) + "] " + line.kind + ": " + line.text);
        });
        std::string error;
        if (!play.start(error)) {
            ADD_FAILURE() << error;
            return run;
        }
        for (int i = 0; i < kDemoFrames; ++i)
            play.frame();
        for (const engine::StartedSound& sound : play.app().module<engine::Audio>().started())
            run.sounds.push_back(sound.clip);
    }
    G::resetToDefaults();
    std::filesystem::remove_all(saveFolder());
    return run;
}

// The first line where the two lists part, for a readable failure.
void expectSameLines(const std::vector<std::string>& a, const std::vector<std::string>& b, const char* what) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << what << " part at line " << i << ":\n  " << a[i] << "\n  " << b[i];
            return;
        }
    EXPECT_EQ(a.size(), b.size()) << what;
}

TEST(Determinism, SameSeedAndInputPlayTheSameDemoAndAnotherSeedOnlyChangesTheDraws) {
    const DemoRun first = playDemo(7);
    const DemoRun again = playDemo(7);
    const DemoRun other = playDemo(8);
    ASSERT_GT(first.trace.size(), 20u);

    expectSameLines(first.trace, again.trace, "the traces of the same seed");
    expectSameLines(first.sounds, again.sounds, "the sounds of the same seed");

    // The play itself draws nothing: the trace stays, the drawn sounds change.
    expectSameLines(first.trace, other.trace, "the traces of two seeds");
    EXPECT_NE(first.sounds, other.sounds);
}

} // namespace

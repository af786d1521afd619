// The platformer program: plays the scene chain headless from the shipped data, with scripted input, and
// prints the play session's trace: scene loads, the hero's moments, the game's log lines and the quit.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/data_folder.hpp"

namespace {
bool quietTrace = false;

void printLine(const app::TraceLine& line) {
    // Quiet keeps only the program's own summary lines.
    if (quietTrace) return;
    std::printf("[%6llu] %s: %s\n", static_cast<unsigned long long>(line.frame), line.kind.c_str(), line.text.c_str());
}
} // namespace

namespace {
// Exit statuses (listed in README.md).
constexpr int exitBadStart = 2;   // bad command line, or the run could not start
constexpr int exitSaveFailed = 3; // the run played, but a save or the preferences did not reach the disk

// Runs the session to its end; the session (and with it the application, which saves the preferences)
// is gone when this returns, so every write of the run has been tried.
int play(const ProgramOptions& options, const app::SessionSettings& settings) {
    app::PlaySession session(settings, &printLine);
    std::string error;
    if (!session.start(error)) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return exitBadStart;
    }
    // What a killed run or a full disk left half-written in the save folder.
    engine::removeStaleAtomicWriteTemporaries(settings.saveDir ? *settings.saveDir : engine::DataFolder::defaultRoot());

    const int limit = options.frames.value_or(-1);
    engine::Application& game = session.app();
    while (!game.quitRequested() && (limit < 0 || static_cast<int>(session.frameCount()) < limit)) {
        session.frame();
        if (limit < 0 && session.frameCount() >= 60ull * 60 * 30) {
            std::printf("[%6llu] stopped: 30 minutes of game ran without a quit\n",
                        static_cast<unsigned long long>(session.frameCount()));
            break;
        }
    }
    if (game.quitRequested()) std::printf("[%6llu] quit\n", static_cast<unsigned long long>(session.frameCount()));
    std::printf("ran %llu frames, %.2f s of game time\n", static_cast<unsigned long long>(session.frameCount()),
                game.clock().gameTime());
    return 0;
}
} // namespace

int runProgram(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "platformer: %s\n%s", error.c_str(), usageText());
        return exitBadStart;
    }
    if (options->help) {
        std::printf("%s", usageText());
        return 0;
    }
    std::filesystem::path dataDir =
        options->dataDir.empty() ? std::filesystem::path(PLATFORMER_DATA_DIR) : std::filesystem::path(options->dataDir);
    if (!std::filesystem::is_directory(dataDir)) {
        std::fprintf(stderr, "platformer: data folder '%s' is not readable\n", dataDir.string().c_str());
        return exitBadStart;
    }
    if (options->input && !std::filesystem::is_regular_file(*options->input)) {
        std::fprintf(stderr, "platformer: input file '%s' is not readable\n", options->input->c_str());
        return exitBadStart;
    }

    quietTrace = options->quiet;
    app::SessionSettings settings;
    settings.dataDir = dataDir;
    if (options->saveDir) settings.saveDir = std::filesystem::path(*options->saveDir);
    settings.scene = options->scene;
    if (options->input) settings.input = std::filesystem::path(*options->input);
    settings.easy = options->easy;
    settings.demoEdition = options->demoEdition;
    settings.slot = options->slot;
    settings.seed = options->seed;
    (void)engine::takeWriteFailures(); // only this run's count
    const int status = play(*options, settings);
    if (status != 0) return status;

    // The game only logs a failed save; the run must not end as a success for it.
    const std::vector<engine::WriteFailure> failures = engine::takeWriteFailures();
    for (const engine::WriteFailure& f : failures)
        std::fprintf(stderr, "platformer: save failed: '%s': %s\n", f.path.string().c_str(), f.reason.c_str());
    return failures.empty() ? 0 : exitSaveFailed;
}

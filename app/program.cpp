// The platformer program: plays the scene chain headless from the shipped data, with scripted input, and
// prints the play session's trace: scene loads, the hero's moments, the game's log lines and the quit.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/options.hpp"
#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"

namespace {
bool quietTrace = false;

void printLine(const app::TraceLine& line) {
    // Quiet keeps only the program's own summary lines.
    if (quietTrace) return;
    std::printf("[%6llu] %s: %s\n", static_cast<unsigned long long>(line.frame), line.kind.c_str(), line.text.c_str());
}
} // namespace

int runProgram(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "platformer: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::printf("%s", usageText());
        return 0;
    }
    std::filesystem::path dataDir =
        options->dataDir.empty() ? std::filesystem::path(PLATFORMER_DATA_DIR) : std::filesystem::path(options->dataDir);
    if (!std::filesystem::is_directory(dataDir)) {
        std::fprintf(stderr, "platformer: data folder '%s' is not readable\n", dataDir.string().c_str());
        return 2;
    }
    if (options->input && !std::filesystem::is_regular_file(*options->input)) {
        std::fprintf(stderr, "platformer: input file '%s' is not readable\n", options->input->c_str());
        return 2;
    }

    quietTrace = options->quiet;
    app::SessionSettings settings;
    settings.dataDir = dataDir;
    if (options->saveDir) settings.saveDir = std::filesystem::path(*options->saveDir);
    settings.scene = options->scene;
    if (options->input) settings.input = std::filesystem::path(*options->input);
    settings.easy = options->easy;
    settings.slot = options->slot;
    settings.seed = options->seed;
    app::PlaySession session(settings, &printLine);
    if (!session.start(error)) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 2;
    }

    const int limit = options->frames.value_or(-1);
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

// The platformer program: runs the scene chain headless from the shipped data and prints a trace of
// scene loads, log lines and the quit.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/options.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/data_folder.hpp"

namespace game {
void registerComponents();
}

namespace {
uint64_t traceFrame = 0;

void printLine(engine::LogLevel level, std::string_view text) {
    const char* tag = level == engine::LogLevel::Error ? "error" : level == engine::LogLevel::Warning ? "warning" : "log";
    std::printf("[%6llu] %s: %.*s\n", static_cast<unsigned long long>(traceFrame), tag, static_cast<int>(text.size()),
                text.data());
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

    if (!options->quiet) engine::log::setSink(&printLine);
    game::registerComponents();

    engine::AppSettings settings;
    settings.dataRoot = dataDir;
    settings.dataFolder = options->saveDir ? std::filesystem::path(*options->saveDir) : engine::DataFolder::defaultRoot();
    settings.seed = options->seed;
    engine::Application app(settings);
    engine::World& world = app.world();
    if (options->input && !app.module<engine::Input>().script().loadFile(*options->input)) {
        std::fprintf(stderr, "platformer: input file '%s' could not be read\n", options->input->c_str());
        return 2;
    }

    std::string start = options->scene ? *options->scene
                        : world.buildList().empty() ? std::string() : world.buildList().front();
    std::string shown;
    auto traceScene = [&] {
        if (world.activeScene().name != shown) {
            shown = world.activeScene().name;
            std::printf("[%6llu] scene: %s (index %d)\n", static_cast<unsigned long long>(traceFrame), shown.c_str(),
                        world.activeScene().index);
        }
    };
    if (!start.empty()) world.loadNow(start);
    if (options->scene && world.activeScene().name != *options->scene) {
        std::fprintf(stderr, "platformer: scene '%s' could not be loaded\n", options->scene->c_str());
        return 2;
    }
    traceScene();

    const int limit = options->frames.value_or(-1);
    while (!app.quitRequested() && (limit < 0 || static_cast<int>(traceFrame) < limit)) {
        ++traceFrame;
        app.frame();
        traceScene();
        if (limit < 0 && traceFrame >= 60ull * 60 * 30) {
            std::printf("[%6llu] stopped: 30 minutes of game ran without a quit\n",
                        static_cast<unsigned long long>(traceFrame));
            break;
        }
    }
    if (app.quitRequested()) std::printf("[%6llu] quit\n", static_cast<unsigned long long>(traceFrame));
    std::printf("ran %llu frames, %.2f s of game time\n", static_cast<unsigned long long>(traceFrame),
                app.clock().gameTime());
    engine::log::setSink(nullptr);
    return 0;
}

#pragma once
// One play of the game from the shipped data, frame by frame, with a trace of what happens in plain
// words: the game's own log lines, and lines the session derives from the state it can see (scene loads,
// the hero's body appearing, hurt, health, lives, deaths, lit fire bowls, the exit, the completion
// screen's figures, the game-wide totals, the autosave). The program prints the trace; the end-to-end
// test runs the same session and reads it. A library of its own, so that both link the same session.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
class World;
} // namespace engine

namespace app {

struct SessionSettings {
    std::filesystem::path dataDir;                // shipped data
    std::optional<std::filesystem::path> saveDir; // preferences and save slots; none: the user's folder
    std::optional<std::string> scene;             // none: the first scene of the build list
    std::optional<std::filesystem::path> input;   // scripted input
    bool easy = false;                            // easy mode from the start, as the hub's easy door sets it
    bool demoEdition = false;                     // the demo edition: its map order and end-of-demo screen
    int slot = 1;                                 // the save slot a run started in a map plays in
    uint64_t seed = 0;
};

// One line of the trace: the frame it happened in, its kind ("scene", "hero", "log", "warning",
// "error", ...) and its text.
struct TraceLine {
    uint64_t frame = 0;
    std::string kind;
    std::string text;
};

class PlaySession {
public:
    using Sink = std::function<void(const TraceLine&)>;

    // The figures of the completion screen: found numbers, totals, time and score, by text name.
    static constexpr const char* kCompletionTexts[] = {"TxtKeys",
                                                       "TxtTotalKeys",
                                                       "TxtCoins",
                                                       "TxtSecret",
                                                       "TxtTotalSecret",
                                                       "TxtChests",
                                                       "TxtTotalChests",
                                                       "TxtCrates",
                                                       "TxtTotalCrates",
                                                       "TxtEnemyDeaths",
                                                       "TxtTotalEnemyDeaths",
                                                       "TxtCollectables",
                                                       "TxtTotalCollectables",
                                                       "TxtTime",
                                                       "TxtScore"};
    static constexpr size_t kCompletionCount = std::size(kCompletionTexts);

    PlaySession(SessionSettings settings, Sink sink);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Builds the application, queues the input script and loads the first scene; false with `error` set
    // when the script or the scene cannot be had.
    bool start(std::string& error);
    // Runs one frame and traces what changed in it.
    void frame();

    uint64_t frameCount() const;
    engine::Application& app();
    engine::World& world();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace app

#pragma once
// Command-line options of the platformer program.
#include <cstdint>
#include <optional>
#include <string>

struct ProgramOptions {
    std::optional<std::string> scene;   // start here instead of the first scene of the build list
    std::optional<int> frames;          // stop after this many frames (else run until quit)
    std::optional<std::string> input;   // scripted input file
    std::optional<std::string> saveDir; // preferences and save slots
    std::string dataDir;                // shipped data
    uint64_t seed = 0;
    int slot = 1;             // the save slot of a run started in a map
    bool easy = false;        // easy mode from the start (autosaves on entering each map)
    bool demoEdition = false; // the demo edition: its own map order and the end-of-demo screen
    bool quiet = false;
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<ProgramOptions> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

#pragma once
// One shipped demo segment, played as `make demo` plays it: the real data folder, the segment's input
// script, a save folder of its own. The end-to-end tests of the maps share it: a suite plays its segment
// once and its cases read the trace.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/play_session.hpp"

namespace gamekit {

struct Segment {
    std::string scene{}; // the first scene
    std::string input{}; // the script's file name in data/demo/; empty for none
    int frames = 0;      // the Makefile's --frames for the segment
    bool easy = true;    // --easy
    std::string name{};  // names the save folder, which is fresh for each play
    std::optional<uint64_t> seed = std::nullopt;
    bool freshSaves = true;   // false: play on what the last play of the segment left in its save folder
    bool demoEdition = false; // --demo-edition
};

// What a play left behind.
struct SegmentRun {
    std::vector<app::TraceLine> trace;
    bool started = false;

    // The first frame at or after `from` with a line of exactly this text.
    std::optional<uint64_t> frameOf(std::string_view text, uint64_t from = 0) const;
    // The first frame at or after `from` with a line that starts with `prefix`.
    std::optional<uint64_t> frameStarting(std::string_view prefix, uint64_t from = 0) const;
    // The first line of this kind that contains `part`; none when there is none.
    const app::TraceLine* find(std::string_view kind, std::string_view part) const;
    // How many lines contain `part`.
    int count(std::string_view part) const;
    // The error and warning lines.
    std::vector<app::TraceLine> problems() const;
    // The frames of the lines of this kind that start with `prefix`, in order.
    std::vector<uint64_t> frames(std::string_view kind, std::string_view prefix) const;
};

// The frames of the lines of `kind` in `trace` that start with `prefix`, in order.
std::vector<uint64_t> framesOf(const std::vector<app::TraceLine>& trace, std::string_view kind,
                               std::string_view prefix);
// The texts of the error and warning lines of `trace`.
std::vector<std::string> problemTexts(const std::vector<app::TraceLine>& trace);

// The save folder of a segment, one per process (the runner may run suites in parallel processes).
std::filesystem::path segmentSaveFolder(const Segment& segment);

// Plays the segment from the game-wide state at its defaults. `eachFrame` runs after every frame with the
// trace so far (to look at the world or act on it); the save folder is left for the caller to read and is removed by
// the next play or by `removeSegmentSaves`. The session ends with the call: read the world in `eachFrame`.
using EachFrame = std::function<void(app::PlaySession&, const SegmentRun& sofar)>;
SegmentRun playSegment(const Segment& segment, const EachFrame& eachFrame = {});
void removeSegmentSaves(const Segment& segment);
// Plays the segment, then removes its saves and puts the game-wide state back to its defaults: for the
// suites that read only the trace and what `eachFrame` kept.
SegmentRun playSegmentAndTidy(const Segment& segment, const EachFrame& eachFrame = {});

// The lines starting with `moments`, in this order, each at or after the frame of the one before. A
// missing moment is a fatal failure: wrap the call in ASSERT_NO_FATAL_FAILURE before reading on.
void expectInOrder(const SegmentRun& run, const std::vector<std::string>& moments);

} // namespace gamekit

#pragma once
// One map's route of the whole chain, played on its own from the map's load: the way from the start to
// the exit door, after which the completion screen starts. The route tests of the maps share it: each
// plays its route once and its cases read what the play left behind.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/kit/segment_kit.hpp"

namespace gamekit {

struct RoutePlay {
    SegmentRun run;
    std::vector<std::string> scenes;       // the scenes in the order they started
    std::optional<uint64_t> doorOpenFrame; // the exit door opens
    std::optional<uint64_t> walkInFrame;   // the hero walks in through the exit door
    std::optional<uint64_t> exitFrame;     // the exit takes the level time: the map is left
    std::optional<uint64_t> completeLevelFrame;
    int deaths = 0;
};

// Plays the route; `eachFrame` as for playSegment.
RoutePlay playRoute(const Segment& route, const EachFrame& eachFrame = {});

// What every route ends with: it starts in `map`, the exit door opens, takes the hero in and counts the
// level time, and the completion screen follows, in that order; the hero never dies on the way and the
// play logs no error or warning. A missing step is a fatal failure: wrap the call in
// ASSERT_NO_FATAL_FAILURE before reading the frames.
void expectLeavesByTheExit(const RoutePlay& r, const std::string& map);

} // namespace gamekit

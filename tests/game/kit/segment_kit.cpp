/*
 * Plays one segment in a PlaySession and searches the trace lines it reported. playSegment resets
 * the game-wide state, prepares the save folder, then steps the session while a callback appends
 * each line to the run's trace. The queries scan that vector from the front, so the first match is
 * the earliest line reported. expectInOrder chains such searches to check a sequence of moments.
 */
#include "tests/game/kit/segment_kit.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/flow/state/global_vars_in_game.hpp"

namespace gamekit {

std::optional<uint64_t> SegmentRun::frameOf(std::string_view text, uint64_t from) const {
    for (const app::TraceLine& l : trace)
        if (l.frame >= from && l.text == text) return l.frame;
    return std::nullopt;
}

// substr clamps to the text's length, so a text shorter than the prefix just compares unequal; an
// empty prefix matches any line.
std::optional<uint64_t> SegmentRun::frameStarting(std::string_view prefix, uint64_t from) const {
    for (const app::TraceLine& l : trace)
        if (l.frame >= from && std::string_view(l.text).substr(0, prefix.size()) == prefix) return l.frame;
    return std::nullopt;
}

// The pointer refers into `trace`: it dies with the run, and lines added by a later frame can move
// it, so don't keep it from one `eachFrame` call to the next.
const app::TraceLine* SegmentRun::find(std::string_view kind, std::string_view part) const {
    for (const app::TraceLine& l : trace)
        if (l.kind == kind && l.text.find(part) != std::string::npos) return &l;
    return nullptr;
}

int SegmentRun::count(std::string_view part) const {
    int n = 0;
    for (const app::TraceLine& l : trace)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<app::TraceLine> SegmentRun::problems() const {
    std::vector<app::TraceLine> out;
    for (const app::TraceLine& l : trace)
        if (l.kind == "error" || l.kind == "warning") out.push_back(l);
    return out;
}

std::vector<uint64_t> SegmentRun::frames(std::string_view kind, std::string_view prefix) const {
    return framesOf(trace, kind, prefix);
}

std::vector<uint64_t> framesOf(const std::vector<app::TraceLine>& trace, std::string_view kind,
                               std::string_view prefix) {
    std::vector<uint64_t> out;
    for (const app::TraceLine& l : trace)
        if (l.kind == kind && std::string_view(l.text).substr(0, prefix.size()) == prefix) out.push_back(l.frame);
    return out;
}

std::vector<std::string> problemTexts(const std::vector<app::TraceLine>& trace) {
    std::vector<std::string> out;
    for (const app::TraceLine& l : trace)
        if (l.kind == "error" || l.kind == "warning") out.push_back(l.text);
    return out;
}

std::filesystem::path segmentSaveFolder(const Segment& segment) {
    return std::filesystem::temp_directory_path() /
           ("platformer-e2e-" + segment.name + "-" + std::to_string(::getpid()));
}

// The error_code overload reports a failure without throwing, and a folder that does not exist is
// no error.
void removeSegmentSaves(const Segment& segment) {
    std::error_code ignored;
    std::filesystem::remove_all(segmentSaveFolder(segment), ignored);
}

SegmentRun playSegment(const Segment& segment, const EachFrame& eachFrame) {
    SegmentRun run;
    game::GlobalVarsInGame::resetToDefaults();
    if (segment.freshSaves) removeSegmentSaves(segment);
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = segmentSaveFolder(segment);
    s.scene = segment.scene;
    if (!segment.input.empty()) s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / segment.input;
    s.easy = segment.easy;
    s.demoEdition = segment.demoEdition;
    if (segment.seed) s.seed = *segment.seed;
    // The callback writes into `run` by reference; `run` is declared first, so it outlives the
    // session.
    app::PlaySession session(s, [&run](const app::TraceLine& line) { run.trace.push_back(line); });
    std::string error;
    // ADD_FAILURE marks the test failed without returning; a fatal assertion cannot stand in a
    // function that returns a value. The caller gets `started` false and whatever was traced so
    // far.
    if (!session.start(error)) {
        ADD_FAILURE() << "segment " << segment.name << ": " << error;
        return run;
    }
    run.started = true;
    for (int i = 0; i < segment.frames; ++i) {
        session.frame();
        if (eachFrame) eachFrame(session, run);
    }
    return run;
}

SegmentRun playSegmentAndTidy(const Segment& segment, const EachFrame& eachFrame) {
    SegmentRun run = playSegment(segment, eachFrame);
    removeSegmentSaves(segment);
    game::GlobalVarsInGame::resetToDefaults();
    return run;
}

void expectInOrder(const SegmentRun& run, const std::vector<std::string>& moments) {
    uint64_t last = 0;
    for (const std::string& m : moments) {
        SCOPED_TRACE(m);
        // The search resumes at the found frame itself, so moments that share a frame pass in
        // either order: with A and B both at frame 10, "A, B" and "B, A" both hold.
        const std::optional<uint64_t> at = run.frameStarting(m, last);
        ASSERT_TRUE(at);
        last = *at;
    }
}

} // namespace gamekit

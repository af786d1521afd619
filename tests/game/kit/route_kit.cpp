/*
 * Reduces the trace of one played route to the first frame of each milestone, then checks those
 * frames. Steps are matched by the trace's wording, so a reworded line leaves its frame empty and
 * the check fails there.
 */
#include "tests/game/kit/route_kit.hpp"

#include <gtest/gtest.h>

namespace gamekit {

RoutePlay playRoute(const Segment& route, const EachFrame& eachFrame) {
    RoutePlay r;
    r.run = playSegmentAndTidy(route, eachFrame);
    for (const app::TraceLine& l : r.run.trace) {
        if (l.kind == "scene") {
            // The scene name ends at the first space; without one, find gives npos and substr
            // keeps the whole text.
            r.scenes.push_back(l.text.substr(0, l.text.find(' ')));
            if (r.scenes.back() == "CompleteLevel" && !r.completeLevelFrame) r.completeLevelFrame = l.frame;
        }
        if (l.kind == "exit" && l.text == "the exit door opens" && !r.doorOpenFrame) r.doorOpenFrame = l.frame;
        if (l.kind == "exit" && l.text == "the hero walks in through the exit door" && !r.walkInFrame)
            r.walkInFrame = l.frame;
        // rfind from position 0 matches only at the start, so whatever follows the prefix is
        // ignored.
        if (l.kind == "level" && l.text.rfind("level time taken at the exit", 0) == 0 && !r.exitFrame)
            r.exitFrame = l.frame;
        if (l.kind == "hero" && l.text.rfind("dies", 0) == 0) ++r.deaths;
    }
    return r;
}

void expectLeavesByTheExit(const RoutePlay& r, const std::string& map) {
    ASSERT_TRUE(r.run.started);
    ASSERT_FALSE(r.scenes.empty());
    EXPECT_EQ(r.scenes.front(), map);
    ASSERT_TRUE(r.doorOpenFrame);
    ASSERT_TRUE(r.walkInFrame);
    ASSERT_TRUE(r.exitFrame);
    ASSERT_TRUE(r.completeLevelFrame) << "the exit leads to the completion screen";
    // Strict comparisons: two steps in the same frame fail. The asserts above keep empty optionals
    // from being dereferenced.
    EXPECT_LT(*r.doorOpenFrame, *r.walkInFrame);
    EXPECT_LT(*r.walkInFrame, *r.exitFrame);
    EXPECT_LT(*r.exitFrame, *r.completeLevelFrame);
    EXPECT_EQ(r.deaths, 0);
    for (const app::TraceLine& l : r.run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace gamekit

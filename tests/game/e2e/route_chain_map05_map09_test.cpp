// The routes of Map05 to Map08 played one after the other as the whole chain plays them: each map's route
// from its load, the completion screen's own script after each exit, in one run from Map05 in easy mode,
// until Map09 starts. The hero comes into each map with what the maps before gave him.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/game/kit/route_kit.hpp"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kMaps{"Map05", "Map06", "Map07", "Map08"};

// The chain's part from Map05 to Map09, written beside copies of the scripts it includes.
fs::path writeChainScript() {
    const fs::path folder = fs::temp_directory_path() / ("platformer-route-chain-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path demo = fs::path(PLATFORMER_DATA_DIR) / "demo";
    std::ofstream chain(folder / "chain.input");
    for (const std::string& map : kMaps) {
        std::string route = "route_map0" + map.substr(4) + ".input";
        fs::copy_file(demo / route, folder / route);
        chain << "scene " << map << "\ninclude " << route
              << "\nscene CompleteLevel\ninclude route_complete_level.input\n";
    }
    fs::copy_file(demo / "route_complete_level.input", folder / "route_complete_level.input");
    return folder / "chain.input";
}

const gamekit::RoutePlay& chain() {
    static const gamekit::RoutePlay r = [] {
        const fs::path script = writeChainScript();
        // An absolute script path stands for itself.
        const gamekit::Segment run{.scene = "Map05", .input = script.string(), .frames = 6500, .name = "route-chain"};
        gamekit::RoutePlay out = gamekit::playRoute(run);
        fs::remove_all(script.parent_path());
        return out;
    }();
    return r;
}

TEST(RouteChainMap05ToMap09, EachRouteLeadsThroughTheCompletionScreenToTheNextMapUpToMap09) {
    const gamekit::RoutePlay& r = chain();
    ASSERT_TRUE(r.run.started);
    const std::vector<std::string> expected{"Map05",         "CompleteLevel", "Map06",         "CompleteLevel", "Map07",
                                            "CompleteLevel", "Map08",         "CompleteLevel", "Map09"};
    ASSERT_GE(r.scenes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(r.scenes.begin(), r.scenes.begin() + expected.size()), expected);
    EXPECT_EQ(r.deaths, 0);
    EXPECT_EQ(r.run.count("level time taken at the exit"), 4);
    for (const app::TraceLine& l : r.run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace

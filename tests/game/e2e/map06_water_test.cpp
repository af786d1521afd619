// The water segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map06, a fresh save folder. The hero wades through the shallows, swims across
// the pool, surfaces and climbs out, takes the glider, glides over the drop and leaves by the exit.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map06", .input = "map06_water.input", .frames = 1500, .name = "map06-water"};

struct Segment {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    // The crate's height by frame, while Map06 is loaded.
    std::vector<float> crateY;
    // Swimming right, the hero lay along his way; the state the water left behind.
    bool headFirst = false;
    bool torchWet = false;
    bool swimmableAtEnd = false;
    float algaeMin = 100, algaeMax = -100;
};

Segment play() {
    Segment r;
    gamekit::SegmentRun run =
        gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            if (w.activeScene().name != "Map06") return;
            engine::Object* crate = w.findByName("FloatingCrate");
            r.crateY.push_back(crate ? crate->position().y : 0.0f);
            game::PlayersController* pc = game::PlayersController::inst.get();
            // His up axis turned well away from upright.
            if (pc && pc->isSwimming && pc->playerOne) {
                const float z = pc->playerOne->eulerZ();
                if (z > 200 && z < 340) r.headFirst = true;
            }
            if (engine::Object* algae = w.findByName("Algae"))
                if (auto* light = algae->get<engine::Light>()) {
                    r.algaeMin = std::min(r.algaeMin, light->intensity);
                    r.algaeMax = std::max(r.algaeMax, light->intensity);
                }
            r.torchWet = G::torchIsWet;
            r.swimmableAtEnd = !G::notSwimmable;
        });
    r.trace = std::move(run.trace);
    for (const app::TraceLine& line : r.trace)
        if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
    gamekit::removeSegmentSaves(kSegment);
    G::resetToDefaults();
    return r;
}

TEST(Map06Water, TheHeroSwimsAcrossSurfacesAndGlidesOverTheDropToTheExit) {
    const Segment run = play();
    ASSERT_FALSE(run.scenes.empty());
    EXPECT_EQ(run.scenes.front(), "Map06");
    EXPECT_TRUE(gamekit::problemTexts(run.trace).empty()) << gamekit::problemTexts(run.trace).front();

    const auto wades = gamekit::framesOf(run.trace, "water", "the hero wades into water too shallow to swim");
    const auto wadesOut = gamekit::framesOf(run.trace, "water", "the hero wades out");
    const auto under = gamekit::framesOf(run.trace, "water", "the hero goes under water");
    const auto swims = gamekit::framesOf(run.trace, "water", "the hero swims");
    const auto surfaces = gamekit::framesOf(run.trace, "water", "the hero surfaces and climbs out");
    const auto lifts = gamekit::framesOf(run.trace, "water", "'Pool' lifts what is in it");
    const auto stopsLifting = gamekit::framesOf(run.trace, "water", "'Pool' lifts nothing");
    const auto drowns = gamekit::framesOf(run.trace, "enemy", "'DrowningEnemy' killed");
    const auto takes = gamekit::framesOf(run.trace, "glider", "the hero takes the glider");
    const auto attached = gamekit::framesOf(run.trace, "log", "Hang glider attached");
    const auto glides = gamekit::framesOf(run.trace, "glider", "the hero glides from");
    const auto lands = gamekit::framesOf(run.trace, "glider", "the hero lands with the glider");
    const auto exits = gamekit::framesOf(run.trace, "exit", "the hero walks in through the exit door");
    const auto deaths = gamekit::framesOf(run.trace, "hero", "dies");

    // The shallows cannot be swum: he wades in and out on foot, then swims in the pool.
    ASSERT_EQ(wades.size(), 1u);
    ASSERT_EQ(wadesOut.size(), 1u);
    ASSERT_EQ(under.size(), 1u);
    ASSERT_EQ(swims.size(), 1u);
    EXPECT_LT(wadesOut[0], under[0]);
    EXPECT_EQ(swims[0], under[0]);
    EXPECT_TRUE(run.headFirst) << "swimming, the hero's head leads";
    EXPECT_TRUE(run.torchWet);
    EXPECT_TRUE(run.swimmableAtEnd) << "the pool's entry made the water swimmable again";

    // He surfaces at the far wall and is out for good.
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_GT(surfaces[0], swims[0]);

    // The pool lifts only while he is in it: the crate under the lip rises and sinks back after he left.
    ASSERT_EQ(lifts.size(), 1u);
    ASSERT_EQ(stopsLifting.size(), 1u);
    EXPECT_LT(lifts[0], under[0]);
    EXPECT_GT(stopsLifting[0], surfaces[0]);
    ASSERT_GT(run.crateY.size(), stopsLifting[0] + 200);
    const float resting = run.crateY[lifts[0] - 2]; // frame f at index f - 1
    EXPECT_GT(run.crateY[surfaces[0]], resting + 2) << "afloat under the lip";
    EXPECT_NEAR(run.crateY[stopsLifting[0] + 200], resting, 0.05f) << "back on the floor";

    // The enemy that fell into the deep end drowns a second after it touched the water.
    ASSERT_EQ(drowns.size(), 1u);
    EXPECT_GE(drowns[0], 60u);

    // The glider: taken on the bank, the glide starts at the drop and ends on the far ground.
    ASSERT_EQ(takes.size(), 1u);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0], takes[0]);
    EXPECT_GT(takes[0], surfaces[0]);
    ASSERT_FALSE(glides.empty());
    ASSERT_FALSE(lands.empty());
    EXPECT_GT(glides[0], takes[0]);
    EXPECT_GT(lands[0], glides[0]);
    EXPECT_TRUE(deaths.empty()) << "the glide clears the gap";

    ASSERT_EQ(exits.size(), 1u);
    EXPECT_GT(exits[0], lands[0]);
    EXPECT_EQ(run.scenes.back(), "CompleteLevel");
    // The glider stayed in Map06.
    EXPECT_EQ(gamekit::framesOf(run.trace, "glider", "the hero takes the glider").size(), 1u);

    // The algae glow sweeps within its range.
    EXPECT_GE(run.algaeMin, 1.2f - 1e-4f);
    EXPECT_LE(run.algaeMax, 1.74f + 1e-4f);
    EXPECT_GT(run.algaeMax - run.algaeMin, 0.3f);
}

} // namespace

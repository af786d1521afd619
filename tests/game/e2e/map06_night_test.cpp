// The night segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map06. Walking left out of the day, the hero lights his wet torch at the fire
// bowl, walks the dark stretch lit, lets the torch go out and is taken by the fifth soul, comes back at
// the bowl with the torch still wet and ends in the deepest dark with the lamp.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/soul_hurt.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/water_night/soul_timer_controller.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map06", .input = "map06_night.input", .frames = 2400, .name = "map06-night"};

struct NightRecord {
    gamekit::SegmentRun run;
    // The trail's pulse, the lights and the souls as the play left them.
    float trailMin = 100, trailMax = -100;
    bool sunUpAtEnd = true;
    float nightLightAtEnd = -1;
    int soulsInWorld = 0;
    bool torchWetAtEnd = false;
    bool torchOnAtEnd = true;
    bool lampOnAtEnd = false;
};

NightRecord play() {
    NightRecord r;
    r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
        engine::World& w = session.world();
        if (w.activeScene().name != "Map06") return;
        if (engine::Object* wisp = w.findByName("WillOWisp"))
            if (auto* light = wisp->get<engine::Light>(); light && session.frameCount() > 2) {
                r.trailMin = std::min(r.trailMin, light->intensity);
                r.trailMax = std::max(r.trailMax, light->intensity);
            }
        engine::Object* sun = w.findByName("Sun");
        r.sunUpAtEnd = sun && sun->activeInTree();
        if (engine::Object* night = w.findByName("GlobalLight"))
            r.nightLightAtEnd = night->get<engine::Light>()->intensity;
        r.soulsInWorld = static_cast<int>(w.findAll<game::SoulHurt>().size());
        r.torchWetAtEnd = G::torchIsWet;
        r.torchOnAtEnd = G::torchIsOn;
        r.lampOnAtEnd = G::lampIsOn;
    });
    gamekit::removeSegmentSaves(kSegment);
    G::resetToDefaults();
    return r;
}

class Map06Night : public ::testing::Test {
protected:
    static void SetUpTestSuite() { record_ = std::make_unique<NightRecord>(play()); }
    static void TearDownTestSuite() { record_.reset(); }
    static const NightRecord& rec() { return *record_; }
    static const gamekit::SegmentRun& run() { return record_->run; }
    // Every frame with a line starting with `prefix`, in order.
    static std::vector<uint64_t> frames(const std::string& prefix) {
        std::vector<uint64_t> out;
        for (const app::TraceLine& l : run().trace)
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.frame);
        return out;
    }
    static inline std::unique_ptr<NightRecord> record_;
};

TEST_F(Map06Night, TheDayIsALightZoneAndTheNightBeginsPastTheSunset) {
    ASSERT_TRUE(run().started);
    EXPECT_TRUE(run().problems().empty()) << run().problems().front().text;
    const auto inZone = frames("the hero steps into a light zone");
    const auto sunset = run().frameOf("the sun 'Sun' goes down");
    const auto dark = frames("the hero is in the dark: the souls begin to gather");
    ASSERT_FALSE(inZone.empty());
    EXPECT_LT(inZone[0], 10u) << "the hero starts in the day";
    ASSERT_TRUE(sunset);
    ASSERT_FALSE(dark.empty());
    EXPECT_GT(dark[0], *sunset) << "no souls while he is in the day";
    EXPECT_FALSE(rec().sunUpAtEnd);
}

TEST_F(Map06Night, TheBowlDriesAndLightsTheWetTorchAndScattersTheSouls) {
    const auto taken = run().frameStarting("the hero's torch lights at");
    const auto wet = run().frameStarting("the hero's torch goes out at");
    ASSERT_TRUE(taken && wet);
    EXPECT_LT(*taken, *wet) << "the torch is lit as it is taken, and the puddle puts it out";
    EXPECT_NE(run().find("night", "(wet)"), nullptr);
    const auto bowl = run().frameOf("fire bowl 'NightBowl' lit at (-8.0, 0.7)");
    ASSERT_TRUE(bowl);
    const auto relit = run().frameStarting("the hero's torch lights at", *wet);
    ASSERT_TRUE(relit);
    EXPECT_EQ(*relit, *bowl) << "the strike at the bowl relights the torch";
    const auto scattered = run().frameOf("light scatters the souls", *wet);
    ASSERT_TRUE(scattered);
    EXPECT_LE(*scattered, *bowl + 1);
    // The torch was lit before the first soul: no soul came in this first run.
    EXPECT_FALSE(run().frameStarting("a soul gathers around the hero", 0).value_or(*bowl + 1) < *bowl);
}

TEST_F(Map06Night, LitTheHeroWalksTheDarkStretchWithTheBeamKeepingTheTorchDry) {
    const auto bowl = *run().frameOf("fire bowl 'NightBowl' lit at (-8.0, 0.7)");
    const auto out = run().frameStarting("the hero's torch goes out at", bowl);
    ASSERT_TRUE(out);
    const auto dry = run().frameOf("torchKeepDry: true", bowl);
    const auto leftBeam = run().frameOf("torchKeepDry: false", bowl);
    ASSERT_TRUE(dry && leftBeam);
    EXPECT_LT(*leftBeam, *out) << "the beam's puddle left the torch burning; the cold pool put it out";
    const auto behind = run().frameOf("the torch passes behind a masked sprite", bowl);
    const auto outFromBehind = run().frameOf("the torch comes out from behind the masked sprite", bowl);
    ASSERT_TRUE(behind && outFromBehind);
    EXPECT_LT(*behind, *outFromBehind);
    EXPECT_LT(*outFromBehind, *out);
    // Under the lantern and out again while lit: the souls never began in between.
    const auto lantern = run().frameStarting("the hero steps into a light zone", bowl);
    ASSERT_TRUE(lantern);
    const auto darkAgain = run().frameOf("the hero is in the dark: the souls begin to gather", bowl);
    ASSERT_TRUE(darkAgain);
    EXPECT_EQ(*darkAgain, *out);
}

TEST_F(Map06Night, UnlitTheFifthSoulTakesHimThirteenSecondsIntoTheRun) {
    const auto bowl = *run().frameOf("fire bowl 'NightBowl' lit at (-8.0, 0.7)");
    const auto start = *run().frameOf("the hero is in the dark: the souls begin to gather", bowl);
    const auto killed = run().frameOf("Player Killed by Souls!");
    ASSERT_TRUE(killed);
    // Souls at 5, 7, 9, 11 s; the fifth, at 13 s, kills.
    const std::vector<int> seconds{5, 7, 9, 11};
    for (size_t i = 0; i < seconds.size(); ++i) {
        const auto soul =
            run().frameOf("a soul gathers around the hero at (-28.1, 0.4) (" + std::to_string(i + 1) + " of 5)", start);
        ASSERT_TRUE(soul) << i;
        EXPECT_NEAR(static_cast<double>(*soul - start), seconds[i] * 60.0, 2) << i;
    }
    EXPECT_NEAR(static_cast<double>(*killed - start), 13 * 60.0, 2);
    EXPECT_EQ(run().frameStarting("the fifth soul takes the hero"), killed);
    const app::TraceLine* dies = run().find("hero", "dies at");
    ASSERT_NE(dies, nullptr);
    EXPECT_EQ(dies->frame, *killed);
    EXPECT_EQ(run().count("respawns at (-8.0, 0.7), at the fire bowl 'NightBowl'"), 1);
}

TEST_F(Map06Night, BackAtTheBowlTheWetTorchStaysOutAndTheLampEndsTheNight) {
    const auto respawn = run().frameStarting("respawns at (-8.0, 0.7)");
    ASSERT_TRUE(respawn);
    EXPECT_FALSE(run().frameStarting("the hero's torch lights at", *respawn)) << "a wet torch is not relit";
    const auto lamp = run().frameStarting("the hero's lamp lights at", *respawn);
    ASSERT_TRUE(lamp);
    // The run after the lantern had begun; the lamp scatters it before its fifth soul.
    EXPECT_EQ(run().frameOf("light scatters the souls", *lamp), lamp);
    EXPECT_EQ(run().count("Player Killed by Souls!"), 1);
    EXPECT_TRUE(rec().lampOnAtEnd);
    EXPECT_FALSE(rec().torchOnAtEnd);
    EXPECT_TRUE(rec().torchWetAtEnd);
    const auto dims = run().frameOf("'GlobalLight' dims to a faint glow");
    ASSERT_TRUE(dims);
    EXPECT_GT(*dims, *lamp);
    EXPECT_NEAR(rec().nightLightAtEnd, 0.09f, 1e-4f);
}

TEST_F(Map06Night, TheSoulsStayAndTheTrailPulsesDimlyOnTheNightMap) {
    // Five souls of the fatal run and one of the run the lamp ended; none is destroyed.
    EXPECT_EQ(rec().soulsInWorld, 6);
    EXPECT_GE(rec().trailMin, 0.2f - 1e-4f);
    EXPECT_LE(rec().trailMax, 0.3f + 1e-4f);
    EXPECT_GT(rec().trailMax - rec().trailMin, 0.05f);
}

} // namespace

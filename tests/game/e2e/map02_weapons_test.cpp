// The Map02 weapons segment, as `make demo` runs it: the shipped data, the segment's input script from
// Map02 in easy mode. The hero sets the statue down, dies on the spike above it and comes back at it,
// shoots the lever behind the crate with an arrow, throws the hammer onto the crate, which breaks it (it has no
// break animation, so it stays standing), and from the crate
// shoots a plunger into the hanging wall and climbs onto it.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/checkpoints/ephemeral_check_point.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/switches/lever.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_weapons.input", .frames = 1520, .name = "weapons"};

struct WeaponsRecord {
    gamekit::SegmentRun run;
    bool leverOn = false;
    int arrowsLeft = -1;
    int statuesLeft = -1;
};

class Map02Weapons : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = new WeaponsRecord();
        run_->run = gamekit::playSegment(kSegment, [](app::PlaySession& play, const gamekit::SegmentRun&) {
            // Kept every frame: what the last frame left is what the segment ends with.
            if (engine::Object* o = play.world().findByName("ArrowLever"))
                if (auto* lever = o->get<game::Lever>()) run_->leverOn = !lever->leverIsOff;
            run_->arrowsLeft = G::arrowsCount;
            run_->statuesLeft = G::epStatueCount;
        });
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        G::resetToDefaults();
        gamekit::removeSegmentSaves(kSegment);
    }
    static const WeaponsRecord& run() { return *run_; }
    // The first trace line of that kind starting with `prefix`.
    static const app::TraceLine* first(const std::string& kind, const std::string& prefix) {
        for (const app::TraceLine& l : run().run.trace)
            if (l.kind == kind && l.text.rfind(prefix, 0) == 0) return &l;
        return nullptr;
    }
    static int count(const std::string& kind, const std::string& prefix) {
        int n = 0;
        for (const app::TraceLine& l : run().run.trace)
            if (l.kind == kind && l.text.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    // The first or second number of the last "(x, y)" in a text.
    static float coordinate(const std::string& text, size_t index) {
        const size_t open = text.rfind('(');
        const size_t comma = text.find(',', open);
        return std::stof(index == 0 ? text.substr(open + 1) : text.substr(comma + 1));
    }
    static WeaponsRecord* run_;
};

WeaponsRecord* Map02Weapons::run_ = nullptr;

TEST_F(Map02Weapons, TheMomentsComeInTheScriptedOrder) {
    const std::vector<std::pair<std::string, std::string>> moments = {
        {"weapon", "sets the statue down at "},
        {"hero", "is hurt at "},
        {"hero", "respawns at "},
        {"weapon", "shoots an arrow (2 left)"},
        {"lever", "lever 'ArrowLever' pulled on"},
        {"weapon", "throws the hammer"},
        {"crate", "crate 'Crate' broken at "},
        {"weapon", "the hammer comes down at "},
        {"weapon", "shoots a plunger (1 left)"},
        {"hero", "stands on the plunger at "},
    };
    uint64_t last = 0;
    for (const auto& [kind, text] : moments) {
        SCOPED_TRACE(kind + ": " + text);
        const app::TraceLine* l = nullptr;
        for (const app::TraceLine& t : run().run.trace)
            if (t.frame >= last && t.kind == kind && t.text.rfind(text, 0) == 0) {
                l = &t;
                break;
            }
        ASSERT_NE(l, nullptr);
        last = l->frame;
    }
}

TEST_F(Map02Weapons, TheDeathAboveTheStatueLeadsBackToItWithoutCostingALife) {
    const app::TraceLine* placed = first("weapon", "sets the statue down at ");
    const app::TraceLine* back = first("hero", "respawns at ");
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->text.find("at the statue"), std::string::npos) << back->text;
    EXPECT_NEAR(coordinate(back->text, 0), coordinate(placed->text, 0), 0.11f);
    EXPECT_EQ(count("hero", "lives "), 0) << "a statue death costs no life";
    EXPECT_EQ(run().statuesLeft, 0);
}

TEST_F(Map02Weapons, OnlyTheArrowPullsTheLeverAndTheHammerComesDownOnTheCrate) {
    EXPECT_TRUE(run().leverOn);
    // The hammer breaks the crate at any speed, once; with no break animation of its own the crate stays
    // standing, so the hero still climbs it.
    EXPECT_EQ(run().run.count("crate 'Crate' broken"), 1);
    EXPECT_EQ(count("lever", "lever 'ArrowLever' pulled"), 1) << "the hammer leaves the lever alone";
    EXPECT_EQ(run().arrowsLeft, 2);
    const app::TraceLine* down = first("weapon", "the hammer comes down at ");
    ASSERT_NE(down, nullptr);
    // The crate spans x 20.8 to 21.6, its top at 0.5.
    const float x = coordinate(down->text, 0);
    EXPECT_GE(x, 20.7f);
    EXPECT_LE(x, 21.7f);
    EXPECT_LT(coordinate(down->text, 1), 1.2f);
}

TEST_F(Map02Weapons, ThePlungerSticksInTheHangingWallAndHoldsTheHeroAboveTheWay) {
    EXPECT_GE(run().run.count("return collision"), 1) << "stuck, the plunger is solid to the hero again";
    const app::TraceLine* on = run().run.find("hero", "stands on the plunger at ");
    ASSERT_NE(on, nullptr);
    // The wall's right face is at x 19.8 and its foot at 1.7, above the hero's head on the ground.
    EXPECT_NEAR(coordinate(on->text, 0), 20.1f, 0.2f);
    EXPECT_GT(coordinate(on->text, 1), 1.7f);
}

TEST_F(Map02Weapons, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : run().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

// A statue set down at the map start, and a death on the map's spike while it still pulses (48 s left), while
// its picture blinks (18 s left), and once it has gone (0 s): the first two lead back to it at no cost, the
// last costs a life.
TEST(Map02Statue, ADeathLeadsBackToTheStatueOnlyWhileItStands) {
    struct Case {
        const char* name;
        float leftWhenDying; // seconds the statue has left; below 0: it has gone
        bool backAtTheStatue;
    };
    const std::vector<Case> cases = {
        {"while it pulses", 48.5f, true}, {"while it blinks", 17.5f, true}, {"once it has gone", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        const std::filesystem::path saves =
            gamekit::segmentSaveFolder({.scene = "Map02", .input = "", .frames = 0, .easy = true, .name = "statue"});
        std::filesystem::remove_all(saves);
        app::SessionSettings s;
        s.dataDir = PLATFORMER_DATA_DIR;
        s.saveDir = saves;
        s.scene = "Map02";
        s.easy = true;
        std::vector<app::TraceLine> trace;
        app::PlaySession play(s, [&trace](const app::TraceLine& l) { trace.push_back(l); });
        std::string error;
        ASSERT_TRUE(play.start(error)) << error;
        for (int i = 0; i < 10; ++i)
            play.frame();
        engine::Ref<game::PlayerOneScript> body = play.world().findFirst<game::PlayerOneScript>();
        ASSERT_TRUE(body);
        G::hasEphemeral = true;
        G::epStatueCount = 1;
        body->DropEpStatue();
        play.frame();
        engine::Ref<game::EphemeralCheckPoint> statue = play.world().findFirst<game::EphemeralCheckPoint>();
        ASSERT_TRUE(statue);
        for (int i = 0; i < 4000 && (statue ? statue->timeAlive > c.leftWhenDying : c.leftWhenDying >= 0); ++i)
            play.frame();
        EXPECT_EQ(static_cast<bool>(statue), c.leftWhenDying >= 0);
        const size_t before = trace.size();
        // The spike comes down onto the hero.
        engine::Object* spike = play.world().findByName("CeilingSpike");
        ASSERT_NE(spike, nullptr);
        spike->setPosition(body->object().position() + engine::Vec3{0, 0.6f, 0});
        for (int i = 0; i < 400; ++i)
            play.frame();
        bool back = false, lifeLost = false;
        for (size_t i = before; i < trace.size(); ++i) {
            if (trace[i].kind == "hero" && trace[i].text.rfind("respawns at ", 0) == 0)
                back = back || trace[i].text.find("at the statue") != std::string::npos;
            if (trace[i].kind == "hero" && trace[i].text.rfind("lives ", 0) == 0) lifeLost = true;
        }
        EXPECT_EQ(back, c.backAtTheStatue);
        EXPECT_EQ(lifeLost, !c.backAtTheStatue);
        std::filesystem::remove_all(saves);
    }
    G::resetToDefaults();
}

} // namespace

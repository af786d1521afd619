// Map01's pause menu and hint pop-up, as `make demo` plays its segment: the hint board over the start
// pops its hint up and stops game time until the pop-up input closes it; the pause menu switches god mode
// on by a click, the spike then hurts the hero without taking health, god mode goes off again, and the
// menu's "Restart level" reloads the map from its start.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kPause{.scene = "Map01", .input = "map01_pause.input", .frames = 950, .name = "map01-pause"};

// What the world looked like after each frame.
struct FrameState {
    double timeScale = 1;
    bool timePaused = false;
    bool popUpOpened = false;
    bool inMenus = false;
    bool godMode = false;
    int health = 0;
};

class Map01Pause : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        frames_ = new std::vector<FrameState>();
        run_ = new gamekit::SegmentRun(gamekit::playSegment(kPause, [](app::PlaySession& play, const auto&) {
            frames_->push_back({play.app().clock().timeScale(), G::TimePaused, G::popUpOpened, G::inMenus, G::godMode,
                                G::inst ? G::inst->playerHealth : 0});
        }));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete frames_;
        run_ = nullptr;
        frames_ = nullptr;
        G::resetToDefaults();
        gamekit::removeSegmentSaves(kPause);
    }
    // The state after frame `frame` (frames count from 1).
    static const FrameState& at(uint64_t frame) { return frames_->at(frame - 1); }
    static uint64_t frameOf(const std::string& text, uint64_t from = 0) {
        std::optional<uint64_t> f = run_->frameStarting(text, from);
        EXPECT_TRUE(f.has_value()) << "no line starting with: " << text;
        return f.value_or(0);
    }
    static gamekit::SegmentRun* run_;
    static std::vector<FrameState>* frames_;
};

gamekit::SegmentRun* Map01Pause::run_ = nullptr;
std::vector<FrameState>* Map01Pause::frames_ = nullptr;

TEST_F(Map01Pause, TheHintPopsUpWithItsTextAndStopsTimeUntilThePopUpInputClosesIt) {
    ASSERT_TRUE(run_->started);
    uint64_t opened = frameOf("hint pop-up opens: \"Behind you is only the wall");
    uint64_t closed = frameOf("hint pop-up closed", opened);
    EXPECT_GT(opened, 30u);
    EXPECT_LT(opened, 80u) << "a jump from the start reaches the board";
    // The pop-up input goes in at frame 120; the box's closing state takes a moment of real time.
    EXPECT_GE(closed, 120u);
    EXPECT_LT(closed, 150u);
    for (uint64_t f = opened + 1; f < closed; ++f) {
        ASSERT_EQ(at(f).timeScale, 0) << "frame " << f;
        ASSERT_TRUE(at(f).popUpOpened) << "frame " << f;
    }
    EXPECT_EQ(at(closed).timeScale, 1);
    EXPECT_FALSE(at(closed).popUpOpened);
    EXPECT_EQ(run_->count("hint pop-up opens"), 1) << "the board reveals on entry once";
}

TEST_F(Map01Pause, GodModeOnByAClickKeepsTheHeroWholeOnTheSpikeAndGoesOffAgain) {
    uint64_t paused = frameOf("pause menu opens");
    EXPECT_EQ(paused, 160u);
    EXPECT_EQ(at(paused).timeScale, 0);
    EXPECT_TRUE(at(paused).inMenus);
    uint64_t on = frameOf("god mode on", paused);
    uint64_t resumed = frameOf("pause menu closes", on);
    EXPECT_EQ(resumed, 230u);
    EXPECT_EQ(at(resumed).timeScale, 1);
    EXPECT_FALSE(at(resumed).inMenus);

    uint64_t hurt = frameOf("is hurt at (12.", resumed);
    EXPECT_TRUE(at(hurt).godMode);
    EXPECT_EQ(at(hurt).health, at(resumed).health) << "no health taken in god mode";
    EXPECT_EQ(run_->find("hero", "health"), nullptr);

    uint64_t off = frameOf("god mode off", hurt);
    EXPECT_FALSE(at(off).godMode);
}

TEST_F(Map01Pause, RestartLevelFromThePauseMenuReloadsTheMapWithTimeRunning) {
    uint64_t off = frameOf("god mode off");
    uint64_t asked = frameOf("'TxtAsk' reads \"Restart the level?\"", off);
    uint64_t reloaded = frameOf("Map01 loaded again", asked);
    EXPECT_EQ(reloaded, 804u);
    EXPECT_TRUE(run_->frameStarting("starts at (0.0, 0.7), at the map start", reloaded).has_value());
    EXPECT_EQ(at(reloaded + 5).timeScale, 1);
    EXPECT_FALSE(at(reloaded + 5).inMenus);
    for (const app::TraceLine& line : run_->problems())
        ADD_FAILURE() << "unexplained " << line.kind << " at frame " << line.frame << ": " << line.text;
}

} // namespace

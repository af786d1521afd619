// Map02's camera segment, as `make demo` runs it: the real data folder, the shipped input script, easy
// mode from Map02. The trace shows the sections switching around the hero and the cut scene that the zone
// near the start raises, with its return to the hero 2 s later and the controls back 2 s after that.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kFrames = 700; // the Makefile's --frames for this segment

struct CameraRecord {
    std::vector<app::TraceLine> trace;
    // The frames in which the state-driven camera showed the cut-scene state.
    std::vector<uint64_t> cutSceneFrames;
};

std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("platformer-e2e-camera-" + std::to_string(::getpid()));
}

std::unique_ptr<CameraRecord> play() {
    auto run = std::make_unique<CameraRecord>();
    G::resetToDefaults();
    std::filesystem::remove_all(saveFolder());
    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = saveFolder();
    s.scene = "Map02";
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "map02_camera.input";
    s.easy = true;
    CameraRecord& r = *run;
    app::PlaySession play(s, [&r](const app::TraceLine& line) { r.trace.push_back(line); });
    std::string error;
    if (!play.start(error)) {
        ADD_FAILURE() << error;
        return run;
    }
    for (int i = 0; i < kFrames; ++i) {
        play.frame();
        if (auto* states = play.world().findFirst<engine::StateCamera>().get())
            if (states->currentState() == "ShowCutSceneCam2") r.cutSceneFrames.push_back(play.frameCount());
    }
    return run;
}

class CamerasAndSections : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = play().release(); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        G::resetToDefaults();
        std::filesystem::remove_all(saveFolder());
    }
    static std::optional<uint64_t> frameOf(const std::string& text, uint64_t from = 0) {
        for (const app::TraceLine& l : run_->trace)
            if (l.frame >= from && l.text == text) return l.frame;
        return std::nullopt;
    }
    static CameraRecord* run_;
};

CameraRecord* CamerasAndSections::run_ = nullptr;

TEST_F(CamerasAndSections, TheMapStartsOnItsFirstSectionAndTheHeroWalksIntoTheSecond) {
    auto first = frameOf("Section SectionStart is now active.");
    ASSERT_TRUE(first.has_value());
    auto second = frameOf("Activating sections: 1, 0, 2", *first);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(frameOf("Section SectionExit is now active.", *second).has_value());
}

TEST_F(CamerasAndSections, TheZoneNearTheStartShowsTheCutSceneOnceAndGivesTheHeroBack) {
    auto starts = frameOf("Cut scene 'ShowCutSceneCam2' starts");
    ASSERT_TRUE(starts.has_value());
    auto back = frameOf("Cut scene 'ShowCutSceneCam2' returns to the hero", *starts);
    ASSERT_TRUE(back.has_value());
    auto controls = frameOf("Cut scene 'ShowCutSceneCam2' over: the controls are back", *back);
    ASSERT_TRUE(controls.has_value());
    // 2 s of game time at 60 frames a second for each step.
    EXPECT_NEAR(static_cast<double>(*back - *starts), 120, 2);
    EXPECT_NEAR(static_cast<double>(*controls - *back), 120, 2);
    // The camera showed the cut-scene state in between, and only then.
    ASSERT_FALSE(run_->cutSceneFrames.empty());
    EXPECT_GE(run_->cutSceneFrames.front(), *starts);
    EXPECT_LE(run_->cutSceneFrames.back(), *back + 1);
    int shown = 0;
    for (const app::TraceLine& l : run_->trace)
        if (l.text == "Cut scene 'ShowCutSceneCam2' starts") ++shown;
    EXPECT_EQ(shown, 1) << "the zone shows its cut scene once";
}

TEST_F(CamerasAndSections, LogsNoErrorsButTheKnownPauseButtonOne) {
    for (const app::TraceLine& l : run_->trace)
        if (l.kind == "error") {
            EXPECT_NE(l.text.find("ChangeIconNight"), std::string::npos) << l.text;
        }
}

} // namespace

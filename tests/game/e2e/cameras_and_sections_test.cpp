// Map02's camera segment, as `make demo` runs it: the real data folder, the shipped input script, easy
// mode from Map02. The trace shows the sections switching around the hero and the cut scene that the zone
// near the start raises, with its return to the hero 2 s later and the controls back 2 s after that.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/state_camera.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_camera.input", .frames = 700, .name = "camera"};

struct CameraRecord {
    gamekit::SegmentRun run;
    // The frames in which the state-driven camera showed the cut-scene state.
    std::vector<uint64_t> cutSceneFrames;
};

class CamerasAndSections : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        record_ = new CameraRecord();
        record_->run = gamekit::playSegment(kSegment, [](app::PlaySession& play, const gamekit::SegmentRun&) {
            if (auto* states = play.world().findFirst<engine::StateCamera>().get())
                if (states->currentState() == "ShowCutSceneCam2") record_->cutSceneFrames.push_back(play.frameCount());
        });
    }
    static void TearDownTestSuite() {
        delete record_;
        record_ = nullptr;
        game::GlobalVarsInGame::resetToDefaults();
        gamekit::removeSegmentSaves(kSegment);
    }
    static std::optional<uint64_t> frameOf(const std::string& text, uint64_t from = 0) {
        return record_->run.frameOf(text, from);
    }
    static CameraRecord* record_;
};

CameraRecord* CamerasAndSections::record_ = nullptr;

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
    ASSERT_FALSE(record_->cutSceneFrames.empty());
    EXPECT_GE(record_->cutSceneFrames.front(), *starts);
    EXPECT_LE(record_->cutSceneFrames.back(), *back + 1);
    int shown = 0;
    for (const app::TraceLine& l : record_->run.trace)
        if (l.text == "Cut scene 'ShowCutSceneCam2' starts") ++shown;
    EXPECT_EQ(shown, 1) << "the zone shows its cut scene once";
}

TEST_F(CamerasAndSections, LogsNoErrorsButTheKnownPauseButtonOne) {
    for (const app::TraceLine& l : record_->run.trace)
        if (l.kind == "error") {
            EXPECT_NE(l.text.find("ChangeIconNight"), std::string::npos) << l.text;
        }
}

} // namespace

// Map01 played by touch, as `make demo` plays its touch segment: the first finger shows the on-screen
// controls, the hero walks on the right arrow and jumps the first gap with the jump button, a key hides the
// controls and the next finger shows them again. Then the layout editor on the shipped canvases: a drag,
// a save, and a new run on the same save folder that lays the controls out from the stored layout.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_placement.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using engine::Vec2;

const gamekit::Segment kTouch{.scene = "Map01", .input = "map01_touch.input", .frames = 500, .name = "map01-touch"};

class Map01Touch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = new gamekit::SegmentRun(gamekit::playSegment(kTouch, [](app::PlaySession& play, const auto&) {
            if (play.frameCount() == 250)
                if (auto hero = play.world().findFirst<game::PlayerOneScript>())
                    heroXAt250_ = hero->object().position().x;
        }));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        game::GlobalVarsInGame::resetToDefaults();
        gamekit::removeSegmentSaves(kTouch);
    }
    static gamekit::SegmentRun* run_;
    static float heroXAt250_;
};

gamekit::SegmentRun* Map01Touch::run_ = nullptr;
float Map01Touch::heroXAt250_ = 0;

TEST_F(Map01Touch, TheFirstFingerShowsTheArrowsAndTheHeroWalksAndJumpsByTouch) {
    ASSERT_TRUE(run_->started);
    EXPECT_EQ(run_->frameOf("Touch controls shown: arrows"), std::optional<uint64_t>(30));
    // Past the first gap (x 8 to 10) by the time the keyboard run of the map reaches the spike.
    EXPECT_GT(heroXAt250_, 10.5f);
    EXPECT_TRUE(run_->frameStarting("is hurt at (12.").has_value()) << "walked on into the spike";
}

TEST_F(Map01Touch, AKeyHidesTheControlsAndTheNextFingerShowsThemAgain) {
    EXPECT_EQ(run_->frameOf("Touch controls hidden"), std::optional<uint64_t>(360));
    EXPECT_EQ(run_->frameOf("Touch controls shown: arrows", 361), std::optional<uint64_t>(420));
    EXPECT_TRUE(run_->problems().empty()) << run_->problems().front().text;
}

// The editor is opened as the pause menu's control settings open it; the drag and the save button are
// touches on the screen.
TEST(Map01TouchLayout, ASavedLayoutIsAppliedInTheNextRun) {
    const gamekit::Segment edit{.scene = "Map01", .frames = 40, .name = "map01-layout"};
    const Vec2 jumpAt{1720, 200}, movedTo{1400, 650}, saveButton{800, 990};
    gamekit::playSegment(edit, [&](app::PlaySession& play, const auto&) {
        engine::Input& input = play.app().module<engine::Input>();
        switch (play.frameCount()) {
        case 10:
            input.fingerDown(1, {100, 1000}); // touch becomes the device in use
            input.fingerUp(1);
            if (auto editor = play.world().findFirst<game::SettingTouchControls>()) editor->Show(true);
            break;
        case 12:
            input.fingerDown(2, jumpAt);
            break;
        case 13:
            input.fingerMove(2, {1500, 400});
            break;
        case 14:
            input.fingerMove(2, movedTo);
            input.fingerUp(2, movedTo);
            break;
        case 16:
            input.fingerDown(3, saveButton);
            input.fingerUp(3, saveButton);
            break;
        default:
            break;
        }
    });
    gamekit::Segment again = edit;
    again.freshSaves = false;
    std::optional<Vec2> jumpPlace, runPlace, runDefault;
    std::string marker;
    gamekit::playSegment(again, [&](app::PlaySession& play, const auto&) {
        engine::Input& input = play.app().module<engine::Input>();
        if (play.frameCount() == 10) {
            input.fingerDown(1, {100, 1000});
            input.fingerUp(1);
        }
        if (play.frameCount() == 12) {
            engine::Object* canvas = play.world().findByName("CanvasControls");
            ASSERT_NE(canvas, nullptr);
            ASSERT_TRUE(canvas->get<engine::Canvas>()->enabled());
            jumpPlace = canvas->findChild("Jump")->get<engine::RectPlacement>()->screenPosition();
            runPlace = canvas->findChild("Run")->get<engine::RectPlacement>()->screenPosition();
            runDefault = canvas->findChild("RunDefault")->get<engine::RectPlacement>()->screenPosition();
            marker = play.app().prefs().readString("SavedControls", "No");
        }
    });
    gamekit::removeSegmentSaves(edit);
    EXPECT_EQ(marker, "Yes");
    ASSERT_TRUE(jumpPlace && runPlace && runDefault);
    EXPECT_EQ(*jumpPlace, movedTo);
    EXPECT_EQ(*runPlace, *runDefault);
}

} // namespace

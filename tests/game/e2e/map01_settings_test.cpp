// Map01's settings panels, as `make demo` plays them: the first run changes the volumes, the quality level
// and HDR from the pause menu; the second run on the same save folder finds the volumes and the level kept.
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/slider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Starts from a clean save folder, since freshSaves is left at its default. What it stores there
// is the input of the kept run.
const gamekit::Segment kChange{
    .scene = "Map01", .input = "map01_settings.input", .frames = 360, .name = "map01-settings"};
// Shares its name with the change run, and with it the save folder; freshSaves = false keeps that
// folder's contents. A different name or a fresh folder would leave nothing to restore.
const gamekit::Segment kKept{.scene = "Map01",
                             .input = "map01_settings_kept.input",
                             .frames = 240,
                             .name = "map01-settings",
                             .freshSaves = false};

// What the program showed at the end of a run.
struct End {
    // The starting values are ones a working run cannot leave behind: levels, sliders and stored
    // volumes are never -1, and a volume of at most 1 never gives more than 0 dB, so a 1 in the
    // decibel fields means the mixer had no such parameter.
    int level = -1;
    bool hdr = false;
    float musicDb = 1, fxDb = 1;
    float musicSlider = -1, fxSlider = -1;
    int lastQuality = -1;
    float musicStored = -1, fxStored = -1;
};

// Plays the segment into `run` and returns the state after its last frame. The callback overwrites
// `end` at each frame, because the world, mixer and preferences can only be read while the session
// is alive.
End playAndLook(const gamekit::Segment& segment, gamekit::SegmentRun& run) {
    End end;
    run = gamekit::playSegment(segment, [&end](app::PlaySession& play, const auto&) {
        engine::Application& app = play.app();
        auto& quality = app.module<engine::Quality>();
        end.level = quality.level();
        // HDR is read from the pipeline of the level now in use, so the level has to be right for
        // this flag to mean anything.
        end.hdr = quality.pipeline(quality.level())->hdr;
        engine::Mixer& mixer = app.module<engine::Audio>().mixer();
        end.musicDb = mixer.parameter("Music").value_or(1);
        end.fxDb = mixer.parameter("Fx").value_or(1);
        for (engine::Slider* s : play.world().findAll<engine::Slider>(true)) {
            if (s->object().name() == "SliderMusic") end.musicSlider = s->value();
            if (s->object().name() == "SliderFx") end.fxSlider = s->value();
        }
        // The fallback of -1 tells a key that was never written from a stored value, 0 included.
        end.lastQuality = app.prefs().readInt("LastQuality", -1);
        end.musicStored = app.prefs().readFloat("MusicVolume", -1);
        end.fxStored = app.prefs().readFloat("FxVolume", -1);
    });
    // Game-wide state is static and outlives the session; without the reset the first run's values
    // would leak into the second.
    G::resetToDefaults();
    return end;
}

class Map01Settings : public ::testing::Test {
protected:
    // Both runs are played once for the suite and the tests only read the results. The order
    // matters: the kept run needs what the change run stored, and the shared folder may go only
    // after both.
    static void SetUpTestSuite() {
        changed_ = playAndLook(kChange, changeRun_);
        kept_ = playAndLook(kKept, keptRun_);
        gamekit::removeSegmentSaves(kKept);
    }
    // A missing line fails the test but still returns 0, so a later "less than" check on that
    // frame can pass; the failure reported here is the one to read.
    static uint64_t frameOf(const gamekit::SegmentRun& run, const std::string& prefix) {
        std::optional<uint64_t> f = run.frameStarting(prefix);
        EXPECT_TRUE(f.has_value()) << "no line starting with: " << prefix;
        return f.value_or(0);
    }
    static inline End changed_, kept_;
    static inline gamekit::SegmentRun changeRun_, keptRun_;
};

TEST_F(Map01Settings, TheSlidersSetTheVolumesAndTheTraceGivesTheirDecibels) {
    ASSERT_TRUE(changeRun_.started);
    const uint64_t music = frameOf(changeRun_, "music volume set to 0.75 (-2.5 dB)");
    const uint64_t fx = frameOf(changeRun_, "effects volume set to 0.25 (-12.0 dB)");
    EXPECT_LT(music, fx);
    // The decibels are 20 * log10(volume): 0.75 gives -2.4988 and 0.25 gives -12.0412. The trace
    // rounds to one decimal, so the mixer is checked more closely here.
    EXPECT_NEAR(changed_.musicDb, -2.4988f, 1e-3);
    EXPECT_NEAR(changed_.fxDb, -12.0412f, 1e-3);
    EXPECT_FLOAT_EQ(changed_.musicStored, 0.75f);
    EXPECT_FLOAT_EQ(changed_.fxStored, 0.25f);
}

TEST_F(Map01Settings, TheControlsPageChoosesHighQualityAndHdr) {
    const uint64_t high = frameOf(changeRun_, "quality set to 2 (High)");
    const uint64_t hdr = frameOf(changeRun_, "HDR set to: True");
    EXPECT_LT(high, hdr);
    EXPECT_GT(frameOf(changeRun_, "Pipeline and Renderer refreshed"), hdr) << "closing the page refreshes it";
    EXPECT_EQ(changed_.level, 2);
    EXPECT_TRUE(changed_.hdr);
    EXPECT_EQ(changed_.lastQuality, 2);
    // Covers the whole change run, the volume part included.
    for (const app::TraceLine& line : changeRun_.problems())
        ADD_FAILURE() << "unexplained " << line.kind << " at frame " << line.frame << ": " << line.text;
}

TEST_F(Map01Settings, ARestartOnTheSameSaveFolderFindsTheVolumesAndTheLevelKept) {
    ASSERT_TRUE(keptRun_.started);
    EXPECT_LT(frameOf(keptRun_, "quality 2 restored from LastQuality"), 20u) << "at the scene start";
    EXPECT_EQ(kept_.level, 2);
    // The level is the same 2 that had HDR on at the end of the change run, so false here shows
    // that the switch was not carried over.
    EXPECT_FALSE(kept_.hdr) << "HDR lasts only as long as the process";
    EXPECT_NEAR(kept_.musicDb, -2.4988f, 1e-3) << "the mixer starts from the stored volumes";
    EXPECT_NEAR(kept_.fxDb, -12.0412f, 1e-3);
    EXPECT_FLOAT_EQ(kept_.musicSlider, 0.75f) << "the sound page shows them";
    EXPECT_FLOAT_EQ(kept_.fxSlider, 0.25f);
    EXPECT_EQ(keptRun_.count("quality set to 0"), 0) << "the controls page shows the kept level";
    for (const app::TraceLine& line : keptRun_.problems())
        ADD_FAILURE() << "unexplained " << line.kind << " at frame " << line.frame << ": " << line.text;
}

} // namespace

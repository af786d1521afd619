/*
 * Plays clips on sources in a real Application and steps time by hand, so positions, voices and
 * the record of started sounds can be compared with exact values. Sources advance in unscaled time
 * multiplied by their pitch. Each start is noted in the audio module's record, which outlives the
 * playing state and is what most start counts rely on. Pausing, stopping, disabling and the global
 * pause differ in whether the position is kept and what isPlaying reports.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/engine.hpp"

using engine::Application;
using engine::Audio;
using engine::LogCapture;
using engine::LogLevel;
using engine::SoundKind;
using engine::SoundSource;

namespace {

// Holds a fresh application with a small clip table; the lengths in seconds are chosen so that
// ends and wraps fall on easy numbers.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        table->add("theme", 10);
        table->add("jump", 1);
        table->add("menuPress", 0.2);
        table->add("coin", 0.3);
        audio.setClipTable(table);
    }

    // Creates a source ready to play but not started. The clip is looked up by name, so the table
    // must be installed first, which SetUp does.
    SoundSource& source(const std::string& name, const std::string& clip, bool loop = false) {
        auto& s = world.createObject(name).add<SoundSource>();
        s.clip = audio.clip(clip);
        s.loop = loop;
        return s;
    }

    // Declared first, because the two references below are initialised from it.
    Application app;
    engine::World& world = app.world();
    Audio& audio = app.module<Audio>();
    std::shared_ptr<engine::ClipTable> table = std::make_shared<engine::ClipTable>();
};

TEST_F(Sound, ANonLoopingClipAtPitchTwoEndsAfterHalfItsLengthInUnscaledTimeAtTimeScaleZero) {
    auto& s = source("s", "jump");
    s.pitch = 2;
    app.clock().setTimeScale(0);
    s.play();
    app.frames(29);
    EXPECT_TRUE(s.isPlaying());
    // Position counts seconds within the clip: 29 frames of 1/60 s at pitch 2 give about 0.967.
    // The thirtieth reaches the 1 s length, which ends the sound and puts the position back to 0.
    EXPECT_NEAR(s.position(), 29.0 / 60 * 2, 1e-9);
    app.frame(); // 0.5 unscaled seconds
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.position(), 0);
}

TEST_F(Sound, ALoopingClipWraps) {
    auto& s = source("s", "coin", true);
    s.play();
    app.frame(0.25);
    app.frame(0.25);
    EXPECT_TRUE(s.isPlaying());
    // Half a second into a 0.3 s loop leaves 0.2.
    EXPECT_NEAR(s.position(), 0.2, 1e-9);
}

TEST_F(Sound, TheGlobalPauseSparesOnlyTheSourcesThatIgnoreIt) {
    auto& music = source("music", "theme", true);
    music.ignoresGlobalPause = true;
    auto& fx = source("fx", "theme");
    music.play();
    fx.play();
    app.frame(0.5);
    audio.setGlobalPause(true);
    app.frame(0.5);
    app.frame(0.5);
    EXPECT_NEAR(music.position(), 1.5, 1e-9);
    EXPECT_NEAR(fx.position(), 0.5, 1e-9); // holds
    // Held by the global pause, a source still reports that it is playing, but its effective
    // volume is 0. A source's own pause makes isPlaying false instead.
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_TRUE(fx.heldByPause());
    EXPECT_EQ(fx.effectiveVolume(), 0);
    EXPECT_GT(music.effectiveVolume(), 0);

    // Started meanwhile: the flagged kind plays, an ordinary one reports playing and holds at 0.
    auto& press = source("press", "menuPress");
    press.ignoresGlobalPause = true;
    auto& late = source("late", "coin");
    press.play();
    late.play();
    app.frame(0.1);
    EXPECT_NEAR(press.position(), 0.1, 1e-9);
    EXPECT_TRUE(late.isPlaying());
    EXPECT_EQ(late.position(), 0);

    // Lifting the pause needs no new play call: held sources move on from their kept positions,
    // including one first played during the pause.
    audio.setGlobalPause(false);
    app.frame(0.25);
    EXPECT_NEAR(fx.position(), 0.75, 1e-9); // resumes where it was
    EXPECT_NEAR(late.position(), 0.25, 1e-9);
}

TEST_F(Sound, PlayIsRefusedWithAWarningWhereNothingCanSound) {
    struct Case {
        const char* what;
        std::function<void(SoundSource&)> prepare;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"disabled source", [](SoundSource& s) { s.setEnabled(false); }, "the source is disabled"},
        {"inactive object", [](SoundSource& s) { s.object().setOwnActive(false); }, "the object is inactive"},
        {"no clip", [](SoundSource& s) { s.clip.reset(); }, "there is no clip"},
    };
    for (const Case& c : cases) {
        auto& s = source(c.what, "jump");
        c.prepare(s);
        // The record of started sounds is shared by all sources, so it is emptied to make the
        // check below speak for this case only.
        audio.clearStarted();
        LogCapture log;
        s.play();
        s.playAfter(1);
        s.playOverlay(s.clip);
        EXPECT_EQ(log.count(LogLevel::Warning), 3) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning)) << c.what;
        // Longer than the 1 s delay requested above, so a deferred start that had been queued in
        // spite of the warning would show up here.
        app.frame(2);
        EXPECT_FALSE(s.isPlaying()) << c.what;
        EXPECT_TRUE(audio.started().empty()) << c.what;
    }
}

TEST_F(Sound, DisablingOrDeactivatingStopsTheSourceAndItsOverlays) {
    struct Case {
        const char* what;
        std::function<void(SoundSource&)> silence;
        std::function<void(SoundSource&)> undo;
    };
    const std::vector<Case> cases = {
        {"disabled", [](SoundSource& s) { s.setEnabled(false); }, [](SoundSource& s) { s.setEnabled(true); }},
        {"deactivated", [](SoundSource& s) { s.object().setOwnActive(false); },
         [](SoundSource& s) { s.object().setOwnActive(true); }},
        {"stopped", [](SoundSource& s) { s.stop(); }, [](SoundSource&) {}},
    };
    for (const Case& c : cases) {
        auto& s = source(c.what, "theme", true);
        s.play();
        s.playOverlay(audio.clip("coin"));
        app.frame(0.1);
        // Confirms that the 0.3 s overlay is still sounding after 0.1 s; otherwise its absence
        // later would prove nothing.
        ASSERT_EQ(audio.overlayCount(s), 1);
        c.silence(s);
        EXPECT_FALSE(s.isPlaying()) << c.what;
        EXPECT_EQ(audio.overlayCount(s), 0) << c.what;
        // Enabling or activating again must not restart a looping source that was cut off. For the
        // stopped case there is nothing to undo.
        c.undo(s);
        app.frame(0.1);
        EXPECT_FALSE(s.isPlaying()) << c.what; // does not come back by itself
    }
}

TEST_F(Sound, PlayRestartsFromTheBeginning) {
    auto& s = source("s", "theme");
    s.play();
    app.frame(0.5);
    s.play();
    EXPECT_EQ(s.position(), 0);
    // Playing again counts as a second start and does not continue the first one.
    EXPECT_EQ(audio.startedCount("theme"), 2);
}

TEST_F(Sound, PlayAfterStartsOnceTheDelayPassesInUnscaledTime) {
    auto& s = source("s", "jump");
    app.clock().setTimeScale(0);
    // Moves the clock off zero, so that the recorded start time, 0.1 + 0.5 = 0.6, is seen to be
    // absolute and not relative to the request.
    app.frame(0.1);
    s.playAfter(0.5);
    EXPECT_FALSE(s.isPlaying());
    // While waiting, the source is pending but not playing, and nothing is recorded until the
    // delay has passed.
    EXPECT_TRUE(s.startPending());
    app.frame(0.25);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio.startedCount("jump"), 0);
    app.frame(0.25);
    EXPECT_TRUE(s.isPlaying());
    ASSERT_NE(audio.lastStarted("jump"), nullptr);
    EXPECT_NEAR(audio.lastStarted("jump")->time, 0.6, 1e-9);
}

TEST_F(Sound, PauseHoldsThePositionAndResumeGoesOn) {
    auto& s = source("s", "theme");
    s.play();
    app.frame(0.5);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    app.frame(0.5);
    // The half second spent paused adds nothing, so resuming for another 0.5 s ends at 1.0.
    EXPECT_NEAR(s.position(), 0.5, 1e-9);
    s.resume();
    app.frame(0.5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.position(), 1.0, 1e-9);
}

TEST_F(Sound, OverlaysAreRecordedVoicesThatLeaveIsPlayingAlone) {
    auto& s = source("hero", "jump");
    s.pitch = 2;
    s.volume = 0.5f;
    s.group = "Fx";
    s.playOverlay(audio.clip("coin"), 0.5f);
    EXPECT_FALSE(s.isPlaying());
    ASSERT_EQ(audio.voices().size(), 1u);
    const engine::StartedSound* started = audio.lastStarted();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->clip, "coin");
    EXPECT_EQ(started->source, "hero");
    EXPECT_EQ(started->kind, SoundKind::Overlay);
    // The overlay's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(started->volume, 0.25f);
    app.frame(0.1);
    EXPECT_EQ(audio.overlayCount(s), 1);
    // Pitch applies to overlays too, so the 0.3 s clip is over after 0.15 s, the sum of both
    // frames.
    app.frame(0.05); // 0.3 s clip at pitch 2
    EXPECT_EQ(audio.overlayCount(s), 0);
}

TEST_F(Sound, SoundsAtAPointAreRecordedWithTheirPlace) {
    // Needs no source or object; the voice lives in the audio module and removes itself once the
    // 0.3 s clip has run out.
    SoundSource::playAt(audio.clip("coin"), {3, 4, 0}, 0.7f);
    const engine::StartedSound* started = audio.lastStarted("coin");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->kind, SoundKind::AtPoint);
    EXPECT_EQ(started->position.x, 3);
    EXPECT_FLOAT_EQ(started->effective, 0.7f);
    app.frame(0.2);
    EXPECT_EQ(audio.voices().size(), 1u);
    app.frame(0.2);
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(Sound, EffectiveVolumeFollowsTheGroupGainInDecibels) {
    auto& s = source("s", "theme");
    s.volume = 0.8f;
    s.group = "Music";
    EXPECT_EQ(s.effectiveVolume(), 0); // not playing
    s.play();
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.8f);
    audio.mixer().setParameter("Music", -20);
    // -20 dB is a factor of 0.1, so 0.8 becomes 0.08 at once, without a frame or a restart.
    EXPECT_NEAR(s.effectiveVolume(), 0.08f, 1e-6);
    audio.mixer().setParameter("Fx", -80);
    EXPECT_NEAR(s.effectiveVolume(), 0.08f, 1e-6); // another group
    const engine::StartedSound* started = audio.lastStarted("theme");
    ASSERT_NE(started, nullptr);
    // The record keeps the effective volume from the moment of starting; later mixer changes do
    // not alter it.
    EXPECT_FLOAT_EQ(started->effective, 0.8f);
}

TEST_F(Sound, AutoPlayStartsWhenTheSourceBecomesLive) {
    auto& host = world.createObject("host");
    // Inactive while the fields are filled in, since autoPlay acts when the source goes live and
    // would need the clip by then.
    host.setOwnActive(false);
    auto& s = host.add<SoundSource>();
    s.clip = audio.clip("theme");
    s.autoPlay = true;
    EXPECT_FALSE(s.isPlaying());
    host.setOwnActive(true);
    // The sound starts within the activation itself, before any frame.
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(audio.startedCount("theme"), 1);
}

TEST_F(Sound, AnInstantiatedCopyTakesTheDataButNotThePlayingState) {
    auto& s = source("s", "theme", true);
    s.volume = 0.4f;
    s.ignoresGlobalPause = true;
    s.play();
    engine::Object& copy = world.instantiate(s.object());
    auto* c = copy.get<SoundSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clip, s.clip);
    EXPECT_FLOAT_EQ(c->volume, 0.4f);
    EXPECT_TRUE(c->ignoresGlobalPause);
    EXPECT_TRUE(c->loop);
    EXPECT_FALSE(c->isPlaying());
    // A frame passes to show that the copy does not start late either; autoPlay was not set on the
    // original.
    app.frame(0.5);
    EXPECT_EQ(c->position(), 0);
}

TEST_F(Sound, AMissingClipNameWarnsAndGivesNone) {
    LogCapture log;
    EXPECT_EQ(audio.clip("nope"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no clip 'nope'"));
}

TEST_F(Sound, DescribesItsPlainFieldsAndCallableMembers) {
    const engine::TypeInfo* info = engine::TypeRegistry::instance().find("SoundSource");
    ASSERT_NE(info, nullptr);
    for (const char* f : {"volume", "pitch", "loop", "group", "ignoresGlobalPause", "autoPlay"})
        EXPECT_NE(info->field(f), nullptr) << f;
    auto& s = source("s", "jump");
    // Calls from data use the registered name "Play", which reaches the C++ method play.
    world.callByName(s.object(), "Play");
    EXPECT_TRUE(s.isPlaying());
}

} // namespace

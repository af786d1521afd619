// The sound manager: named sounds through the engine's sources, music start, change, commands and fades,
// mixer levels from the stored volumes, the global pause sparing the music and the menu sounds, the one
// manager kept across scenes, and the small sound components around it.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collision.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/doors_traps/hatch.hpp"
#include "game/presentation/audio/boar_scream.hpp"
#include "game/presentation/audio/hatch_sound.hpp"
#include "game/presentation/audio/on_click_pressed_sound.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/presentation/audio/sound_manager_singleton.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/scene_manager_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The clip's name matters beyond display: the tests look up started sounds by it, through
// lastStarted and startedCount.
std::shared_ptr<engine::Clip> clip(const std::string& name, double length = 2) {
    auto c = std::make_shared<engine::Clip>();
    c->name = name;
    c->length = length;
    return c;
}

// The clip takes the record's name, so a test can ask for the record and for its starts with one
// string. Pitch keeps its default and the source stays unset, because the manager supplies it when
// it wakes.
game::Sound record(const std::string& name, float volume = 1, bool loop = false, double length = 2) {
    game::Sound s;
    s.name = name;
    s.clip = clip(name, length);
    s.volume = volume;
    s.loop = loop;
    return s;
}

// Compares whole lines, so an expected text has to match to the last space. It ignores the log
// level; tests that care about the level count it separately.
bool loggedLine(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

// Returns non-owning pointers in the order getAll gives them. The tests rely on that order when
// they take back() as the newest source, and the pointers are good just until those sources are
// destroyed.
std::vector<engine::SoundSource*> sourcesInGroup(const engine::Object& o, const std::string& group) {
    std::vector<engine::SoundSource*> out;
    for (engine::SoundSource* s : o.getAll<engine::SoundSource>())
        if (s->group == group) out.push_back(s);
    return out;
}

// One application with a fresh data folder, so stored volumes are only those a test writes.
class SoundManagerTest : public ::testing::Test {
protected:
    // The folder has to be known before the application is built from it. This works because
    // dataDir is declared above app, and members are initialised in the order of declaration, not
    // of this list.
    SoundManagerTest() : dataDir(freshFolder()), app(settings(dataDir)) {
        gamekit::registerGameTypes();
        gamekit::resetGlobals();
    }
    // The globals are static and outlive the fixture, so they are reset here as well as in the
    // constructor. The error_code overload keeps a failed delete from throwing out of a
    // destructor.
    ~SoundManagerTest() override {
        gamekit::resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static std::filesystem::path freshFolder() { return gamekit::freshTestFolder("game_sound_"); }
    static engine::AppSettings settings(const std::filesystem::path& dir) {
        engine::AppSettings s = gamekit::testSettings();
        s.dataFolder = dir;
        return s;
    }

    // The manager wakes with its list already filled, as when a scene file builds it.
    game::SoundManager& makeManager(std::vector<game::Sound> list, const std::string& name = "SoundManager") {
        // A staged object does not wake until it is committed. Adding the component to a live
        // object would wake it with an empty list, and no record would get a source.
        engine::Object& o = world().createStaged(name);
        auto& m = o.add<game::SoundManager>();
        m.sounds = std::move(list);
        // The commit has to follow the assignment above. When it returns the manager has woken, so
        // tests read m.sounds[i].source without running a frame first.
        world().commitStaged(o);
        return m;
    }

    engine::World& world() { return app.world(); }
    engine::Audio& audio() { return app.module<engine::Audio>(); }
    engine::Mixer& mixer() { return audio().mixer(); }
    void runFor(double s) { app.runFor(s); }

    // Has to stay above app, since app's settings are made from it.
    std::filesystem::path dataDir;
    engine::Application app;
};

TEST_F(SoundManagerTest, TheListIsReadFromSceneData) {
    // The three records cover different reading paths: one with its settings written out, one with
    // just a name to show the defaults, and one with volume and pitch outside their ranges.
    auto tpl = gamekit::templateFrom(R"({ "name": "Sounds", "components": [
        { "type": "SoundManager", "fields": { "sounds": [
            { "name": "torchCracker", "clip": null, "volume": 0.5, "pitch": 2, "loop": true },
            { "name": "slash" },
            { "name": "loud", "volume": 7, "pitch": 0 } ] } },
        { "type": "soundManagerSingleton" } ] })");
    engine::Object* o = engine::instantiate(world(), tpl);
    ASSERT_NE(o, nullptr);
    auto* m = o->get<game::SoundManager>();
    ASSERT_EQ(m->sounds.size(), 3u);
    const game::Sound& torch = m->sounds[0];
    EXPECT_EQ(torch.name, "torchCracker");
    EXPECT_FLOAT_EQ(torch.volume, 0.5f);
    EXPECT_FLOAT_EQ(torch.pitch, 2);
    EXPECT_TRUE(torch.loop);
    EXPECT_TRUE(torch.source) << "sources are made when the object is created";
    // The "slash" record gives no volume, so this is the default of 1.
    EXPECT_FLOAT_EQ(m->sounds[1].volume, 1);
    EXPECT_FLOAT_EQ(m->sounds[2].volume, 1) << "held to 0..1";
    EXPECT_FLOAT_EQ(m->sounds[2].pitch, 0.1f) << "held to 0.1..3";

    // Opened after the good template was instantiated, so the errors counted below come from the
    // bad one alone.
    engine::LogCapture log;
    auto bad = gamekit::templateFrom(R"({ "name": "Bad", "components": [
        { "type": "SoundManager", "fields": { "sounds": [ { "name": "x", "source": 1 } ] } } ] })",
                                     "Test/BadSounds");
    // A record's source is not a field that scene data may set. One such entry fails the whole
    // object: the result is null and at least one error is logged.
    EXPECT_EQ(engine::instantiate(world(), bad), nullptr);
    EXPECT_GE(log.count(engine::LogLevel::Error), 1);
}

TEST_F(SoundManagerTest, EachRecordGetsItsOwnEffectsSourceWithItsSettings) {
    // Volume, pitch and loop all differ from the defaults of the first record, so a source that
    // was left at its defaults or given the neighbour's settings fails the loop below.
    game::Sound slow = record("running", 0.4f, true);
    slow.pitch = 1.5f;
    auto& m = makeManager({record("menuPress"), slow});
    for (const game::Sound& s : m.sounds) {
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_EQ(s.source->group, "Fx");
        EXPECT_EQ(s.source->clip, s.clip);
        EXPECT_FLOAT_EQ(s.source->volume, s.volume);
        EXPECT_FLOAT_EQ(s.source->pitch, s.pitch);
        EXPECT_EQ(s.source->loop, s.loop);
    }
    // Volume, pitch, loop and play position belong to the source, so two records sharing one would
    // overwrite each other's.
    EXPECT_NE(m.sounds[0].source.get(), m.sounds[1].source.get());
}

TEST_F(SoundManagerTest, PlayStartsAndStopsNamedSoundsThroughTheEngine) {
    // The order matters below: index 0 is landTouch and index 2 is the looping torchCracker.
    auto& m = makeManager({record("landTouch", 0.7f), record("slash"), record("torchCracker", 1, true)});
    struct Case {
        const char* name;
        float volume;
    };
    for (const Case& c : std::vector<Case>{{"landTouch", 0.7f}, {"slash", 1}, {"torchCracker", 1}}) {
        m.Play(c.name, false);
        const engine::StartedSound* started = audio().lastStarted(c.name);
        ASSERT_NE(started, nullptr) << c.name;
        // The start record names the object that carries the source, here the default name given
        // by makeManager.
        EXPECT_EQ(started->source, "SoundManager");
        EXPECT_FLOAT_EQ(started->volume, c.volume);
        // This bites for landTouch alone; for the other two names the right-hand side is already
        // true.
        EXPECT_TRUE(m.sounds[0].source->isPlaying() || std::string(c.name) != "landTouch");
    }
    // The second argument of Play means stop when true. The loop is still sounding from the round
    // above, so there is something to stop.
    m.Play("torchCracker", true);
    EXPECT_FALSE(m.sounds[2].source->isPlaying());
    EXPECT_EQ(audio().startedCount("torchCracker"), 1) << "a stop starts nothing";
}

TEST_F(SoundManagerTest, PlayOfAPlayingLoopRestartsItAndStopOfASilentOneDoesNothing) {
    // The clip lasts 5 seconds, so one second of play cannot wrap round and bring the position
    // back near 0.
    auto& m = makeManager({record("torchCracker", 1, true, 5), record("payCoins")});
    m.Play("torchCracker", false);
    runFor(1.0);
    ASSERT_GT(m.sounds[0].source->position(), 0.5);
    m.Play("torchCracker", false);
    // Read before another frame runs, so the restarted position is exactly 0.
    EXPECT_EQ(m.sounds[0].source->position(), 0);
    EXPECT_EQ(audio().startedCount("torchCracker"), 2);

    // Captures from here so that a line of any level written by the stop would show up.
    engine::LogCapture log;
    m.Play("payCoins", true);
    EXPECT_FALSE(m.sounds[1].source->isPlaying());
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SoundManagerTest, AMissingNameWarnsAsEachOperationSaysAndPlaysNothing) {
    auto& m = makeManager({record("slash")});
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* line;
    };
    // Starts at a value no clip length can have, so the 0 checked at the end must have come from
    // GetClipLenght.
    float length = -1;
    // The expected lines are matched literally: the Play and GetClipLenght texts have no space
    // between the name and "not", while the ChangeVolClip text has one.
    std::vector<Case> cases = {
        {"Play", [&] { m.Play("nope", false); }, "Sound: nopenot found!"},
        {"Play stop", [&] { m.Play("nope", true); }, "Sound: nopenot found!"},
        {"GetClipLenght", [&] { length = m.GetClipLenght("nope"); }, "Sound: nopenot found!"},
        {"ChangeVolClip", [&] { m.ChangeVolClip("nope", false, 1, 0.5f); }, "Sound: nope not found!"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the count of one warning from adding up across
        // cases.
        engine::LogCapture log;
        c.call();
        EXPECT_TRUE(loggedLine(log, c.line)) << c.what;
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << c.what;
    }
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(audio().started().empty());
}

TEST_F(SoundManagerTest, NamesAreExactAndTheFirstOfTwoNamesakesIsUsed) {
    // Both records are named "dup". The second gets a clip called "dupOther", so the start counts
    // show which of them played.
    game::Sound first = record("dup", 0.5f, false, 1.25);
    game::Sound second = record("dup", 0.9f, false, 3);
    second.clip = clip("dupOther", 3);
    auto& m = makeManager({first, second, record("Slash")});
    m.Play("dup", false);
    EXPECT_EQ(audio().startedCount("dup"), 1);
    EXPECT_EQ(audio().startedCount("dupOther"), 0);
    // The lengths 1.25 and 3 tell the two records apart here, as the clip names do above.
    EXPECT_FLOAT_EQ(m.GetClipLenght("dup"), 1.25f);
    m.ChangeVolClip("dup", false, 1, 0.2f);
    EXPECT_FLOAT_EQ(m.sounds[0].source->volume, 0.2f);
    EXPECT_FLOAT_EQ(m.sounds[1].source->volume, 0.9f);

    engine::LogCapture log;
    // The list holds "Slash" with a capital, so the lower-case name finds nothing.
    m.Play("slash", false);
    EXPECT_TRUE(loggedLine(log, "Sound: slashnot found!")) << "look-ups are case-sensitive";
}

TEST_F(SoundManagerTest, MixerLevelsComeFromTheStoredVolumesInDecibels) {
    // The stored volumes go in through store. The two Db values are the expected mixer levels, and
    // musicVol is the linear volume that the manager keeps.
    struct Case {
        const char* what;
        std::function<void(engine::Preferences&)> store;
        float musicDb;
        float fxDb;
        float musicVol;
    };
    // A level is 20 times the base-10 logarithm of the volume: 1 gives 0 dB, 0.5 gives -6.0206,
    // 0.3 gives -10.4576 and 0.0001 gives -80. Zero has no finite logarithm, so lower values are
    // raised to 0.0001 first, and values above 1 are cut to 1.
    std::vector<Case> cases = {
        {"nothing stored", [](engine::Preferences&) {}, -10.4576f, -10.4576f, 0.3f},
        {"full and the panel's zero",
         [](engine::Preferences& p) {
             p.writeFloat("MusicVolume", 1);
             p.writeFloat("FxVolume", 0.0001f);
         },
         0, -80, 1},
        {"zero and below are held at the panel's zero",
         [](engine::Preferences& p) {
             p.writeFloat("MusicVolume", 0);
             p.writeFloat("FxVolume", -2);
         },
         -80, -80, 0.0001f},
        {"above full is full",
         [](engine::Preferences& p) {
             p.writeFloat("MusicVolume", 0.5f);
             p.writeFloat("FxVolume", 4);
         },
         -6.0206f, 0, 0.5f},
        {"a value of another type takes the default",
         [](engine::Preferences& p) {
             p.writeString("MusicVolume", "loud");
             p.writeInt("FxVolume", 1);
         },
         -10.4576f, -10.4576f, 0.3f},
    };
    auto& m = makeManager({});
    for (const Case& c : cases) {
        // Clearing first keeps one case's stored values out of the next. The "nothing stored" case
        // and the defaults depend on it.
        app.prefs().clear();
        c.store(app.prefs());
        // Set to a value no case expects, so the 0.3 checked below proves that LoadResources wrote
        // both globals.
        G::musicVol = 0.9f;
        G::fXVol = 0.9f;
        m.LoadResources();
        EXPECT_NEAR(*mixer().parameter("Music"), c.musicDb, 1e-3) << c.what;
        EXPECT_NEAR(*mixer().parameter("Fx"), c.fxDb, 1e-3) << c.what;
        // The manager's own musicVol follows the stored volume, while the global of the same name
        // goes back to 0.3 whatever was stored.
        EXPECT_FLOAT_EQ(m.musicVol, c.musicVol) << c.what;
        EXPECT_FLOAT_EQ(G::musicVol, 0.3f) << c.what << ": the game-wide volumes restart at 0.3";
        EXPECT_FLOAT_EQ(G::fXVol, 0.3f) << c.what;
    }
}

TEST_F(SoundManagerTest, TheGroupLevelsReachWhatIsHeard) {
    // The volumes are stored before the manager is made, because it reads them as it wakes and
    // this test does not call LoadResources itself.
    app.prefs().writeFloat("FxVolume", 0.5f);
    app.prefs().writeFloat("MusicVolume", 0.25f);
    auto& m = makeManager({record("slash")});
    m.Play("slash", false);
    // The record's volume is 1, so what is heard equals the group level: 0.5 here and 0.25 for the
    // music below.
    EXPECT_NEAR(audio().lastStarted("slash")->effective, 0.5f, 1e-4);
    m.GetAndPlayMusic(record("theme", 1));
    EXPECT_NEAR(audio().lastStarted("theme")->effective, 0.25f, 1e-4);
}

TEST_F(SoundManagerTest, LoadResourcesMakesTheEffectsSourceOnceAndAMusicSourceEachTime) {
    auto& m = makeManager({record("slash")});
    engine::Object& o = m.object();
    // Already set without a call from the test, which shows that waking runs LoadResources once.
    // The counts below build on that first run.
    ASSERT_TRUE(m.audioSrcFx);
    engine::SoundSource* fx = m.audioSrcFx.get();
    EXPECT_EQ(sourcesInGroup(o, "Fx").size(), 2u) << "the record's and the effects source";
    EXPECT_EQ(sourcesInGroup(o, "Music").size(), 1u);
    // Two more calls take the music sources from one to three, while the effects source is reused.
    m.LoadResources();
    m.LoadResources();
    EXPECT_EQ(m.audioSrcFx.get(), fx);
    EXPECT_EQ(sourcesInGroup(o, "Fx").size(), 2u);
    EXPECT_EQ(sourcesInGroup(o, "Music").size(), 3u);
    // audioSrcMusic moves to the newest source. The older ones stay on the object until
    // ResotreMusicAudioSource removes them.
    EXPECT_EQ(m.audioSrcMusic.get(), sourcesInGroup(o, "Music").back());
}

TEST_F(SoundManagerTest, MusicPlaysOnTheOneMusicSourceAndChangesTrack) {
    auto& m = makeManager({});
    game::Sound theme = record("theme", 0.2f, true, 10);
    theme.pitch = 0.9f;
    m.GetAndPlayMusic(theme);
    // Held as a reference so that the change of track below can be shown to reuse this very
    // source.
    engine::SoundSource& music = *m.audioSrcMusic;
    EXPECT_EQ(music.group, "Music");
    EXPECT_TRUE(music.ignoresGlobalPause);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.2f);
    EXPECT_FLOAT_EQ(music.pitch, 0.9f);
    EXPECT_TRUE(music.loop);
    // The global remembers the last track started. ResotreMusicAudioSource later uses it to tell
    // which music source to keep.
    EXPECT_EQ(G::lastMusicClip, theme.clip);
    EXPECT_EQ(m.GetCurrentSong(), theme.clip);
    EXPECT_EQ(m.GetMusicAudioSource().get(), &music);

    // Moves the position off 0, so the later check for 0 proves that the new track starts from its
    // beginning.
    runFor(1.0);
    game::Sound boss = record("boss", 0.6f, false, 10);
    m.GetAndPlayMusic(boss);
    EXPECT_EQ(m.audioSrcMusic.get(), &music);
    EXPECT_EQ(music.clip, boss.clip);
    EXPECT_EQ(music.position(), 0);
    EXPECT_FALSE(music.loop);
    EXPECT_EQ(G::lastMusicClip, boss.clip);
    EXPECT_EQ(audio().startedCount("boss"), 1);

    // Starts the same clip again, so the count goes from one to two without a new record being
    // passed.
    m.ReplayMusic();
    EXPECT_EQ(audio().startedCount("boss"), 2);
    // Copies the music source's present volume, 0.6 from the boss record, into the global.
    m.StoreGlobalVarMusicVolume();
    EXPECT_FLOAT_EQ(G::musicVol, 0.6f);
}

TEST_F(SoundManagerTest, MusicCommandsStopPauseAndResume) {
    // A case gives the state before the command and the state expected after it. Playing and
    // paused are separate flags, and a stopped source has neither.
    struct Case {
        const char* command;
        bool playingBefore;
        bool pausedBefore;
        bool playingAfter;
        bool pausedAfter;
    };
    // "rewind" and the capitalised "Stop" are not known commands, so they leave the music as it
    // was. "unpause" on music that is already playing changes nothing either.
    std::vector<Case> cases = {
        {"stop", true, false, false, false},   {"pause", true, false, false, true},
        {"unpause", false, true, true, false}, {"unpause", true, false, true, false},
        {"rewind", true, false, true, false},  {"Stop", true, false, true, false},
    };
    auto& m = makeManager({});
    for (const Case& c : cases) {
        // Starts the track afresh for each case, which undoes the stop or pause left by the one
        // before.
        m.GetAndPlayMusic(record("theme", 0.3f, true, 10));
        runFor(0.5);
        if (c.pausedBefore) m.audioSrcMusic->pause();
        ASSERT_EQ(m.audioSrcMusic->isPlaying(), c.playingBefore);
        double position = m.audioSrcMusic->position();
        m.PlayMusic(c.command);
        EXPECT_EQ(m.audioSrcMusic->isPlaying(), c.playingAfter) << c.command;
        EXPECT_EQ(m.audioSrcMusic->isPaused(), c.pausedAfter) << c.command;
        // An exact match of position rules out a command that restarts the track instead of
        // resuming it.
        if (c.playingAfter) {
            EXPECT_DOUBLE_EQ(m.audioSrcMusic->position(), position) << c.command << " keeps the place";
        }
    }
}

TEST_F(SoundManagerTest, MusicFadeOutIsLinearAndStopsTheMusic) {
    auto& m = makeManager({});
    m.GetAndPlayMusic(record("theme", 0.6f, true, 10));
    // The fade falls from the present volume to 0 in the given time: 0.6 over one second leaves
    // 0.3 after half a second. A frame of 1/60 s moves it by 0.01, so the tolerance of 0.02 covers
    // two frames.
    m.FadeOut(1.0f);
    runFor(0.5);
    EXPECT_NEAR(m.audioSrcMusic->volume, 0.3f, 0.02f);
    EXPECT_TRUE(m.audioSrcMusic->isPlaying());
    // Brings the total to 1.1 seconds, just past the end. The volume must land on exactly 0, and
    // the source must be stopped, not merely silent.
    runFor(0.6);
    EXPECT_EQ(m.audioSrcMusic->volume, 0);
    EXPECT_FALSE(m.audioSrcMusic->isPlaying());
}

TEST_F(SoundManagerTest, FadeOutOfSilentMusicStopsItInTheFirstFrame) {
    auto& m = makeManager({});
    // At volume 0 there is nothing to lower, so the fade ends at once and does not wait out its
    // two seconds.
    m.GetAndPlayMusic(record("theme", 0, true, 10));
    m.FadeOut(2.0f);
    app.frame();
    EXPECT_FALSE(m.audioSrcMusic->isPlaying());
}

TEST_F(SoundManagerTest, ANewTrackEndsAFadeOutStillRunning) {
    auto& m = makeManager({});
    m.GetAndPlayMusic(record("theme", 0.6f, true, 10));
    // Two fades are asked for in a row, so the new track has to end the fade even after it was
    // replaced once.
    m.FadeOut(1.0f);
    m.FadeOut(1.0f);
    runFor(0.3);
    m.GetAndPlayMusic(record("boss", 0.5f, true, 10));
    // Longer than the one-second fades would need, so a fade that outlived the change would have
    // pulled the volume to 0 and stopped the new track.
    runFor(2.0);
    EXPECT_FLOAT_EQ(m.audioSrcMusic->volume, 0.5f);
    EXPECT_TRUE(m.audioSrcMusic->isPlaying());
}

TEST_F(SoundManagerTest, FadeInRisesTowardsTheGameWideMusicVolumeFromTheRecordsVolume) {
    // The volume has to lie between lowest and highest once after seconds have passed.
    struct Case {
        float recordVolume;
        double after;
        float lowest;
        float highest;
    };
    // At 60 frames a second with fade time 0.5 and rate 0.2 the fade rises 0.4 per second.
    std::vector<Case> cases = {
        {0.1f, 0.25, 0.19f, 0.21f},
        {0.1f, 0.6, 0.3f, 0.31f},
        {0.3f, 1.0, 0.3f, 0.3f},
        {0.5f, 1.0, 0.5f, 0.5f},
    };
    auto& m = makeManager({});
    for (const Case& c : cases) {
        // Also adds a new music source, so the track below starts on that one.
        m.LoadResources(); // the game-wide music volume becomes 0.3
        m.GetAndPlayMusic(record("theme", c.recordVolume, true, 10));
        m.FadeIn(0.5f, 0.2f);
        runFor(c.after);
        EXPECT_GE(m.audioSrcMusic->volume, c.lowest) << c.recordVolume << " after " << c.after;
        EXPECT_LE(m.audioSrcMusic->volume, c.highest) << c.recordVolume << " after " << c.after;
        // Lets the fade finish, so that it cannot still be running when the next case begins.
        runFor(1.0);
    }
}

TEST_F(SoundManagerTest, ChangeVolClipSetsOrFadesOneRecord) {
    auto& m = makeManager({record("soulTimerWhishpers", 1, true, 10), record("ghostBreath1", 1, true, 10)});
    // With the second argument false the volume is set at once to the last argument, and the fade
    // time plays no part.
    m.ChangeVolClip("soulTimerWhishpers", false, 1, 0.4f);
    EXPECT_FLOAT_EQ(m.sounds[0].source->volume, 0.4f);

    m.Play("ghostBreath1", false);
    // With the second argument true the record fades from its present volume, 1, to 0 in one
    // second. Half-way it is at 0.5, not at or near the 0.7 passed in.
    m.ChangeVolClip("ghostBreath1", true, 1, 0.7f);
    runFor(0.5);
    EXPECT_NEAR(m.sounds[1].source->volume, 0.5f, 0.03f) << "the volume argument is ignored when fading";
    EXPECT_TRUE(m.sounds[1].source->isPlaying());
    runFor(0.6);
    EXPECT_EQ(m.sounds[1].source->volume, 0);
    EXPECT_FALSE(m.sounds[1].source->isPlaying());

    // The finished fade left the source's volume at 0, and Play does not put the record's volume
    // back. The sound starts and is listed as started, yet cannot be heard.
    m.Play("ghostBreath1", false);
    EXPECT_EQ(audio().lastStarted("ghostBreath1")->effective, 0) << "silent until a volume is set again";
    m.ChangeVolClip("ghostBreath1", false, 1, 1);
    m.Play("ghostBreath1", false);
    EXPECT_GT(audio().lastStarted("ghostBreath1")->effective, 0);
}

TEST_F(SoundManagerTest, ASecondFadeOutReplacesTheFirstFromWhereItGot) {
    auto& m = makeManager({record("violinSuspense", 1, true, 10)});
    m.Play("violinSuspense", false);
    m.ChangeVolClip("violinSuspense", true, 1, 0);
    runFor(0.5);
    // The second fade is measured from this value, not from the record's full volume.
    float reached = m.sounds[0].source->volume;
    ASSERT_NEAR(reached, 0.5f, 0.03f);
    m.ChangeVolClip("violinSuspense", true, 1, 0);
    runFor(0.5);
    // The second fade takes one second from about 0.5, so half a second brings it to about 0.25.
    // Had the first gone on too, the volume would already be 0 and the source stopped.
    EXPECT_NEAR(m.sounds[0].source->volume, reached / 2, 0.03f) << "one fade at the second's rate";
    EXPECT_TRUE(m.sounds[0].source->isPlaying());
    runFor(0.6);
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
}

TEST_F(SoundManagerTest, ThePauseSparesTheMusicAndTheMenuSounds) {
    // The indices are used below: the looping torchCracker is sounds[4].
    auto& m = makeManager(
        {record("menuPress"), record("menuMove"), record("click"), record("slash"), record("torchCracker", 1, true)});
    m.GetAndPlayMusic(record("theme", 0.5f, true, 10));
    // Started before the pause, to show that a sound already playing is held and later goes on
    // from the same place.
    m.Play("torchCracker", false);
    m.PauseAllAudio(true);
    EXPECT_TRUE(audio().globalPause());
    struct Case {
        const char* name;
        bool heard;
    };
    // A sound played during the pause is still recorded as started. What differs is its effective
    // volume, which is 0 for slash and above 0 for the three menu sounds.
    for (const Case& c :
         std::vector<Case>{{"menuPress", true}, {"menuMove", true}, {"click", true}, {"slash", false}}) {
        m.Play(c.name, false);
        const engine::StartedSound* started = audio().lastStarted(c.name);
        ASSERT_NE(started, nullptr) << c.name;
        EXPECT_EQ(started->effective > 0, c.heard) << c.name;
    }
    double music = m.audioSrcMusic->position();
    double torch = m.sounds[4].source->position();
    runFor(0.5);
    EXPECT_GT(m.audioSrcMusic->position(), music) << "the music goes on";
    EXPECT_EQ(m.sounds[4].source->position(), torch) << "other sounds hold where they are";
    m.PauseAllAudio(false);
    runFor(0.2);
    EXPECT_GT(m.sounds[4].source->position(), torch);
}

TEST_F(SoundManagerTest, FadesStandStillWhileGameTimeIsStopped) {
    auto& m = makeManager({record("soulTimerWhishpers", 1, true, 10)});
    m.GetAndPlayMusic(record("theme", 0.6f, true, 10));
    m.Play("soulTimerWhishpers", false);
    m.FadeOut(1);
    m.ChangeVolClip("soulTimerWhishpers", true, 1, 0);
    // Game time stops after both fades are asked for and before a frame has run, so both volumes
    // should still be where they began.
    app.clock().setTimeScale(0);
    // As long as the fades themselves, so one that ran on real time would be finished by now.
    runFor(1.0);
    EXPECT_NEAR(m.audioSrcMusic->volume, 0.6f, 0.02f);
    EXPECT_NEAR(m.sounds[0].source->volume, 1.0f, 0.02f);
    app.clock().setTimeScale(1);
    // Once time runs again the fades need their full second; the extra 0.2 s is slack.
    runFor(1.2);
    EXPECT_FALSE(m.audioSrcMusic->isPlaying());
    EXPECT_FALSE(m.sounds[0].source->isPlaying());
}

TEST_F(SoundManagerTest, ACopyWithoutSourcesBorrowsTheSurvivorsByName) {
    // Two managers exist side by side here, sharing just the name "dead". It is the second record
    // of one and the first of the other, so a match by index would pick the wrong source.
    auto& survivor = makeManager({record("slash"), record("dead")}, "Survivor");
    auto& copy = makeManager({record("dead"), record("onlyHere")}, "Copy");
    for (game::Sound& s : copy.sounds)
        world().destroy(s.source.get());
    // Destruction takes effect with the frame. After it the references in the copy's records read
    // as empty.
    app.frame();
    ASSERT_FALSE(copy.sounds[0].source);

    // Finding its records without sources, Play takes them over from the other manager by name.
    // The sound therefore starts on the object called "Survivor".
    copy.Play("dead", false);
    EXPECT_EQ(copy.sounds[0].source.get(), survivor.sounds[1].source.get());
    EXPECT_EQ(audio().lastStarted("dead")->source, "Survivor");
    EXPECT_FALSE(copy.sounds[1].source) << "no namesake, no source";

    engine::LogCapture log;
    // This record still has no source, so Play cannot start it. The test also needs the call to
    // return normally.
    copy.Play("onlyHere", false);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << "the failure is logged and play goes on";
}

TEST_F(SoundManagerTest, RestoringKeepsOnlyTheMusicSourceOfTheLastTrack) {
    auto& m = makeManager({record("slash")});
    engine::Object& o = m.object();
    m.GetAndPlayMusic(record("theme", 0.3f, true, 10));
    // Kept as a raw pointer to compare identity once audioSrcMusic has been moved to another
    // source.
    engine::SoundSource* playing = m.audioSrcMusic.get();
    m.LoadResources(); // a new scene's start adds a fresh music source
    // Goes back to the source whose clip is G::lastMusicClip and drops the other music source. The
    // kept one plays on without a restart.
    m.ResotreMusicAudioSource();
    EXPECT_EQ(m.audioSrcMusic.get(), playing);
    EXPECT_TRUE(playing->isPlaying());
    // The dropped source is counted until a frame has carried out its destruction.
    app.frame();
    EXPECT_EQ(sourcesInGroup(o, "Music").size(), 1u);
    EXPECT_EQ(sourcesInGroup(o, "Fx").size(), 2u) << "effects sources are left alone";

    // No music source holds this clip, so the restore drops them all, even the one that is
    // playing, and makes a new one.
    G::lastMusicClip = clip("somethingElse");
    m.ResotreMusicAudioSource();
    app.frame();
    ASSERT_EQ(sourcesInGroup(o, "Music").size(), 1u);
    EXPECT_NE(sourcesInGroup(o, "Music")[0], playing) << "none held the last music: a fresh one";
    EXPECT_EQ(m.audioSrcMusic.get(), sourcesInGroup(o, "Music")[0]);
}

TEST_F(SoundManagerTest, TheButtonPressIsSilentShortlyAfterASelectionMove) {
    auto& m = makeManager({record("menuPress")});
    (void)m;
    auto& press = world().createObject("Button").add<game::OnClickPressedSound>();
    // The button needs a frame to find the manager before it can be pressed.
    app.frame();
    struct Case {
        float countdown;
        bool heard;
    };
    // The press is heard while the countdown is below 0.1 and silent from 0.1 upwards, which is
    // why 0.09 and 0.1 are both here. Zero and negative values count as run out.
    for (const Case& c : std::vector<Case>{{0, true}, {-0.2f, true}, {0.09f, true}, {0.1f, false}, {0.5f, false}}) {
        audio().clearStarted();
        // No frame runs between this and the press, so the component cannot count the value down
        // first.
        G::selectedCountDown = c.countdown;
        press.SoundMenuPressed();
        EXPECT_EQ(audio().startedCount("menuPress"), c.heard ? 1 : 0) << c.countdown;
    }
}

TEST_F(SoundManagerTest, TheSelectionCountdownRunsOnRealTimeEvenWhilePaused) {
    // The component itself runs the countdown, so a button has to exist even though it is not
    // pressed.
    world().createObject("Button").add<game::OnClickPressedSound>();
    app.clock().setTimeScale(0);
    G::selectedCountDown = G::selectedTime;
    runFor(0.25);
    // A quarter of a second of real time leaves 0.25, so the countdown began at about 0.5. Game
    // time is stopped throughout.
    EXPECT_NEAR(G::selectedCountDown, 0.25f, 0.02f);
    runFor(0.5);
    EXPECT_LE(G::selectedCountDown, 0.0f);
    // The last step may carry the value below 0 by less than one frame, about 0.017 s. Counting on
    // for the whole half second would give -0.25.
    EXPECT_GT(G::selectedCountDown, -0.02f) << "it stops once it reaches 0";
}

TEST_F(SoundManagerTest, AButtonFindsTheManagerAgainAfterASceneLoad) {
    // Builds a new manager for each scene loaded, without the soundManagerSingleton component, so
    // the manager is not carried over and the button's reference has to be renewed.
    world().setSceneSource([this](engine::World& w, const std::string&) {
        engine::Object& o = w.createStaged("SoundManager");
        o.add<game::SoundManager>().sounds = {record("menuPress")};
        return true;
    });
    world().loadNow("MainMenu");
    engine::Object& canvas = world().createObject("KeptCanvas");
    auto& press = canvas.add<game::OnClickPressedSound>();
    // The canvas stays while the manager changes, which is the situation under test.
    world().keepAcrossScenes(canvas);
    app.frame();
    engine::Ref<game::SoundManager> first = press.soundManager;
    ASSERT_TRUE(first);
    world().loadNow("Map01");
    // The kept button looks for the new scene's manager during a frame, not during the load.
    app.frame();
    ASSERT_TRUE(press.soundManager);
    EXPECT_NE(press.soundManager.get(), first.get());
    press.SoundMenuPressed();
    EXPECT_EQ(audio().startedCount("menuPress"), 1);
}

TEST_F(SoundManagerTest, ABoarScreamsOnTheFirstCollisionAndThenOnTheDrawnOne) {
    engine::Object& boar = world().createObject("Boar");
    boar.add<engine::SoundSource>();
    auto& scream = boar.add<game::boarScream>();
    scream.boarScreamSound = clip("boarScream");
    app.frame();
    struct Case {
        // The number drawn after a scream is how many collisions later the next one comes. Drawing
        // 2 gives screams on collisions 1, 3 and 5, and drawing 4 on 1 and 5.
        int drawn;
        std::vector<bool> screams; // per collision
    };
    std::vector<Case> cases = {
        {2, {true, false, true, false, true}},
        {4, {true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        // At 0 the next collision screams whatever is drawn, so each case begins as a new boar
        // would.
        scream.counter = 0;
        // One scripted draw per collision is more than can be used, so the script cannot run out
        // in the middle of a case.
        scream.screamDraws.scriptIntegers(std::vector<int>(c.screams.size(), c.drawn));
        for (size_t i = 0; i < c.screams.size(); ++i) {
            // The start count goes on across collisions and cases, so each step is judged by the
            // difference.
            int before = audio().startedCount("boarScream");
            // Hands the collision straight to the component through its base type, so the count
            // does not depend on a physics step.
            static_cast<engine::Component&>(scream).collisionBegin(engine::Collision{});
            EXPECT_EQ(audio().startedCount("boarScream") - before, c.screams[i] ? 1 : 0)
                << "drawn " << c.drawn << ", collision " << i + 1;
        }
        scream.screamDraws.clearScript();
    }
}

TEST_F(SoundManagerTest, AHatchSoundsWhenTheHeroBumpsItWhileItIsFree) {
    struct Case {
        const char* tag;
        bool blocked;
        bool heard;
    };
    // Sound needs both the tag "PlayerOne" and a hatch that is not blocked; the other two cases
    // each break one of these.
    std::vector<Case> cases = {{"PlayerOne", false, true}, {"Enemy", false, false}, {"PlayerOne", true, false}};
    for (const Case& c : cases) {
        engine::Object& hatchObject = world().createObject("Hatch");
        auto& hatch = hatchObject.add<game::Hatch>();
        // The sound sits on a child, while blockMoving belongs to the Hatch on the parent.
        engine::Object& child = world().createObject("HatchSound", &hatchObject);
        auto& source = child.add<engine::SoundSource>();
        source.clip = clip("hatchBump");
        auto& sound = child.add<game::HatchSound>();
        engine::Object& other = world().createObject("Other");
        other.setTag(c.tag);
        app.frame();
        // Set after the components have had their first frame, so the sound has to read the flag
        // at the time of the bump.
        hatch.blockMoving = c.blocked;
        audio().clearStarted();
        engine::Collision contact;
        contact.otherObject = &other;
        static_cast<engine::Component&>(sound).collisionBegin(contact);
        EXPECT_EQ(audio().startedCount("hatchBump"), c.heard ? 1 : 0) << c.tag << (c.blocked ? " blocked" : "");
        // Both objects go, and a frame carries that out, so the next case starts without the old
        // hatch.
        world().destroy(&hatchObject);
        world().destroy(&other);
        app.frame();
    }
}

// Scenes with the kept sound object and a scene manager that starts the music.
class SoundAcrossScenesTest : public gametest::SceneManagerTest {
protected:
    SoundAcrossScenesTest() {
        // The manager is built in extra below, together with the singleton component, so the kit
        // is told not to add one.
        withSoundManager = false;
        // Runs for each scene, so each one brings its own sound object. The singleton component
        // then has to leave a single manager. The object is staged, which lets its list be filled
        // before it wakes.
        extra = [this](engine::World& w, engine::Object& root, const std::string& scene) {
            engine::Object& sounds = w.createStaged("Sounds");
            auto& m = sounds.add<game::SoundManager>();
            m.sounds = {record("forestAmbient", 1, true, 30), record("slash")};
            sounds.add<game::soundManagerSingleton>();
            auto* gm = root.findChild("GameManager")->get<game::GameManager>();
            // The song starts at 0.1, below the global 0.3, so the fade in has somewhere to go.
            // Its name comes from the scene, which lets the tests tell whose music is playing.
            gm->currentMapSong = record(musicOf(scene), 0.1f, true, 60);
            gm->forestAmbientSound = scene == "Map01";
        };
    }
    static std::string musicOf(const std::string& scene) { return scene + "Song"; }
    engine::Audio& audio() { return app().module<engine::Audio>(); }
    // Looks the manager up afresh on each call and needs one to exist, since the result is
    // dereferenced without a check.
    game::SoundManager& sound() { return *world().findFirst<game::SoundManager>(); }
};

TEST_F(SoundAcrossScenesTest, TheSceneStartsItsMusicWithAFadeInAndItsAmbience) {
    enter("Map01");
    // Stops short of the half-second wait; the 0.1 s that follows completes it.
    runFor(0.4);
    EXPECT_EQ(audio().startedCount("Map01Song"), 0) << "the music waits 0.5 s after the set-up";
    runFor(0.1);
    ASSERT_EQ(audio().startedCount("Map01Song"), 1);
    EXPECT_EQ(audio().startedCount("forestAmbient"), 1);
    // The song's fade from 0.1 to 0.3 has to be over within this second.
    runFor(1.0);
    EXPECT_NEAR(sound().audioSrcMusic->volume, 0.3f, 0.01f) << "faded in to the game-wide volume";

    manager().PauseBtn();
    double music = sound().audioSrcMusic->position();
    runFor(0.5);
    EXPECT_GT(sound().audioSrcMusic->position(), music) << "the music plays on through the pause";
    // The ambience is still the playing sound of its source; the pause shows in its effective
    // volume.
    EXPECT_FALSE(sound().sounds[0].source->effectiveVolume() > 0) << "the ambience holds";
    manager().UnpauseBtn();
    EXPECT_FALSE(audio().globalPause());
}

TEST_F(SoundAcrossScenesTest, OneManagerWithOneMusicSourceSurvivesSceneChanges) {
    enter("Map01");
    runFor(1.0);
    engine::Ref<game::SoundManager> first = world().findFirst<game::SoundManager>();
    engine::Object& kept = first->object();
    // Taken after the first scene has settled, as the number that later scenes must not add to.
    size_t effects = sourcesInGroup(kept, "Fx").size();
    // Map02 comes twice, so going back to a scene already visited is covered too.
    for (const char* scene : {"Map02", "Map03", "Map02"}) {
        enter(scene);
        runFor(1.0);
        EXPECT_EQ(world().countAll<game::SoundManager>(), 1) << scene;
        EXPECT_EQ(world().findFirst<game::SoundManager>().get(), first.get()) << scene;
        EXPECT_EQ(game::soundManagerSingleton::inst.get(), kept.get<game::soundManagerSingleton>()) << scene;
        // A scene's start adds a music source to the kept manager, so a count above one would mean
        // that the leftovers were not cleared.
        EXPECT_EQ(sourcesInGroup(kept, "Music").size(), 1u) << scene;
        EXPECT_EQ(sourcesInGroup(kept, "Fx").size(), effects) << scene;
        EXPECT_EQ(first->GetCurrentSong()->name, musicOf(scene)) << scene;
        EXPECT_TRUE(first->audioSrcMusic->isPlaying()) << scene;
        // The loop was started in Map01 and would go on by itself on the kept object, so entering
        // a scene without ambience has to stop it.
        EXPECT_FALSE(first->sounds[0].source->isPlaying()) << scene << ": no ambience here";
    }
}

TEST_F(SoundAcrossScenesTest, TheOldMusicGoesOnUntilTheNewSceneStartsItsOwn) {
    enter("Map01");
    runFor(1.0);
    enter("Map03");
    // Checked right after entering, while the new scene is still in its half-second wait.
    EXPECT_TRUE(sound().audioSrcMusic->isPlaying());
    EXPECT_EQ(sound().GetCurrentSong()->name, "Map01Song");
    // Just past that wait, so the new scene's song has taken over.
    runFor(0.6);
    EXPECT_EQ(sound().GetCurrentSong()->name, "Map03Song");
}

} // namespace

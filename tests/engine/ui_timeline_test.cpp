// The timeline director: signals, jumps, activation clips.
#include <gtest/gtest.h>

#include "engine/ui/signal_emitter.hpp"
#include "engine/ui/timeline.hpp"
#include "ui_kit.hpp"

using namespace engine;
using uitest::Recorder;

namespace {

// Runs a timeline on frames of 0.125 seconds and checks what its playhead sets off: methods called
// by name on a recorder, objects switched on and off by clips, and the finished event. SetUp
// registers the recorder type and creates the timeline. The first frame then starts playback
// unless playOnStart is off, so tests add their signals and clips before it.
struct UiTimeline : ::testing::Test {
    Application app{[] {
        AppSettings s;
        s.frameDt = 0.125; // exact in binary, so clip edges fall on frames
        return s;
    }()};
    World& w = app.world();
    Object& director = w.createObject("Director");
    Recorder* rec = nullptr;
    Timeline* tl = nullptr;
    void SetUp() override {
        Recorder::ensureRegistered();
        rec = &w.createObject("Receiver").add<Recorder>();
        tl = &director.add<Timeline>();
        tl->setDuration(10);
    }
};

TEST_F(UiTimeline, AJumpSkipsASignalAndPlayingThroughFiresAnotherOnce) {
    tl->addSignal(2, &rec->object(), "Hit", 2);
    tl->addSignal(6, &rec->object(), "Hit", 6);
    app.frame(); // begins and plays
    ASSERT_TRUE(tl->isPlaying());
    // Passes over the signal at 2 without firing it. The remaining 5 seconds take 40 frames, well
    // within the limit of 200.
    tl->setTime(5);
    app.runUntil([&] { return !tl->isPlaying(); }, 200);
    EXPECT_EQ(rec->log, std::vector<std::string>{"Hit 6"});
    EXPECT_DOUBLE_EQ(tl->time(), 10);
}

TEST_F(UiTimeline, SignalsFromSceneDataCarryTheirArgument) {
    auto& s = director.add<SignalEmitter>();
    // Falls between the frames at 0.125 and 0.25, so it fires on the second.
    s.time = 0.15f;
    s.target = &rec->object();
    s.component = "UiTestRecorder";
    s.method = "TakeObject";
    s.argKind = SignalArg::Object;
    s.objectArg = &director;
    // Added second but fires first, as its time is left at the default.
    auto& atStart = director.add<SignalEmitter>();
    atStart.target = &rec->object();
    atStart.method = "Ping";
    app.frames(3);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Ping", "Object Director"}));
}

TEST_F(UiTimeline, ActivationClipsFollowThePlayheadAndThePostPlaybackState) {
    Object& door = w.createObject("Door");
    Object& exit = w.createObject("Exit");
    Object& flash = w.createObject("Flash");
    door.setOwnActive(false);
    exit.setOwnActive(false);
    tl->setDuration(1);
    // The start belongs to the clip and the end does not: the door is on at 0.25 and off again at
    // 0.5.
    tl->addActivation(&door, 0.25, 0.5);
    tl->addActivation(&exit, 0.75, 1.0); // to the end, left as is
    // Active before playback, so reverting switches it on again when the timeline stops at 1.
    tl->addActivation(&flash, 0.0, 0.3, PostPlayback::Revert);
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        app.frame();
        seen.push_back(std::string(door.ownActive() ? "D" : "-") + (exit.ownActive() ? "E" : "-") +
                       (flash.ownActive() ? "F" : "-"));
    }
    // Frames at t = 0.125 … 1, then stopped.
    EXPECT_EQ(seen, (std::vector<std::string>{"--F", "D-F", "D--", "---", "---", "-E-", "-E-", "-EF", "-EF", "-EF"}));
    EXPECT_FALSE(tl->isPlaying());
}

TEST_F(UiTimeline, PlaysOnGameTimeAndStopsAtTimeScaleZero) {
    tl->playOnStart = false;
    app.frame();
    EXPECT_FALSE(tl->isPlaying());
    tl->play();
    app.frame();
    EXPECT_DOUBLE_EQ(tl->time(), 0.125);
    app.clock().setTimeScale(0);
    app.frames(3);
    EXPECT_DOUBLE_EQ(tl->time(), 0.125);
    tl->stop();
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(tl->time(), 0);
}

TEST_F(UiTimeline, FinishedIsRaisedOnceAtTheEnd) {
    tl->setDuration(0.25);
    int finished = 0;
    tl->finished().add([&] { ++finished; });
    // The end is reached after two frames, and the other four show that the event is not raised
    // again.
    app.frames(6);
    EXPECT_EQ(finished, 1);
}

} // namespace

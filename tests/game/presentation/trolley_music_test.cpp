// The music of the trolley maps by the ride: the calm loop on foot once per life after a short fade-out,
// the ride loop at the first frame on the trolley, the full track once the ride loop has ended, nothing
// new on getting off, and the calm loop again after a death; the armed variant waits for its trigger.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/audio/map03_demo_music_changer.hpp"
#include "game/presentation/audio/map04_background_music.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Builds the template text of an object with one music changer. The two changer types name their
// full track field differently, so the caller passes that name. Only Map03DemoMusicChanger gets a
// trolleyReady field; for the other type armed has no effect. The ride clip is the only one that
// does not loop, so it can end and hand over to the full track.
std::string changer(const std::string& type, const std::string& fullField, bool armed) {
    return R"({ "name": "Music", "components": [ { "type": ")" + type + R"(", "fields": {
        "loopMusic01": {"name": "calm", "clip": {"asset": "Audio/Music/mineCalmLoop"}, "volume": 0.8, "loop": true},
        "loopMusic02": {"name": "ride", "clip": {"asset": "Audio/Music/mineRideLoop"}, "volume": 1, "loop": false},
        ")" +
           fullField +
           R"(": {"name": "full", "clip": {"asset": "Audio/Music/mineRideTheme"}, "volume": 1, "loop": true})" +
           (type == "Map03DemoMusicChanger" ? std::string(", \"trolleyReady\": ") + (armed ? "true" : "false") : "") +
           R"( } } ] })";
}

// Holds the sound manager and the hero for every test here. Both exist before a test instantiates
// its changer, and the tests steer the ride through the hero's isDead and the static
// playerOnTrolley.
class TrolleyMusicTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        manager = &makeWith<game::SoundManager>("SoundManager");
        hero = &makeWith<game::PlayersController>("PlayersController");
    }
    // Gives the clip name only while the music source is really playing. A missing source, a
    // stopped one and one without a clip all read as "", which the tables use for silence.
    std::string playing() {
        engine::Ref<engine::SoundSource> music = manager->GetMusicAudioSource();
        return music && music->isPlaying() && music->clip ? music->clip->name : "";
    }
    // Has no null check, unlike playing(), so call it only once the manager has a music source.
    float volume() { return manager->GetMusicAudioSource()->volume; }
    game::SoundManager* manager = nullptr;
    game::PlayersController* hero = nullptr;
};

TEST_F(TrolleyMusicTest, TheMusicFollowsTheRide) {
    engine::instantiate(world(), gamekit::templateFrom(changer("Map04BackgroundMusic", "map04AllMusic", true), "T/M"));
    struct Step {
        const char* what;
        double seconds; // run for this long in the state below, then look
        bool onTrolley;
        bool dead;
        const char* clip;
    };
    // The steps build on each other, so their order and times matter. The ride loop must still
    // play 2.52 seconds after boarding (1/60 + 2.5) and be over one second later; a ride clip of a
    // length outside that window breaks the table.
    const std::vector<Step> steps = {
        {"on foot, during the fade-out", 0.1, false, false, ""},
        {"on foot, the calm loop", 0.3, false, false, "mineCalmLoop"},
        {"boarding: the ride loop at once", 1.0 / 60, true, false, "mineRideLoop"},
        {"riding, the ride loop goes on", 2.5, true, false, "mineRideLoop"},
        {"riding, the ride loop has ended", 1.0, true, false, "mineRideTheme"},
        {"off the trolley: no calm loop until the next death", 1.0, false, false, "mineRideTheme"},
        {"dead", 0.5, false, true, "mineRideTheme"},
        {"respawned on foot, the full track fading out", 0.1, false, false, "mineRideTheme"},
        {"respawned on foot, the calm loop", 0.3, false, false, "mineCalmLoop"},
        {"boarding again: the ride loop", 1.0 / 60, true, false, "mineRideLoop"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Both flags are set before the run, so the first frame of the step already sees the new
        // state.
        G::playerOnTrolley = s.onTrolley;
        hero->isDead = s.dead;
        runSeconds(s.seconds);
        EXPECT_EQ(playing(), s.clip);
    }
}

TEST_F(TrolleyMusicTest, AfterADeathOnTheTrolleyTheCalmLoopStartsAtItsFullRecordVolume) {
    engine::instantiate(world(), gamekit::templateFrom(changer("Map04BackgroundMusic", "map04AllMusic", true), "T/M"));
    G::playerOnTrolley = true;
    runSeconds(0.5);
    hero->isDead = true;
    runSeconds(0.5);
    // Life and the way of travel change together, with no frame between them, so the changer never
    // sees a living hero still on the trolley, which could count as a new ride.
    hero->isDead = false;
    G::playerOnTrolley = false;
    runSeconds(0.1);
    EXPECT_LT(volume(), 1.0f) << "the ride loop fades out";
    runSeconds(0.2);
    EXPECT_EQ(playing(), "mineCalmLoop");
    // 0.8 is the volume of the calm record in changer(), while the ride loop has 1. A fade still
    // running would have pulled the new loop below 0.8.
    EXPECT_FLOAT_EQ(volume(), 0.8f) << "the fade-out ended with the new loop";
}

TEST_F(TrolleyMusicTest, TheArmedChangerLeavesTheMusicAloneUntilItsTriggerIsPassed) {
    engine::instantiate(world(),
                        gamekit::templateFrom(changer("Map03DemoMusicChanger", "map03DemoAllMusic", false), "T/M"));
    // A sound made by hand stands for music that something else has started. Its length of 60
    // seconds outlasts the run below, so it cannot fall silent by itself and blur the result.
    game::Sound scene;
    scene.name = "scene";
    scene.clip = std::make_shared<engine::Clip>();
    scene.clip->name = "forestTheme";
    scene.clip->length = 60;
    manager->GetAndPlayMusic(scene);
    // The hero boards before the changer is armed. An armed one would switch to the ride loop at
    // once, so a full second with the old clip shows that trolleyReady holds it back.
    G::playerOnTrolley = true;
    runSeconds(1);
    EXPECT_EQ(playing(), "forestTheme");

    // The arming trigger, passed by the hero's body.
    engine::instantiate(world(), gamekit::templateFrom(R"({ "name": "Arm", "components": [
        { "type": "BoxCollider", "fields": { "size": [2, 2], "isTrigger": true } },
        { "type": "CallMap03DemoMusicChange" } ] })",
                                                       "T/Arm"));
    // Neither this body nor the trigger is given a position, so they overlap without any movement.
    // The tag marks the body as the hero's.
    engine::Object& body = make("PlayerOne");
    body.setTag("PlayerOne");
    body.add<engine::Body>();
    body.add<engine::BoxCollider>();
    // A few frames leave time for the contact to be reported, the changer to be armed and the
    // music to change.
    runFrames(3);
    EXPECT_TRUE(world().findFirst<game::Map03DemoMusicChanger>()->trolleyReady);
    EXPECT_EQ(playing(), "mineRideLoop") << "riding at once, the first ride starts the ride loop";
}

} // namespace

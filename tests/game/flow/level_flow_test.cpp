// The scene chain: where each exit leads, the level time, the resets at the start and end of a run,
// the continue door, the exit door's mask and the boot scene.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/mask_view.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/chain/change_fake_scene.hpp"
#include "game/flow/chain/enable_exit_mask.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/hero/body/silhouette_controller.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/scene_manager_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Holds the nine maps of the full game and also Map03DEMO, which only the demo order uses. Map10
// is not listed; one transition row uses it as a map outside the order.
const std::vector<std::string> fullBuildList = {"Boot",  "Logo",  "MainMenu", "Tutorial",  "ChooseMenu",   "Intro",
                                                "Map01", "Map02", "Map03",    "Map04",     "Map05",        "Map06",
                                                "Map07", "Map08", "Map09",    "Map03DEMO", "CompleteLevel"};

// Every scene holds an exit, the loading screen, the hero controller and map sections on the manager.
class LevelFlowTest : public gametest::SceneManagerTest {
protected:
    // These switches are read while a scene is being built. A test has to set them before enter or
    // load, since a change afterwards affects only the next scene.
    bool doorLoadsLevel = false;
    bool doorEasyMode = false;
    bool withLoadingScreen = true;
    bool withController = false;
    // Puts the exit on a trigger at the origin.
    bool exitAsTrigger = false;

    // Assigned again for each scene that is built, so after a change of scene it refers to the
    // exit of the newest one.
    engine::Ref<game::EndMap> exitDoor;
    engine::Ref<game::PlayersController> controller;
    engine::Ref<game::HideNSeek> sections;

    void SetUp() override {
        // The base set-up runs first, and the extra objects and the build list are then added to
        // what it prepared.
        SceneManagerTest::SetUp();
        // Runs once for each scene that is built, not once per test. It captures the fixture by
        // reference through this, which is how the switches take effect scene by scene.
        extra = [this](engine::World& w, engine::Object& root, const std::string&) {
            if (withLoadingScreen) w.createStaged("LoadingScreen", &root).add<game::LoadingScene>();
            // Kept across scenes: the first one stays, later copies remove themselves.
            if (withController) w.createStaged("PlayersController").add<game::PlayersController>();
            // Adds the component to the GameManager object that the base fixture put under the
            // root. The reference turns empty when the component is removed, which the transition
            // test uses as its sign.
            sections = root.findChild("GameManager")->add<game::HideNSeek>();
            engine::Object& exitObject = w.createStaged("Exit", &root);
            if (exitAsTrigger) {
                auto& box = exitObject.add<engine::BoxCollider>();
                box.setSize({2, 2});
                box.setTrigger(true);
            }
            // The door values are written while the exit is still being staged, so they stand in
            // for scene data and are in place before the exit sets itself up.
            auto& exit = exitObject.add<game::EndMap>();
            exit.loadLevel = doorLoadsLevel;
            exit.easyMode = doorEasyMode;
            exitDoor = exit;
        };
        world().setBuildList(fullBuildList);
    }

    // A collider tagged as the hero, outside the physics (its hooks are called by the test).
    engine::Collider& heroCollider() {
        engine::Object& hero = world().createObject("PlayerOneParent");
        hero.setTag("PlayerOne");
        // The exit sits at the origin, so at (50, 50) the hero collider cannot touch it by itself.
        // That leaves the hooks called by the tests as the only touch.
        hero.setPosition({50, 50, 0});
        return hero.add<engine::BoxCollider>();
    }

    // Calls the trigger hook directly with a new hero collider each time, so its effects on the
    // global state can be checked at once, without running a frame.
    void touchExit() { exitDoor->triggerBegin(heroCollider()); }
    std::string sceneName() { return world().activeScene().name; }
};

// --- Transition table ----------------------------------------------------------------------------------

enum class Resets { None, NextMap, NewGame };

// One row is one exit. lastLevel counts from zero within the order in force: leaving Map03 gives
// 2, and the completion screen adds one to find the next map, so 7 leads to Map09 with index 8.
struct Transition {
    const char* label;
    const char* scene;
    bool isDemo;
    int lastLevel;
    const char* nextScene; // nullptr: the exit leads nowhere
    int lastLevelAfter;
    Resets resets;
    bool sectionsRemoved;
    bool endDemo = false;
};

// Makes a failing row print its label, since the test library would otherwise show the raw bytes
// of the struct.
void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.label;
}

class TransitionTest : public LevelFlowTest, public ::testing::WithParamInterface<Transition> {};

// Enters the scene, plants one marker for each kind of reset and touches the exit once. The state
// is checked straight away, because the exit changes it before the load is done; the scene name is
// followed over the next frames.
TEST_P(TransitionTest, ExitLeadsToItsSceneWithItsResets) {
    const Transition& c = GetParam();
    // Both values are set before the scene is entered, so the exit already finds them when it sets
    // itself up.
    G::isDemo = c.isDemo;
    G::lastLevel = c.lastLevel;
    enter(c.scene);

    // Markers, one per reset: lives (new beginning), collectable kinds (picked stuff), keys, level
    // totals and the everlasting items.
    G::lives = 1;
    // Each marker differs from its reset value and belongs to one reset, so a failure names the
    // reset that ran too often or not at all.
    G::whatCollectableIs = {3};
    G::keysFoundLvl = 2;
    G::totalSecretsLvl = 5;
    G::everlastingSword = true;
    G::lvlTime = 9;

    touchExit();

    EXPECT_EQ(G::lastLevel, c.lastLevelAfter);
    EXPECT_EQ(G::endDemo, c.endDemo);
    const bool newGame = c.resets == Resets::NewGame;
    const bool nextMap = c.resets == Resets::NextMap;
    EXPECT_EQ(G::lives, newGame ? 4 : 1) << "RestoreGlobals";
    EXPECT_EQ(G::whatCollectableIs.empty(), newGame) << "RestorePickedStuff";
    // Keys and totals are cleared by both kinds of reset, while lives, collectables and
    // everlasting items are cleared only by a new game.
    EXPECT_EQ(G::keysFoundLvl, newGame || nextMap ? 0 : 2) << "RestoreKeysFromLvlToLvl";
    EXPECT_EQ(G::totalSecretsLvl, newGame || nextMap ? 0 : 5) << "RestoreTotalsFromLvlToLvl";
    EXPECT_EQ(G::everlastingSword, !newGame) << "RestoreEverlastings";
    if (nextMap) {
        // Checked only on the way to a next map.
        EXPECT_EQ(G::lvlTime, 0.0f);
    }
    // Set in all rows, including those that lead nowhere, so this flag alone does not prove that a
    // scene will follow.
    EXPECT_EQ(G::gonnaChangeScene, true);

    // The load takes a few frames; the sections go at the end of this one.
    frames(1);
    ASSERT_EQ(sceneName(), c.scene);
    EXPECT_EQ(!sections, c.sectionsRemoved) << "the map sections stay as they are while the next scene loads";
    // The first wait is long enough for the load to finish. The second gives a repeated load the
    // time to show itself, for example by ending up one map too far.
    runFor(0.1);
    EXPECT_EQ(sceneName(), c.nextScene ? c.nextScene : c.scene);
    runFor(0.3);
    EXPECT_EQ(sceneName(), c.nextScene ? c.nextScene : c.scene) << "one load, and only one";
}

// The demo has an order of its own. Leaving Map03DEMO gives index 1, the completion screen moves
// on to Map02 with index 2, and from there the demo ends in MainMenu. An index of -1 stands for a
// map that is not in the order, and the completion screen must then do nothing; merely adding one
// would wrongly lead to Map01.
const std::vector<Transition> transitions = {
    {"TutorialToMainMenu", "Tutorial", false, 3, "MainMenu", 3, Resets::NewGame, true},
    {"HubToIntro", "ChooseMenu", false, 3, "Intro", 3, Resets::None, false},
    {"IntroToFirstMap", "Intro", false, 5, "Map01", 0, Resets::NewGame, false},
    {"IntroToFirstMapOfTheDemo", "Intro", true, 5, "Map01", 0, Resets::NewGame, false},
    {"MapToCompletion", "Map03", false, 0, "CompleteLevel", 2, Resets::None, true},
    {"Map08ToCompletion", "Map08", false, 6, "CompleteLevel", 7, Resets::None, true},
    {"CompletionToNextMap", "CompleteLevel", false, 7, "Map09", 8, Resets::NextMap, true},
    {"CompletionToSecondMap", "CompleteLevel", false, 0, "Map02", 1, Resets::NextMap, true},
    {"LastMapEndsTheGame", "Map09", false, 8, "MainMenu", 8, Resets::NewGame, true},
    {"CompletionAfterLastMapDoesNothing", "CompleteLevel", false, 8, nullptr, 8, Resets::None, false},
    {"CompletionAfterUnknownMapDoesNothing", "CompleteLevel", false, -1, nullptr, -1, Resets::None, false},
    {"CompletionWithNegativeLevelDoesNothing", "CompleteLevel", false, -5, nullptr, -5, Resets::None, false},
    {"MapOutsideTheOrderGivesMinusOne", "Map10", false, 4, "CompleteLevel", -1, Resets::None, true},
    {"DemoMapIndexInDemoOrder", "Map03DEMO", true, 0, "CompleteLevel", 1, Resets::None, true},
    {"DemoCompletionToThirdMap", "CompleteLevel", true, 1, "Map02", 2, Resets::NextMap, true},
    {"DemoEndsAfterThirdMap", "CompleteLevel", true, 2, "MainMenu", 2, Resets::NewGame, true, true},
    {"DemoCompletionPastItsEndDoesNothing", "CompleteLevel", true, 3, nullptr, 3, Resets::None, false},
    {"MainMenuExitDoesNothing", "MainMenu", false, 3, nullptr, 3, Resets::None, false},
};

INSTANTIATE_TEST_SUITE_P(SceneChain, TransitionTest, ::testing::ValuesIn(transitions),
                         [](const ::testing::TestParamInfo<Transition>& param) {
                             // The labels end up in the test names, so they must be unique and
                             // free of spaces and punctuation.
                             return std::string(param.param.label);
                         });

TEST_F(LevelFlowTest, TutorialExitMarksTheTutorialDoneInStateAndPreferences) {
    enter("Tutorial");
    touchExit();
    EXPECT_TRUE(G::tutorialIsDone);
    EXPECT_EQ(app().prefs().readInt("tutorialIsDone", 0), 1);
    // A second Preferences object reads the same folder afresh. It can know the value only if it
    // was written to storage, which the running object alone would not prove.
    engine::DataFolder folder;
    folder.setRoot(dataDir);
    engine::Preferences stored(folder);
    EXPECT_EQ(stored.readInt("tutorialIsDone", 0), 1) << "the preferences are saved at once";
}

// Covers values that the transition table does not mark: another everlasting item, the coins of
// the last map and the score. All are set away from their reset value first.
TEST_F(LevelFlowTest, TutorialExitClearsEverlastingItemsLivesCoinsAndScore) {
    enter("Tutorial");
    G::everlastingLamp = true;
    G::lives = 1;
    G::lastMapCoins = 30;
    G::currentScore = 500;
    touchExit();
    EXPECT_FALSE(G::everlastingLamp);
    EXPECT_EQ(G::lives, 4);
    EXPECT_EQ(G::lastMapCoins, 0);
    EXPECT_EQ(G::currentScore, 0);
}

// In both cases the door's own difficulty is the opposite of the one in force, so the result can
// only come from the door. The second case matters as much as the first: a hard door must be able
// to switch easy mode off.
TEST_F(LevelFlowTest, HubDoorsHandOnTheirOwnDifficulty) {
    struct Case {
        bool door;
        bool before;
    };
    for (Case c : std::vector<Case>{{true, false}, {false, true}}) {
        doorEasyMode = c.door;
        G::easyMode = c.before;
        enter("ChooseMenu");
        touchExit();
        EXPECT_EQ(G::easyMode, c.door);
        runFor(0.2);
        EXPECT_EQ(sceneName(), "Intro");
    }
}

TEST_F(LevelFlowTest, ExitEndsTheHerosWalkOut) {
    // Set before the scene is entered, so that the controller exists when the exit looks for it
    // during its set-up.
    withController = true;
    enter("Map01");
    controller = world().findFirst<game::PlayersController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(exitDoor->playerController, controller);
    // Stands for a hero who is being walked to the door. The touch has to end that walk, or the
    // flag would stay on in the controller, which is kept across scenes.
    controller->goToExit = true;
    touchExit();
    EXPECT_FALSE(controller->goToExit);
}

TEST_F(LevelFlowTest, ExitsOutsideTheHubKeepTheDifficultyInForce) {
    doorEasyMode = false; // the scene data value is ignored outside the hub
    G::easyMode = true;
    enter("Map01");
    // Already during its set-up the exit takes over the difficulty in force, replacing the false
    // from the scene data. Only the doors of the hub keep their own value.
    EXPECT_TRUE(exitDoor->easyMode);
    touchExit();
    EXPECT_TRUE(G::easyMode);
}

TEST_F(LevelFlowTest, ExitSetUpReadsTheScene) {
    struct Case {
        const char* scene;
        std::optional<std::string> prefix;
    };
    // The prefix is set for a name made of Map followed by digits, with or without an ending, so
    // Map03DEMO gives "Map" too. Other scenes leave it without a value, which is not the same as
    // an empty string.
    for (const Case& c : std::vector<Case>{
             {"Map07", "Map"}, {"Map03DEMO", "Map"}, {"CompleteLevel", std::nullopt}, {"MainMenu", std::nullopt}}) {
        enter(c.scene);
        EXPECT_EQ(exitDoor->currentScene, c.scene);
        EXPECT_EQ(exitDoor->mapWihoutNumber, c.prefix) << c.scene;
        EXPECT_TRUE(exitDoor->gM);
        EXPECT_TRUE(exitDoor->loadingScene);
        EXPECT_TRUE(exitDoor->globalVarsInGame);
    }
}

// The tag of the other object decides, not the way the touch is reported: a hero opens the door
// through either hook, while the feet trigger and an enemy do not.
TEST_F(LevelFlowTest, OnlyTheHeroOpensTheExitByTriggerOrCollision) {
    struct Case {
        const char* label;
        const char* tag;
        bool byCollision;
        bool leaves;
    };
    const std::vector<Case> cases = {{"hero trigger", "PlayerOne", false, true},
                                     {"hero collision", "PlayerOne", true, true},
                                     {"feet trigger", "PlayerStrumper", false, false},
                                     {"enemy collision", "Enemy", true, false}};
    for (const Case& c : cases) {
        enter("Map01");
        // A second sign beside the scene request: an accepted touch takes the hero off the
        // trolley, while a refused one must leave this flag alone as well.
        G::playerOnTrolley = true;
        engine::Object& other = world().createObject("Other");
        other.setTag(c.tag);
        other.setPosition({50, 50, 0});
        auto& collider = other.add<engine::BoxCollider>();
        if (c.byCollision) {
            engine::Collision hit;
            // The collision is put together by hand with only the other side filled in, so the
            // exit must not depend on its own collider here.
            hit.own = nullptr;
            hit.other = &collider;
            hit.otherObject = &other;
            exitDoor->collisionBegin(hit);
        } else {
            exitDoor->triggerBegin(collider);
        }
        EXPECT_EQ(exitDoor->sceneRequested(), c.leaves) << c.label;
        EXPECT_EQ(G::playerOnTrolley, !c.leaves) << c.label;
        // The scene name is also checked for the refused touches, after a wait that would have
        // been long enough for a load.
        runFor(0.2);
        EXPECT_EQ(sceneName(), c.leaves ? "CompleteLevel" : "Map01") << c.label;
    }
}

// --- One exit, one load ------------------------------------------------------------------------------------

TEST_F(LevelFlowTest, TwoHeroCollidersEnteringTogetherLoadOneMap) {
    // This test goes through the physics, so the exit needs a real trigger at the origin, where
    // the hero is created as well.
    exitAsTrigger = true;
    G::lastLevel = 0;
    load("CompleteLevel");
    // The hero's body and shield colliders enter the exit in the same step.
    engine::Object& hero = world().createObject("PlayerOneParent");
    hero.setTag("PlayerOne");
    auto& body = hero.add<engine::Body>();
    // Without gravity the body stays inside the trigger. Both colliders then overlap it, and each
    // can report its own touch.
    body.setGravityScale(0);
    hero.add<engine::BoxCollider>().setSize({1, 2});
    hero.add<engine::BoxCollider>().setSize({1.5f, 1.5f});
    std::vector<std::string> visited;
    // Records each scene only when it differs from the one before, so the list shows the path
    // taken. A second load would add another entry.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        if (visited.empty() || visited.back() != sceneName()) visited.push_back(sceneName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"CompleteLevel", "Map02"}));
    // The index goes from 0 to 1 once. Were both touches counted, it would be 2 and the hero would
    // land on Map03.
    EXPECT_EQ(G::lastLevel, 1) << "a second touch must not skip a map";
}

TEST_F(LevelFlowTest, TouchesAndCallsWhileTheLoadRunsChangeNothing) {
    G::lastLevel = 0;
    enter("CompleteLevel");
    // The load is stretched to 20 frames. The loop below runs 10 of them, so all its calls fall
    // into the time when the request has been made but the old scene is still active.
    world().setAsyncLoadFrames(20);
    touchExit();
    ASSERT_EQ(G::lastLevel, 1);
    for (int i = 0; i < 5; ++i) {
        frames(2);
        touchExit();
        // These methods are called directly, past the touch hook, so each has to refuse on its own
        // while a load is running.
        exitDoor->NextLevel();
        exitDoor->FinishGame();
        exitDoor->LoadLevel();
    }
    EXPECT_EQ(G::lastLevel, 1);
    // Ending the game would set the lives to 4, so the 0 shows that FinishGame did nothing.
    EXPECT_EQ(G::lives, 0) << "no game end behind the map load";
    runFor(0.5);
    EXPECT_EQ(sceneName(), "Map02");
}

// The loading screen is optional. Without it the exit logs an error and still changes the scene,
// here within a single frame, so a scene that lacks the screen does not trap the player.
TEST_F(LevelFlowTest, NoLoadingScreenStillLoadsTheSceneDirectly) {
    withLoadingScreen = false;
    enter("ChooseMenu");
    engine::LogCapture log;
    touchExit();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no LoadingScene"));
    frames(1);
    EXPECT_EQ(sceneName(), "Intro");
}

// --- Level time --------------------------------------------------------------------------------------------

TEST_F(LevelFlowTest, LevelTimeRunsOnTheRealClockFromTheMapsSetUpToItsExit) {
    enter("Map02"); // set-up at 0.1 s stores the start
    ASSERT_EQ(G::sceneStartTimes.count("Map02"), 1u);
    // The stored start is a point on the real clock, not a duration, which is why the expected
    // time below is a difference.
    const float start = G::sceneStartTimes["Map02"];
    runFor(2.0);
    manager().PauseTime(); // pauses count: the real clock goes on
    runFor(1.0);
    manager().UnpauseTime();
    // Read directly before the touch with no frame between, so the clock cannot move and the small
    // tolerance is enough.
    const double now = app().clock().realTime();
    touchExit();
    EXPECT_NEAR(G::lvlTime, now - start, 1e-4);
    // Two seconds of play and one of pause make about three. Were the pause left out, the result
    // would be near 2 and fail here.
    EXPECT_GT(G::lvlTime, 2.9f);
    EXPECT_EQ(G::sceneStartTimes.count("Map02"), 0u) << "the next entry counts as a first entry";
}

// With no stored start there is nothing to subtract from, so the old value of 7.5 has to stay
// instead of becoming the whole running time or zero.
TEST_F(LevelFlowTest, MapExitWithoutAStartTimeKeepsTheLevelTime) {
    enter("Map02");
    G::sceneStartTimes.clear();
    G::lvlTime = 7.5f;
    touchExit();
    EXPECT_EQ(G::lvlTime, 7.5f);
}

// Both a missing name and an empty one mean the active scene. The start is set to 0, so the level
// time must equal the real clock itself, and the entry is erased each time.
TEST_F(LevelFlowTest, ClearLevelDataTimeUsesTheActiveSceneForNoneOrEmpty) {
    enter("Map01");
    for (const std::optional<std::string>& name : {std::optional<std::string>{}, std::optional<std::string>("")}) {
        G::sceneStartTimes["Map01"] = 0.0f;
        exitDoor->ClearLevelDataTime(name);
        EXPECT_EQ(G::sceneStartTimes.count("Map01"), 0u);
        EXPECT_NEAR(G::lvlTime, app().clock().realTime(), 1e-4);
    }
}

// Seconds are cut off, not rounded: 125.7 is two minutes and 5.7 seconds and reads 02:05, and
// 59.99 stays at 00:59. Minutes do not roll over into hours, so 6000 seconds give 100:00, with
// three digits.
TEST(LevelTimeFormat, WholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {0, "00:00"}, {125.7f, "02:05"}, {59.99f, "00:59"}, {60, "01:00"}, {3599.5f, "59:59"}, {6000, "100:00"}})
        EXPECT_EQ(game::EndMap::FormatTime(c.seconds), c.text) << c.seconds;
}

// The same name can have a different index in each order, and -1 means that it is not in the order
// in force. In the demo Map03DEMO is 1, Map02 is 2 and Map03 is unknown.
TEST(MapOrder, IndexAndMapNames) {
    gamekit::resetGlobals();
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map01"), 0);
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map09"), 8);
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map03DEMO"), -1);
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("CompleteLevel"), -1);
    G::isDemo = true;
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map03DEMO"), 1);
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map02"), 2);
    EXPECT_EQ(game::EndMap::GetSceneIndexInOrder("Map03"), -1);
    // This is a plain test without a fixture, so it puts the globals back itself; otherwise the
    // demo flag would still be on for whatever runs next.
    gamekit::resetGlobals();
    EXPECT_TRUE(game::EndMap::StartsWithMapAndContainsDigits("Map03DEMO"));
    EXPECT_FALSE(game::EndMap::StartsWithMapAndContainsDigits("MapX1"));
    EXPECT_FALSE(game::EndMap::StartsWithMapAndContainsDigits("TheMap01"));
}

// --- The continue door -------------------------------------------------------------------------------------

TEST_F(LevelFlowTest, ContinueDoorLoadsOnlyAMapOfTheOrderInForce) {
    // saved is the map name from the save, or nothing at all. loads says whether the door may act
    // on it.
    struct Case {
        const char* label;
        bool isDemo;
        std::optional<std::string> saved;
        bool loads;
    };
    // A saved name is used only if it is in the order in force. Map03DEMO therefore loads in the
    // demo but not in the full game, and a name such as "../Map03" is turned down because it
    // matches no map, with no special treatment of paths.
    const std::vector<Case> cases = {{"saved map", false, "Map03", true},
                                     {"demo map in the demo", true, "Map03DEMO", true},
                                     {"no save", false, std::nullopt, false},
                                     {"the hub itself", false, "ChooseMenu", false},
                                     {"demo map in the full game", false, "Map03DEMO", false},
                                     {"a path", false, "../Map03", false}};
    doorLoadsLevel = true;
    for (const Case& c : cases) {
        G::isDemo = c.isDemo;
        G::lastLevelPlayed = c.saved;
        enter("ChooseMenu");
        // Cleared after entering, so that a row does not start with the mark of a scene change
        // that belonged to an earlier step.
        G::gonnaChangeScene = false;
        engine::LogCapture log;
        touchExit();
        EXPECT_EQ(exitDoor->sceneRequested(), c.loads) << c.label;
        // A refusal must be reported exactly once, and a successful load must log no error at all.
        EXPECT_EQ(log.count(engine::LogLevel::Error), c.loads ? 0 : 1) << c.label;
        runFor(0.2);
        // The saved name is read only when the row loads, and those rows all have one, so the
        // empty value is never opened.
        EXPECT_EQ(sceneName(), c.loads ? *c.saved : std::string("ChooseMenu")) << c.label;
    }
}

TEST_F(LevelFlowTest, ContinueTakesTheSwordAwayUnlessTheSaveHadIt) {
    doorLoadsLevel = true;
    for (bool hadSword : {false, true}) {
        G::lastLevelPlayed = "Map04";
        G::hasSwordOnLoading = hadSword;
        enter("ChooseMenu");
        // The hero is given the sword after entering, whatever the save says, so in the first
        // round it has to be the door that takes it away. hasSwordOnLoading alone decides whether
        // it stays.
        G::hasSword = true;
        G::holdingSword = true;
        // An old start time for the target map would make its level time count from an earlier
        // visit. The door removes it before the map is entered.
        G::sceneStartTimes["Map04"] = 0.05f;
        touchExit();
        EXPECT_EQ(G::hasSword, hadSword);
        EXPECT_EQ(G::holdingSword, hadSword);
        EXPECT_EQ(G::sceneStartTimes.count("Map04"), 0u) << "a fresh level time and an autosave on entry";
        EXPECT_TRUE(G::gonnaChangeScene);
        runFor(0.2);
        EXPECT_EQ(sceneName(), "Map04");
    }
}

TEST_F(LevelFlowTest, GameOverFinishesTheGame) {
    enter("Map05");
    // Minus one is the count after the last life has gone. The end of the game brings it back to 4
    // and also clears the everlasting item and the boss flag, all within the call.
    G::lives = -1;
    G::everlastingShield = true;
    G::alreadyFightingBoss = true;
    exitDoor->GameOver();
    EXPECT_EQ(G::lives, 4);
    EXPECT_FALSE(G::everlastingShield);
    EXPECT_FALSE(G::alreadyFightingBoss);
    runFor(0.2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

// --- Exit door mask ------------------------------------------------------------------------------------------

class ExitMaskTest : public gamekit::GameTest {};

// A hero's touch does four things at once: it turns the silhouette off, shows the mask, wakes the
// exit and hands the door's direction to the global state. An enemy's touch must do none of them.
TEST_F(ExitMaskTest, HeroAtTheDoorShowsTheMaskAndWakesTheExit) {
    struct Case {
        const char* tag;
        bool reverse;
        bool opens;
    };
    for (const Case& c :
         std::vector<Case>{{"PlayerOne", false, true}, {"PlayerOne", true, true}, {"Enemy", true, false}}) {
        // Starts as the opposite of the door's own value, so the hand-over is visible for both
        // directions and an unchanged flag means that the touch was ignored.
        G::reverseExit = !c.reverse;
        engine::Object& maskObject = make("ExitMask");
        auto& mask = maskObject.add<engine::MaskView>();
        // Mask and exit both begin switched off, so finding them on afterwards can only be the
        // work of the door.
        mask.setEnabled(false);
        engine::Object& exit = make("EndMap");
        exit.setOwnActive(false);
        auto& door = makeWith<game::EnableExitMask>("Door");
        door.exitMask = &maskObject;
        door.endMap = &exit;
        door.reverse = c.reverse;

        // The collider sits on a child of the body that carries the silhouette.
        engine::Object& hero = make("Hero");
        auto& silhouette = hero.add<game::SilhouetteController>();
        // The tag is on the child that owns the collider, while the silhouette is on its parent.
        // The door must therefore look upwards from the collider, not only on the object it was
        // touched by.
        engine::Object& bodyPart = make("BodyCollider", &hero);
        bodyPart.setTag(c.tag);
        door.triggerBegin(bodyPart.add<engine::BoxCollider>());

        EXPECT_EQ(silhouette.disableSilhouette, c.opens);
        EXPECT_EQ(mask.enabled(), c.opens);
        EXPECT_EQ(exit.ownActive(), c.opens);
        EXPECT_EQ(G::reverseExit, c.opens ? c.reverse : !c.reverse);
    }
}

// Without a mask the door logs an error and carries on, because a sleeping exit would leave the
// hero stuck on the map. The hero here has no silhouette component either, so that part must be
// optional too.
TEST_F(ExitMaskTest, MissingMaskIsLoggedAndTheExitStillWakes) {
    engine::Object& exit = make("EndMap");
    exit.setOwnActive(false);
    auto& door = makeWith<game::EnableExitMask>("Door");
    door.endMap = &exit;
    engine::Object& hero = make("Hero");
    hero.setTag("PlayerOne");
    engine::LogCapture log;
    door.triggerBegin(hero.add<engine::BoxCollider>());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "exitMask"));
    EXPECT_TRUE(exit.ownActive());
}

// --- Boot scene ------------------------------------------------------------------------------------------------

class BootSceneTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().setBuildList(fullBuildList);
        // The scenes are built in code here, each with a root object and nothing else, except that
        // Boot also gets the component under test. Returning true tells the world that the scene
        // was supplied.
        world().setSceneSource([](engine::World& w, const std::string& name) {
            engine::Object& root = w.createStaged(name + "Root");
            // The scene data's target is overruled: boot always leads to the logo.
            if (name == "Boot") root.add<game::ChangeFakeScene>().targetSceneName = "MainMenu";
            return true;
        });
    }
};

// The checks at 0.95 s and 1.05 s enclose the one-second wait from both sides.
TEST_F(BootSceneTest, LoadsTheLogoOneSecondAfterStart) {
    world().loadNow("Boot");
    runSeconds(0.95);
    EXPECT_EQ(world().activeScene().name, "Boot");
    runSeconds(0.1);
    EXPECT_EQ(world().activeScene().name, "Logo");
}

TEST_F(BootSceneTest, WaitsOnGameTime) {
    world().loadNow("Boot");
    // At half speed one second of game time takes two real ones. After 1.5 s only 0.75 s have
    // passed in the game and Boot must still be active; after 2.1 s it is 1.05 s and the logo
    // follows.
    app.clock().setTimeScale(0.5);
    runSeconds(1.5);
    EXPECT_EQ(world().activeScene().name, "Boot");
    runSeconds(0.6);
    EXPECT_EQ(world().activeScene().name, "Logo");
}

// Sets no scene source of its own, so Boot is loaded from the game's own data and the test checks
// that data instead of a scene built in code.
class ShippedBootSceneTest : public gamekit::GameTest {};

TEST_F(ShippedBootSceneTest, AsksForTheLogoAfterOneSecond) {
    // The capture begins before the scene loads and stays open to the end, because a failed
    // request for the logo can be seen only in the log.
    engine::LogCapture log;
    world().loadNow("Boot");
    ASSERT_EQ(world().activeScene().name, "Boot");
    // Asserted first, since without this component in the scene data the wait below would prove
    // nothing about it.
    ASSERT_TRUE(world().findFirst<game::ChangeFakeScene>());
    runSeconds(0.95);
    EXPECT_EQ(world().activeScene().name, "Boot");
    runSeconds(0.1);
    // The logo scene may not ship yet; the request for it is what the boot scene owes.
    EXPECT_TRUE(world().activeScene().name == "Logo" || log.contains("Scene 'Logo' could not be loaded"));
}

} // namespace

// The scene manager: set-up, the easy-mode autosave, pausing, device detection and the pause counters.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/quality.hpp"
#include "engine/storage/preferences.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/pickups/hidden_map.hpp"
#include "game/level/pickups/key.hpp"
#include "game/level/platforms/platform_hidden.hpp"
#include "tests/game/kit/scene_manager_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using gametest::SceneManagerTest;

// Adds nothing to its base and only gives these tests a suite name of their own. The helpers they
// lean on, such as load, enter, runFor, frames, built and extra, are inherited.
class GameManagerTest : public SceneManagerTest {};

// --- Set-up -------------------------------------------------------------------------------------------

TEST_F(GameManagerTest, SetUpRunsATenthOfASecondAfterStart) {
    // Raised before the scene loads, so the last check on it can pass only if the set-up itself
    // lowered it.
    G::respawnCalled = true;
    load("Map01");
    // 0.05 s is half of the delay, so both checks below prove that nothing has been set up yet.
    // The next run brings the total to 0.15 s, past the 0.1 s mark.
    runFor(0.05);
    EXPECT_TRUE(manager().currentSceneName.empty());
    EXPECT_TRUE(G::respawnCalled);
    runFor(0.1);
    EXPECT_EQ(manager().currentSceneName, "Map01");
    EXPECT_EQ(manager().mapWihoutNumber, std::optional<std::string>("Map"));
    EXPECT_EQ(G::level, std::optional<std::string>("Level_"));
    EXPECT_FALSE(G::respawnCalled) << "a respawn left over from another scene must not block this one";
    EXPECT_TRUE(app().platform().screenNeverSleeps);
    EXPECT_EQ(app().platform().targetFrameRate, -1);
}

TEST_F(GameManagerTest, SetUpCountsLevelTotalsIncludingInactiveObjects) {
    // Assigned before enter, so that the objects are already there when the set-up counts them.
    extra = [](engine::World& w, engine::Object& root, const std::string&) {
        w.createStaged("Crate1", &root).add<game::Crate>();
        engine::Object& section = w.createStaged("Section", &root);
        // The inactive section holds one crate, one secret and the only enemy. A count that
        // skipped inactive objects would give 1, 1 and 0 instead of 2, 2 and 1.
        section.setOwnActive(false);
        w.createStaged("Crate2", &section).add<game::Crate>();
        w.createStaged("Secret1", &section).add<game::HiddenMap>();
        // Two different components count as secrets: one HiddenMap and one PlatformHidden make the
        // total of 2.
        w.createStaged("Secret2", &root).add<game::PlatformHidden>();
        w.createStaged("Enemy", &section).add<game::EnemiesDamage>();
        w.createStaged("Key", &root).add<game::Key>();
    };
    enter("Map01");
    EXPECT_EQ(G::totalCratesLvl, 2);
    EXPECT_EQ(G::totalSecretsLvl, 2);
    EXPECT_EQ(G::totalEnemiesLvl, 1);
    EXPECT_EQ(G::totalKeysLvl, 1);
    EXPECT_EQ(G::totalChestsLvl, 0);
    EXPECT_EQ(G::totalCollectableLvl, 0);
}

TEST_F(GameManagerTest, SetUpRefillsHealthCopiesNightFlagsAndReadsTheTutorialFlag) {
    app().prefs().writeInt("tutorialIsDone", 1);
    extra = [](engine::World&, engine::Object&, const std::string&) {};
    // With load the test gets a gap before the set-up runs, in which night mode and health can
    // still be changed. The 0.15 s below then carries it past the 0.1 s delay.
    load("Map02");
    manager().nightMode = true;
    auto globals = world().findFirst<G>();
    ASSERT_TRUE(globals);
    // Hurt on purpose, so that the refill can be seen. The check compares with startingHealth and
    // so does not depend on what full health is.
    globals->playerHealth = 1;
    runFor(0.15);
    EXPECT_EQ(globals->playerHealth, globals->startingHealth);
    EXPECT_TRUE(G::nightMode);
    EXPECT_TRUE(G::tutorialIsDone);
}

TEST_F(GameManagerTest, SetUpRestoresTheStoredQualityLevel) {
    // The two preferences disagree on purpose, 2 against 3. The level must end at 2, so
    // LastQuality decides, and the engine's own key must read 0 afterwards.
    app().prefs().writeInt("LastQuality", 2);
    app().prefs().writeInt(engine::Quality::preferenceKey, 3);
    enter("Map01");
    EXPECT_EQ(app().module<engine::Quality>().level(), 2);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(app().prefs().readInt(engine::Quality::preferenceKey, -1), 0);
}

TEST_F(GameManagerTest, LanguageComesFromThePreferenceWhenItIsKnown) {
    struct Case {
        const char* stored; // none: no preference
        // Goes straight into G::lang before the scene is entered, as if an earlier scene had
        // chosen it. It wins over the stored preference: ESP is stored, ENG is set, and ENG stays.
        std::optional<std::string> alreadySet;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {nullptr, std::nullopt, "CAT"},     // the scene's default
        {"ZHO", std::nullopt, "ZHO"},       // the stored choice
        {"../../etc", std::nullopt, "CAT"}, // never a path: back to the scene's default
        {"ESP", std::string("ENG"), "ENG"}, // a language already chosen this run stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Run by hand so that each row starts from a fresh fixture. The test framework has already
        // called SetUp once before the body and calls TearDown once after it, so tearing down
        // first keeps the calls in pairs.
        TearDown();
        SetUp();
        // The scene's default, the preference and the language already set must all be in place
        // between SetUp and enter, because the set-up picks the language from them.
        sceneLanguage = "CAT";
        if (c.stored) app().prefs().writeString("currentLang", c.stored);
        G::lang = c.alreadySet;
        enter("Map01");
        EXPECT_EQ(G::lang, std::optional<std::string>(c.expected));
    }
}

TEST_F(GameManagerTest, MissingPauseButtonIsLoggedAndSetUpGoesOn) {
    engine::LogCapture log;
    extra = [](engine::World& w, engine::Object& root, const std::string&) {
        // Renaming is enough to make the button missing, since it is looked up by its name.
        root.findChild("CanvasControls")->findChild("Pause")->setName("Elsewhere");
        (void)w;
    };
    enter("Map01");
    // At least one error is asked for, not exactly one, so that further messages about the same
    // missing button do not fail the test.
    EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    EXPECT_EQ(manager().currentSceneName, "Map01");
    EXPECT_EQ(G::level, std::optional<std::string>("Level_")) << "the steps after the pause button still ran";
}

TEST_F(GameManagerTest, MapPatternNeedsMapFollowedByDigits) {
    struct Case {
        const char* name;
        bool map;
    };
    // The match starts at the first letter, so xMap01 fails, and at least one digit must follow,
    // so Map alone fails. Text after the digits is allowed, which lets Map03DEMO through.
    for (const Case& c : std::vector<Case>{{"Map01", true},
                                           {"Map03DEMO", true},
                                           {"Map", false},
                                           {"MainMenu", false},
                                           {"xMap01", false},
                                           {"CompleteLevel", false}})
        EXPECT_EQ(game::GameManager::StartsWithMapAndContainsDigits(c.name), c.map) << c.name;
}

// --- Easy-mode autosave -------------------------------------------------------------------------------

TEST_F(GameManagerTest, AutosaveMatrix) {
    // Only Reload and Respawn change the steps in the loop below. The other two entries run the
    // same code and differ just in the scene and the slot of their rows.
    enum class Entry { FromAnotherScene, ContinueSave, Reload, Respawn };
    struct Case {
        const char* label;
        bool easy;
        bool demo;
        Entry entry;
        std::string scene;
        // None is replaced by Slot1 in the loop, before the scene is entered.
        std::optional<std::string> slot;
        int expectedSlotFile; // 0: no file written
    };
    // A file is expected only when easy mode is on, the scene has no start time yet and its name
    // is in the map order in use. Map03 with Slot2 meets all three and gives file 2. Map03DEMO
    // belongs to the demo order, so with the demo off it gives none.
    const std::vector<Case> cases = {
        {"easy, new map", true, false, Entry::FromAnotherScene, "Map01", std::nullopt, 1},
        {"easy, continue into slot 2", true, false, Entry::ContinueSave, "Map03", "Slot2", 2},
        {"easy, level reload", true, false, Entry::Reload, "Map02", "Slot1", 0},
        {"easy, respawn", true, false, Entry::Respawn, "Map02", "Slot1", 0},
        {"hard, new map", false, false, Entry::FromAnotherScene, "Map01", "Slot1", 0},
        {"hard, continue", false, false, Entry::ContinueSave, "Map03", "Slot3", 0},
        {"easy, not a map of the order", true, false, Entry::FromAnotherScene, "Tutorial", "Slot1", 0},
        {"easy, demo map outside the demo", true, false, Entry::FromAnotherScene, "Map03DEMO", "Slot1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        G::easyMode = c.easy;
        G::isDemo = c.demo;
        G::currentSlot = c.slot.value_or("Slot1");
        // A stored start time is what marks the scene as already played in this run. The value is
        // 0, so it is the presence of the entry that counts and not its size.
        if (c.entry == Entry::Reload) G::sceneStartTimes[c.scene] = 0.0f;
        // Opened before the scene is entered, because the line with "Saved" is written during the
        // set-up.
        engine::LogCapture log;
        enter(c.scene);
        if (c.entry == Entry::Respawn) {
            // A respawn never sets the scene up again; asking for the timer again saves nothing.
            std::filesystem::remove(slotPath(1));
            // The first entry in easy mode did save, so both its file and its log line have to go.
            // Otherwise the checks below would find that first save and take it for one made by
            // the respawn.
            log.clear();
            manager().GetSceneTime();
        }
        // Looks at all three slots, so a save into the wrong slot fails as well. An expected value
        // of 0 equals no n, which means that none of the files may exist.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(std::filesystem::exists(slotPath(n)), n == c.expectedSlotFile) << "slot " << n;
        EXPECT_EQ(gametest::loggedLine(log, "Saved"), c.expectedSlotFile != 0);
        // The start time is recorded in every row, whether or not a file was written.
        EXPECT_TRUE(G::sceneStartTimes.count(c.scene));
    }
}

TEST_F(GameManagerTest, DemoOrderSavesItsOwnMaps) {
    G::easyMode = true;
    G::isDemo = true;
    G::currentSlot = "Slot1";
    // Map02 is part of the demo order, so the demo flag does not hold the save back. Slot1 leads
    // to the file of slot 1.
    enter("Map02");
    EXPECT_TRUE(std::filesystem::exists(slotPath(1)));
}

TEST_F(GameManagerTest, LevelTimerStartsOnTheRealClockAtFirstSetUpOnly) {
    // One second passes before the map is entered. A timer that began with the scene would read
    // close to 0, while the real clock gives more than 0.9.
    runFor(1.0);
    enter("Map01");
    // Taken as a copy, to be compared after a second visit two seconds later. If that visit wrote
    // a new start time, the two values would differ.
    float first = G::sceneStartTimes.at("Map01");
    EXPECT_GT(first, 0.9f);
    runFor(2.0);
    enter("Map01");
    EXPECT_EQ(G::sceneStartTimes.at("Map01"), first);
}

// --- Pausing ------------------------------------------------------------------------------------------

TEST_F(GameManagerTest, PauseMatrix) {
    struct Case {
        std::string scene;
        bool popUp;
        double scaleWhilePaused;
        bool pausedWhilePaused;
        double scaleAfter;
        bool pausedAfter;
        bool inMenusAfter;
    };
    // In the two menu scenes the scale stays at 1 and inMenus stays true after closing, with or
    // without a pop-up. In a map the pause sets the scale to 0. Closing brings it back to 1, but
    // an open pop-up keeps it at 0 and TimePaused true, while inMenus still turns false.
    const std::vector<Case> cases = {
        {"MainMenu", false, 1, false, 1, false, true},      {"MainMenu", true, 1, false, 1, false, true},
        {"CompleteLevel", false, 1, false, 1, false, true}, {"CompleteLevel", true, 1, false, 1, false, true},
        {"Map01", false, 0, true, 1, false, false},         {"Map01", true, 0, true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + (c.popUp ? " with a pop-up" : ""));
        TearDown();
        SetUp();
        enter(c.scene);
        // CompleteLevel starts with inMenus false, unlike MainMenu, yet both end with it true once
        // the pause menu has been opened and closed.
        EXPECT_EQ(G::inMenus, c.scene == "MainMenu");
        manager().PauseBtn();
        frames(1);
        EXPECT_TRUE(G::inMenus);
        EXPECT_TRUE(built.canvasPause->ownActive());
        EXPECT_EQ(app().clock().timeScale(), c.scaleWhilePaused);
        EXPECT_EQ(G::TimePaused, c.pausedWhilePaused);
        // Raised between opening and closing, because it is closing that depends on it: UnpauseBtn
        // leaves time stopped while a pop-up is open.
        G::popUpOpened = c.popUp;
        manager().UnpauseBtn();
        frames(1);
        EXPECT_EQ(app().clock().timeScale(), c.scaleAfter);
        EXPECT_EQ(G::TimePaused, c.pausedAfter);
        EXPECT_EQ(G::inMenus, c.inMenusAfter);
        EXPECT_TRUE(built.pauseButton->ownActive());
    }
}

TEST_F(GameManagerTest, PauseInAMapStopsGameTimeButFramesGoOn) {
    enter("Map01");
    manager().PauseBtn();
    frames(1);
    // Both clock values are read after the first paused frame, so the 30 frames that follow must
    // add nothing at all to them.
    double gameTime = app().clock().gameTime();
    uint64_t steps = app().clock().stepCount();
    frames(30);
    EXPECT_EQ(app().clock().gameTime(), gameTime);
    EXPECT_EQ(app().clock().stepCount(), steps);
    EXPECT_FALSE(built.pauseButton->ownActive());
    EXPECT_FLOAT_EQ(built.pauseButton->get<engine::ImageView>()->colour.a, 0.2f);
}

TEST_F(GameManagerTest, PausingBeforeTheMusicStartsItAtOnceAndAgainLater) {
    load("Map01");
    // 0.3 s lies after the set-up at 0.1 s and before the music at 0.6 s, so the delayed start is
    // still waiting when the pause comes.
    runFor(0.3);
    ASSERT_FALSE(manager().soundManager) << "the music starts 0.6 s after the start";
    ASSERT_TRUE(manager().hasPendingCall("DelayedGetAndPlayMusic"));
    manager().PauseBtn();
    // Checked without running a frame, so the start has to happen inside PauseBtn itself.
    EXPECT_TRUE(manager().soundManager) << "the pause started the music at once";
    // Far longer than the 0.3 s the delayed call has left, but that call waits on game time, which
    // the pause has stopped.
    runFor(2.0);
    EXPECT_TRUE(manager().hasPendingCall("DelayedGetAndPlayMusic")) << "game time stands still";
    manager().UnpauseBtn();
    // Game time goes on from about 0.3 s to about 0.8 s, which passes the 0.6 s mark, and the
    // waiting call is used up even though the music is already there.
    runFor(0.5);
    EXPECT_FALSE(manager().hasPendingCall("DelayedGetAndPlayMusic")) << "the pending start still ran";
}

TEST_F(GameManagerTest, PauseWithoutSoundManagerLogsAndStillPauses) {
    // Has to be set before enter, since the scene is built without the sound manager there.
    withSoundManager = false;
    enter("Map01");
    // Opened only after the scene is entered, so that errors logged during the set-up are not
    // counted as coming from the pause.
    engine::LogCapture log;
    manager().PauseBtn();
    frames(1);
    EXPECT_GE(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(G::TimePaused);
    EXPECT_EQ(app().clock().timeScale(), 0);
    manager().UnpauseBtn();
    frames(1);
    EXPECT_FALSE(G::TimePaused);
}

TEST_F(GameManagerTest, PopUpClosingRestartsTimeAfterTheMenuClosed) {
    enter("Map01");
    manager().PauseTime(); // the hint pop-up opened
    G::popUpOpened = true;
    manager().PauseBtn();
    manager().UnpauseBtn();
    // Closing the menu keeps time stopped here because the pop-up flag was up when UnpauseBtn ran.
    frames(2);
    EXPECT_TRUE(G::TimePaused);
    // Called while the flag is still up. Unlike UnpauseBtn, it restarts time without regard to the
    // pop-up, so the pop-up's own closing is not held back by its flag.
    manager().UnpauseTime(); // the pop-up's closing animation ended
    G::popUpOpened = false;
    frames(1);
    EXPECT_FALSE(G::TimePaused);
    EXPECT_EQ(app().clock().timeScale(), 1);
}

TEST_F(GameManagerTest, PauseBoxHooksShowPanelsThenShrinkTheBoxAndRestoreTheMainMenu) {
    withCanvasMain = true;
    enter("Map01");
    engine::Object& box = *built.pauseBox;
    manager().PauseBtn();
    frames(20); // the opening state's 0.2 s, on real time while game time stands still
    EXPECT_TRUE(box.child(0)->ownActive());
    EXPECT_TRUE(box.child(1)->ownActive());
    EXPECT_FALSE(built.canvasMain->ownActive());
    manager().UnpauseBtn();
    // Closing also takes a few frames. By the end the two panels are off, the box has an x scale
    // of 0 and the main canvas is back.
    frames(20);
    EXPECT_FALSE(box.child(0)->ownActive());
    EXPECT_FALSE(box.child(1)->ownActive());
    EXPECT_EQ(box.localScale().x, 0);
    EXPECT_TRUE(built.canvasMain->ownActive());
}

TEST_F(GameManagerTest, ClosedPauseBoxKeepsTheMainMenuHiddenWhileControlSettingsAreOpen) {
    withCanvasMain = true;
    enter("Map01");
    manager().PauseBtn();
    frames(20);
    // Set while the pause box is open and before it closes. The box still shrinks to 0, and only
    // the return of the main canvas is left out.
    G::settingControlCanvasOpened = true;
    manager().UnpauseBtn();
    frames(20);
    EXPECT_EQ(built.pauseBox->localScale().x, 0);
    EXPECT_FALSE(built.canvasMain->ownActive());
}

// --- Pause-menu counters ------------------------------------------------------------------------------

TEST_F(GameManagerTest, CountersFillTheirLabelsAndFollowLaterValues) {
    enter("Map01");
    // The label shows the coins of this map plus those carried over: 3 + 4 gives 7 here, and 5 + 4
    // gives 9 in the second round.
    G::currentCoins = 3;
    G::lastMapCoins = 4;
    G::lives = 2;
    G::currentScore = 1234;
    manager().PauseBtn();
    // The labels are read right after PauseBtn with no frame in between, so they must be filled
    // within the call.
    EXPECT_EQ(built.coins->text(), "7");
    EXPECT_EQ(built.lives->text(), "x 2");
    // The score is padded with zeros to seven digits, so 1234 becomes 0001234.
    EXPECT_EQ(built.score->text(), "0001234");
    manager().UnpauseBtn();
    G::currentCoins = 5;
    G::lives = 1;
    // Eight digits are wider than the padding and must come out whole, not cut to seven.
    G::currentScore = 98765432;
    // The second fill finds "x 2" in the lives label and no longer the [count] mark. The pattern
    // must therefore be remembered from the first fill, or later values would never show.
    manager().PauseBtn();
    EXPECT_EQ(built.coins->text(), "9");
    EXPECT_EQ(built.lives->text(), "x 1");
    EXPECT_EQ(built.score->text(), "98765432");
}

TEST_F(GameManagerTest, CoinCounterHidesIconAndNumberAtZero) {
    struct Case {
        int current, carried;
        bool shown;
    };
    // The sum decides, so one carried coin is enough to show the counter. The row with -3 and 1
    // adds up to -2 and stays hidden, which means the test is for more than zero and not for other
    // than zero.
    for (const Case& c : std::vector<Case>{{0, 0, false}, {0, 1, true}, {2, 0, true}, {-3, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.current) + "+" + std::to_string(c.carried));
        TearDown();
        SetUp();
        enter("Map01");
        G::currentCoins = c.current;
        G::lastMapCoins = c.carried;
        manager().CoinCounter();
        EXPECT_EQ(built.coinIcon->ownActive(), c.shown);
        EXPECT_EQ(built.coinBackground->ownActive(), c.shown);
        // The number is hidden through its alpha, while the icon and the background are switched
        // off as objects.
        EXPECT_EQ(built.coins->colour().a, c.shown ? 1.0f : 0.0f);
    }
}

TEST_F(GameManagerTest, CoinCounterWritesItsFirstChildText) {
    enter("Map01");
    engine::Object& label = built.coins->object();
    // With a text below it, the label itself is a caption and must keep its own words. The number
    // goes into the first child instead, where "x [count]" becomes "x 3".
    label.get<engine::TextView>()->setText("Coins");
    auto& number = world().createObject("Number", &label).add<engine::TextView>();
    number.setText("x [count]");
    world().createObject("Second", &label).add<engine::TextView>().setText("[count]");
    G::currentCoins = 3;
    manager().CoinCounter();
    EXPECT_EQ(number.text(), "x 3");
    EXPECT_EQ(built.coins->text(), "Coins") << "the caption stays";
    EXPECT_EQ(number.colour().a, 1.0f);
    G::currentCoins = 0;
    manager().CoinCounter();
    // At zero the text is still written and only its alpha hides it.
    EXPECT_EQ(number.text(), "x 0");
    EXPECT_EQ(number.colour().a, 0.0f);
}

TEST_F(GameManagerTest, MenuScenesDoNotRefreshTheCounters) {
    enter("CompleteLevel");
    G::lives = 3;
    manager().PauseBtn();
    // A refresh would have turned this into "x 3", so the untouched pattern shows that the
    // counters were skipped.
    EXPECT_EQ(built.lives->text(), "x [count]");
}

// --- Input devices ------------------------------------------------------------------------------------

TEST_F(GameManagerTest, GamepadDetection) {
    struct Case {
        const char* label;
        bool connectRealPad;
        float stick;
        bool button;
        bool lastInputOnScreenPad; // the on-screen pad, named "Gamepad", had the latest input
        bool connected;
        bool used;
    };
    const std::vector<Case> cases = {
        {"only the on-screen pad", false, 0.5f, true, true, false, false},
        {"real pad at rest", true, 0.0f, false, false, true, false},
        {"stick at 0.10", true, 0.10f, false, false, true, false},
        {"stick at 0.11", true, 0.11f, false, false, true, true},
        {"button pressed", true, 0.0f, true, false, true, true},
        {"current pad is the on-screen one", true, 0.5f, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        enter("Map01");
        // Raised by hand, so that a pad in use visibly has to take the keyboard's place, and an
        // idle pad visibly has to leave it alone.
        G::keyboardUsed = true;
        G::touchControlsUsed = true;
        engine::Input& input = app().module<engine::Input>();
        engine::Gamepad* real = c.connectRealPad ? &input.connectGamepad() : nullptr;
        // The on-screen pad gets the input when the row asks for it and also when no real pad is
        // connected. Otherwise the real one does.
        engine::Gamepad& active = c.lastInputOnScreenPad || !real ? input.virtualGamepad() : *real;
        // The order matters: the real pad is pressed first and the on-screen one after it, so that
        // the latest input belongs to the on-screen pad. In that row even gamepadConnected must be
        // false, although a real pad is there.
        if (real && &active != real) real->setButton(engine::controls::ButtonSouth, 1); // earlier input
        // The stick counts only beyond a small dead zone: 0.10 is still rest and 0.11 is use.
        active.setStick(engine::controls::LeftStick, {c.stick, 0});
        if (c.button) active.setButton(engine::controls::ButtonEast, 1);
        // The frames run while entering may have left this set, and a pad already taken as in use
        // is not examined again. Clearing it makes DetectGamepad look afresh.
        manager().previousGamepadDetected = false;
        manager().DetectGamepad();
        EXPECT_EQ(G::gamepadConnected, c.connected);
        EXPECT_EQ(G::gamepadUsed, c.used);
        EXPECT_EQ(G::keyboardUsed, !c.used);
        EXPECT_EQ(manager().previousGamepadDetected, c.used);
    }
}

TEST_F(GameManagerTest, GamepadInUseIsNotExaminedAgainUntilAnotherDeviceTakesOver) {
    enter("Map01");
    engine::Input& input = app().module<engine::Input>();
    engine::Gamepad& pad = input.connectGamepad();
    pad.setButton(engine::controls::ButtonSouth, 1);
    frames(1);
    EXPECT_TRUE(G::gamepadUsed);
    // Nothing is pressed any more, yet the pad keeps its place, because no other device has taken
    // over.
    pad.setButton(engine::controls::ButtonSouth, 0);
    frames(1);
    EXPECT_TRUE(G::gamepadUsed) << "while the pad stays the device in use it is not examined";
    input.keyboard().setKey("a", true);
    frames(1);
    EXPECT_TRUE(G::keyboardUsed);
    // Released so that only the pad check is left to act. The keyboard then stays the device in
    // use because nothing replaced it, not because a key is held.
    input.keyboard().setKey("a", false);
    frames(1);
    EXPECT_FALSE(G::gamepadUsed) << "examined again, the idle pad is not the device in use";
    EXPECT_TRUE(G::keyboardUsed);
}

TEST_F(GameManagerTest, HeldKeyMakesTheKeyboardTheDeviceInUse) {
    enter("Map01");
    // Both other devices are marked as in use first, so the key has to clear the two flags and not
    // just set its own.
    G::gamepadUsed = true;
    G::touchControlsUsed = true;
    app().module<engine::Input>().keyboard().setKey("space", true);
    frames(1);
    EXPECT_TRUE(G::keyboardUsed);
    EXPECT_FALSE(G::gamepadUsed);
    EXPECT_FALSE(G::touchControlsUsed);
}

// --- Per-frame checks ---------------------------------------------------------------------------------

TEST_F(GameManagerTest, AggressiveAnimalsTurnEveryAnimalOfAMapOnce) {
    G::agressiveAnimals = true;
    extra = [](engine::World& w, engine::Object& root, const std::string&) {
        w.createStaged("Wolf", &root).add<game::AnimalsAITree>();
        engine::Object& section = w.createStaged("Section", &root);
        // The boar sits under an inactive section, so it turns aggressive only if the sweep takes
        // in inactive objects too.
        section.setOwnActive(false);
        w.createStaged("Boar", &section).add<game::AnimalsAITree>();
    };
    enter("Map01");
    frames(1);
    for (auto* animal : world().findAll<game::AnimalsAITree>(true))
        EXPECT_TRUE(animal->isAgressive);
    // Lowered once the sweep is done, which is how it runs a single time per scene.
    EXPECT_FALSE(manager().firstTimeCheck);
}

TEST_F(GameManagerTest, AggressiveAnimalsStayCalmOutsideMaps) {
    G::agressiveAnimals = true;
    extra = [](engine::World& w, engine::Object& root, const std::string&) {
        w.createStaged("Wolf", &root).add<game::AnimalsAITree>();
    };
    // The name lacks the Map-and-digits pattern, so the flag alone does not change the wolf.
    enter("Tutorial");
    frames(1);
    EXPECT_FALSE(world().findFirst<game::AnimalsAITree>()->isAgressive);
}

TEST_F(GameManagerTest, DeadGodCoolDownRunsOnGameTime) {
    enter("Map01");
    manager().DeadGodCoolDown = 1;
    runFor(0.5);
    // 1 less half a second is 0.5. The margin of 0.02 allows for time passing in whole frames.
    EXPECT_NEAR(manager().DeadGodCoolDown, 0.5f, 0.02f);
    manager().PauseTime();
    // Frames go on for a second while game time stands still. A countdown on the real clock would
    // have run out here.
    runFor(1.0);
    EXPECT_NEAR(manager().DeadGodCoolDown, 0.5f, 0.02f);
}

TEST_F(GameManagerTest, FormatTimeGivesWholeMinutesAndSeconds) {
    EXPECT_EQ(game::GameManager::FormatTime(0), "00:00");
    // 75.9 s is one minute and 15.9 s. The fraction is dropped and not rounded, or this would read
    // 01:16.
    EXPECT_EQ(game::GameManager::FormatTime(75.9f), "01:15");
    // There is no hours part, so minutes run on past 59.
    EXPECT_EQ(game::GameManager::FormatTime(3600), "60:00");
}

} // namespace

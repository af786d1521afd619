// The menus as `make demo` plays them, from the boot scene with the tutorial stored as done: a new game
// from the main menu through the save-slot hub's fresh-start door and the intro, skipped by a held finger,
// into Map01; and a second run whose slot 1 holds Map02, which the hub loads and continues.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/data_to_save.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"

namespace {

using G = game::GlobalVarsInGame;

struct MenuRun {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    std::optional<std::string> slot;
    int lives = 0;
    bool sword = false;
    bool easy = false;
    std::optional<game::DataToSave> slot1;

    std::optional<uint64_t> first(const std::string& kind, const std::string& text) const {
        for (const app::TraceLine& l : trace)
            if (l.kind == kind && l.text.find(text) != std::string::npos) return l.frame;
        return std::nullopt;
    }
    std::vector<std::string> unexplained() const {
        std::vector<std::string> out;
        for (const app::TraceLine& l : trace)
            if (l.kind == "error" || l.kind == "warning") out.push_back(l.kind + ": " + l.text);
        return out;
    }
};

class BootMenus : public ::testing::Test {
protected:
    void SetUp() override {
        G::resetToDefaults();
        folder_ =
            std::filesystem::temp_directory_path() /
            ("platformer-e2e-menus-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "prefs.json") << R"({"tutorialIsDone": {"type": "int", "value": 1}})"
                                              << "\n";
    }
    void TearDown() override {
        G::resetToDefaults();
        std::filesystem::remove_all(folder_);
    }

    // What the Map01 demo leaves in slot 1: Map02 entered with three lives and the sword.
    void saveMap02InSlot1() {
        game::DataToSave d = game::DataToSave::blank();
        d.scene.name = "Map02";
        d.level = "Map02";
        d.lastLevel = 1;
        d.lives = 3;
        d.hasSword = true;
        d.sword = true;
        std::ofstream(folder_ / "Slot1.save", std::ios::binary) << game::SaveSystem::Encode(d);
    }

    using EachFrame = std::function<void(app::PlaySession&, const MenuRun&)>;

    // One run of the program on the folder, from `scene` (a map in easy mode when `easy`).
    MenuRun run(const std::string& script, int frames, const std::string& scene = "Boot", bool easy = false,
                const EachFrame& eachFrame = {}) {
        MenuRun r;
        app::SessionSettings s;
        s.dataDir = PLATFORMER_DATA_DIR;
        s.saveDir = folder_;
        s.scene = scene;
        s.easy = easy;
        s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / script;
        app::PlaySession play(s, [&r](const app::TraceLine& line) {
            r.trace.push_back(line);
            if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
        });
        std::string error;
        if (!play.start(error)) {
            ADD_FAILURE() << error;
            return r;
        }
        for (int i = 0; i < frames; ++i) {
            play.frame();
            if (eachFrame) eachFrame(play, r);
        }
        r.slot = G::currentSlot;
        r.lives = G::lives;
        r.sword = G::hasSword;
        r.easy = G::easyMode;
        if (auto bytes = std::ifstream(folder_ / "Slot1.save", std::ios::binary))
            r.slot1 = game::SaveSystem::Decode(
                std::string(std::istreambuf_iterator<char>(bytes), std::istreambuf_iterator<char>()), "Slot1.save");
        return r;
    }

    std::filesystem::path folder_;
};

TEST_F(BootMenus, NewGameGoesThroughTheHubAndTheSkippedIntroIntoMap01) {
    const MenuRun r = run("boot_new_game.input", 1300); // the Makefile's --frames
    EXPECT_EQ(r.scenes, (std::vector<std::string>{"Boot", "Logo", "MainMenu", "ChooseMenu", "Intro", "Map01"}));

    // Two seconds after the menu opens the start button is selected; the arrows move down and back up.
    const auto menu = r.first("scene", "MainMenu loaded");
    const auto start = r.first("menu", "'BtnStart' is selected");
    ASSERT_TRUE(menu && start);
    EXPECT_NEAR(static_cast<double>(*start - *menu), 120, 3);
    const auto options = r.first("menu", "'BtnOptions' is selected");
    ASSERT_TRUE(options);
    EXPECT_GT(*options, *start);

    // No save: only the fresh-start doors are open, and the easy one hands on easy mode.
    const auto hub = r.first("scene", "ChooseMenu loaded");
    ASSERT_TRUE(hub);
    EXPECT_EQ(r.first("door", "'DoorContinue' is closed"), hub);
    EXPECT_EQ(r.first("door", "'DoorFreshStartEasy' is open"), hub);
    EXPECT_TRUE(r.easy);
    EXPECT_EQ(r.slot, "Slot1");

    // The held finger skips the film at its limit (2 s); lifting it afterwards only cancels the hold.
    const auto intro = r.first("scene", "Intro loaded");
    const auto skip = r.first("log", "Skip to time: 50");
    const auto map01 = r.first("scene", "Map01 loaded");
    ASSERT_TRUE(intro && skip && map01);
    EXPECT_NEAR(static_cast<double>(*skip - 700), 120, 3); // the finger goes down at frame 700
    EXPECT_TRUE(r.first("log", "cancel skip intro"));
    // The film's last scene, 50 s to 54 s, then the map.
    EXPECT_NEAR(static_cast<double>(*map01 - *skip), 240, 10);

    // A new game: full lives, an autosave of Map01 into the hub's slot.
    EXPECT_TRUE(r.first("save", "autosave: Map01 written to Slot1"));
    EXPECT_EQ(r.lives, G::startingLives);
    ASSERT_TRUE(r.slot1);
    EXPECT_EQ(r.slot1->level, std::optional<std::string>("Map01"));
    EXPECT_EQ(r.unexplained(), std::vector<std::string>{});
}

TEST_F(BootMenus, SecondRunContinuesTheSavedMapFromTheHub) {
    saveMap02InSlot1();
    const MenuRun r = run("boot_continue.input", 900); // the Makefile's --frames
    EXPECT_EQ(r.scenes, (std::vector<std::string>{"Boot", "Logo", "MainMenu", "ChooseMenu", "Map02"}));

    // The hub picks the newest slot, loads it and opens the continue door in place of the fresh start.
    EXPECT_TRUE(r.first("log", "Last modified slot: Slot1"));
    const auto hub = r.first("scene", "ChooseMenu loaded");
    ASSERT_TRUE(hub);
    EXPECT_EQ(r.first("door", "'DoorContinue' is open"), hub);
    EXPECT_EQ(r.first("door", "'DoorFreshStartEasy' is closed"), hub);
    EXPECT_TRUE(r.first("log", "Hub: the slot holds Map02; the continue door opens"));

    // The saved map goes on with the slot's lives and sword, not the main menu's fresh start.
    EXPECT_TRUE(r.first("save", "autosave: Map02 written to Slot1"));
    EXPECT_EQ(r.lives, 3);
    EXPECT_TRUE(r.sword);
    EXPECT_EQ(r.slot, "Slot1");
    EXPECT_EQ(r.unexplained(), std::vector<std::string>{});
}

// The fields of a slot record that a continue must bring back, read from the record and from the
// game-wide state.
struct SavedField {
    const char* name;
    double (*saved)(const game::DataToSave&);
    double (*restored)();
};

#define SAVED_FIELD(field, global)                                                                                     \
    SavedField {                                                                                                       \
#field, [](const game::DataToSave&                                                                             \
                       d) { return static_cast<double>(d.field); }, [] { return static_cast<double>(G::global); }      \
    }
const SavedField kSavedFields[] = {
    SAVED_FIELD(lastLevel, lastLevel),
    SAVED_FIELD(lives, lives),
    SAVED_FIELD(sword, hasSword),
    SAVED_FIELD(currentCoins, currentCoins),
    SAVED_FIELD(lastMapCoins, lastMapCoins),
    SAVED_FIELD(currentScore, currentScore),
    SAVED_FIELD(lastMapScore, lastMapScore),
    SAVED_FIELD(godModeUsedDetected, godModeUsedDetected),
    SAVED_FIELD(bombCount, bombCount),
    SAVED_FIELD(hasBomb, hasBomb),
    SAVED_FIELD(hasBow, hasBow),
    SAVED_FIELD(hasShield, hasShield),
    SAVED_FIELD(shieldingTime, shieldingTime),
    SAVED_FIELD(hasLamp, hasLamp),
    SAVED_FIELD(hasTorch, hasTorch),
    SAVED_FIELD(arrowsCount, arrowsCount),
    SAVED_FIELD(plungerCount, plungerCount),
    SAVED_FIELD(hasHammer, hasHammer),
    SAVED_FIELD(epStatueCount, epStatueCount),
    SAVED_FIELD(hasEphemeral, hasEphemeral),
    SAVED_FIELD(everlastingSword, everlastingSword),
    SAVED_FIELD(everlastingLamp, everlastingLamp),
    SAVED_FIELD(everlastingHammer, everlastingHammer),
    SAVED_FIELD(everlastingShield, everlastingShield),
    SAVED_FIELD(inGameTotalFoundCoins, inGameTotalFoundCoins),
    SAVED_FIELD(inGameTotalFoundSecrets, inGameTotalFoundSecrets),
    SAVED_FIELD(inGameTotalFoundKeys, inGameTotalFoundKeys),
    SAVED_FIELD(inGameTotalOpenedChests, inGameTotalOpenedChests),
    SAVED_FIELD(inGameTotalOpenedCrates, inGameTotalOpenedCrates),
    SAVED_FIELD(inGameTotalKilledEnemies, inGameTotalKilledEnemies),
    SAVED_FIELD(inGameTotalFoundCollectable, inGameTotalFoundCollectable),
    SAVED_FIELD(inGameTotalCollectedCoins, inGameTotalCollectedCoins),
    SAVED_FIELD(inGameTotalTime, inGameTotalTime),
    SAVED_FIELD(inGameTotalSecrets, inGameTotalSecrets),
    SAVED_FIELD(inGameTotalotalKeys, inGameTotalKeys),
    SAVED_FIELD(inGameTotalChests, inGameTotalChests),
    SAVED_FIELD(inGameTotalCrates, inGameTotalCrates),
    SAVED_FIELD(inGameTotalEnemies, inGameTotalEnemies),
    SAVED_FIELD(inGameTotalCollectable, inGameTotalCollectable),
};
#undef SAVED_FIELD

TEST_F(BootMenus, ARestartContinuesTheSavedGameWithItsInventoryCountersAndMap) {
    // The first program run: the Map01 demo, which ends in Map02 and autosaves it on entry.
    const MenuRun first = run("map01.input", 2300, "Map01", true);
    ASSERT_TRUE(first.first("save", "autosave: Map02 written to Slot1"));
    ASSERT_TRUE(first.slot1);
    const game::DataToSave saved = *first.slot1;
    // What Map01 gave: a life lost, the sword, the dummy's 200 points, the key, the collectable.
    EXPECT_EQ(saved.level, std::optional<std::string>("Map02"));
    EXPECT_EQ(saved.lastLevel, 1);
    EXPECT_EQ(saved.lives, G::startingLives - 1);
    EXPECT_TRUE(saved.sword);
    EXPECT_EQ(saved.currentScore, 200);
    EXPECT_EQ(saved.lastMapScore, 200) << "the score at the end of Map01's completion screen";
    EXPECT_EQ(saved.inGameTotalFoundKeys, 1);
    EXPECT_EQ(saved.inGameTotalKilledEnemies, 1);
    EXPECT_EQ(saved.inGameTotalFoundCollectable, 1);
    EXPECT_EQ(saved.inGameTotalEnemies, 4);
    EXPECT_GT(saved.inGameTotalTime, 20);

    // The program ends; a new one starts from the defaults on the same folder and continues from the hub.
    G::resetToDefaults();
    struct Restored {
        std::string scene;
        std::optional<std::string> level;
        std::vector<double> values;
        std::string lives, score, coins;
        std::optional<std::string> inHand;
    } restored;
    std::optional<uint64_t> map02;
    const MenuRun second =
        run("boot_continue.input", 900, "Boot", false, [&](app::PlaySession& play, const MenuRun& r) {
            const uint64_t now = play.frameCount();
            engine::ScriptedInput& script = play.app().module<engine::Input>().script();
            if (!map02 && !r.scenes.empty() && r.scenes.back() == "Map02") {
                // In the continued map: pause to read the counters, then the next-weapon shoulder.
                map02 = now;
                script.press(now + 19, "escape");
                script.release(now + 23, "escape");
                script.press(now + 69, "escape");
                script.release(now + 73, "escape");
                script.press(now + 129, "<Gamepad>/rightShoulder");
                script.release(now + 133, "<Gamepad>/rightShoulder");
            }
            if (!map02) return;
            if (now == *map02 + 60) {
                restored.scene = play.world().activeScene().name;
                restored.level = G::lastLevelPlayed;
                for (const SavedField& f : kSavedFields)
                    restored.values.push_back(f.restored());
                auto text = [&](const char* name) {
                    engine::Object* o = play.world().findByName(name);
                    engine::TextView* view = o ? o->get<engine::TextView>() : nullptr;
                    return view ? view->text() : std::string("(none)");
                };
                restored.lives = text("LivesTxt");
                restored.score = text("ScoreTxt");
                restored.coins = text("CoinTxt");
            }
            if (now == *map02 + 160) restored.inHand = G::currentEquipedWeapon;
        });
    ASSERT_TRUE(map02);
    EXPECT_EQ(second.scenes, (std::vector<std::string>{"Boot", "Logo", "MainMenu", "ChooseMenu", "Map02"}));

    // The map and every saved field, as the continued game holds them.
    EXPECT_EQ(restored.scene, "Map02");
    EXPECT_EQ(restored.level, std::optional<std::string>("Map02"));
    ASSERT_EQ(restored.values.size(), std::size(kSavedFields));
    for (size_t i = 0; i < std::size(kSavedFields); ++i)
        EXPECT_EQ(restored.values[i], kSavedFields[i].saved(saved)) << kSavedFields[i].name;

    // What the player sees of it: the pause menu's counters, and the sword taken in hand by the shoulder.
    char score[32];
    std::snprintf(score, sizeof score, "Score: %07d", saved.currentScore);
    EXPECT_EQ(restored.lives, "Lives: " + std::to_string(saved.lives));
    EXPECT_EQ(restored.score, score);
    EXPECT_EQ(restored.coins, "Coins: " + std::to_string(saved.currentCoins + saved.lastMapCoins));
    EXPECT_EQ(restored.inHand, std::optional<std::string>("sword"));
    EXPECT_TRUE(second.first("weapon", "in hand: sword"));

    // Entering the continued map saves again; the new record is the old one, field for field.
    ASSERT_TRUE(second.first("save", "autosave: Map02 written to Slot1"));
    ASSERT_TRUE(second.slot1);
    EXPECT_EQ(second.slot1->level, saved.level);
    EXPECT_EQ(second.slot1->scene.name, "Map02");
    for (const SavedField& f : kSavedFields)
        EXPECT_EQ(f.saved(*second.slot1), f.saved(saved)) << f.name;
    EXPECT_EQ(second.unexplained(), std::vector<std::string>{});
}

} // namespace

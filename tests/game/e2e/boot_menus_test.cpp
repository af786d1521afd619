// The menus as `make demo` plays them, from the boot scene with the tutorial stored as done: a new game
// from the main menu through the save-slot hub's fresh-start door and the intro, skipped by a held finger,
// into Map01; and a second run whose slot 1 holds Map02, which the hub loads and continues.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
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

    MenuRun run(const std::string& script, int frames) {
        MenuRun r;
        app::SessionSettings s;
        s.dataDir = PLATFORMER_DATA_DIR;
        s.saveDir = folder_;
        s.scene = "Boot";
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
        for (int i = 0; i < frames; ++i)
            play.frame();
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

} // namespace

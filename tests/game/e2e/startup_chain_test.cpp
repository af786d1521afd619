// The start-up chain as `make demo` runs it: from the boot scene through the logo to the main menu, once
// with nothing stored (English, the scene's default) and once with Chinese stored by an earlier run.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kFrames = 300; // the Makefile's --frames for these segments

struct StartRecord {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    std::optional<std::string> lang;
    std::string startLabel, startFont;

    // Errors and warnings but the known one: the pause button's night icon switch is not a registered class
    // yet, and every scene set-up with the touch controls reports it (as in the map demo).
    std::vector<std::string> unexplained() const {
        std::vector<std::string> out;
        for (const app::TraceLine& l : trace)
            if ((l.kind == "error" || l.kind == "warning") && l.text.find("ChangeIconNight") == std::string::npos)
                out.push_back(l.kind + ": " + l.text);
        return out;
    }
    bool traced(const std::string& kind, const std::string& text) const {
        for (const app::TraceLine& l : trace)
            if (l.kind == kind && l.text.find(text) != std::string::npos) return true;
        return false;
    }
    const app::TraceLine* first(const std::string& kind, const std::string& text) const {
        for (const app::TraceLine& l : trace)
            if (l.kind == kind && l.text.find(text) != std::string::npos) return &l;
        return nullptr;
    }
};

StartRecord runFromBoot(const std::optional<std::string>& storedLang) {
    StartRecord r;
    G::resetToDefaults();
    const auto folder = std::filesystem::temp_directory_path() /
                        ("platformer-e2e-boot-" + storedLang.value_or("none") + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (storedLang)
        std::ofstream(folder / "prefs.json")
            << R"({"currentLang": {"type": "string", "value": ")" << *storedLang << "\"}}\n";

    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = folder;
    s.scene = "Boot";
    app::PlaySession play(s, [&r](const app::TraceLine& line) {
        r.trace.push_back(line);
        if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
    });
    std::string error;
    if (!play.start(error)) {
        ADD_FAILURE() << error;
        return r;
    }
    for (int i = 0; i < kFrames; ++i)
        play.frame();
    r.lang = G::lang;
    if (engine::Object* o = play.world().findByName("BtnStart"))
        if (auto* t = o->get<engine::TextView>()) {
            r.startLabel = t->text();
            r.startFont = t->font();
        }
    G::resetToDefaults();
    std::filesystem::remove_all(folder);
    return r;
}

TEST(StartupChain, BootLogoMainMenuInTheDefaultLanguage) {
    const StartRecord r = runFromBoot(std::nullopt);
    EXPECT_EQ(r.scenes, (std::vector<std::string>{"Boot", "Logo", "MainMenu"}));
    EXPECT_EQ(r.lang, "ENG");
    EXPECT_TRUE(r.traced("log", "Language ENG opened from Lang/ENG"));
    EXPECT_TRUE(r.traced("text", "'TxtRecommend' reads \"Best played with a gamepad\" in the font Default"));
    EXPECT_TRUE(r.traced("text", "'BtnStart' reads \"Start\" in the font Default"));
    EXPECT_EQ(r.startLabel, "Start");
    // The boot scene waits a second; the logo holds for 1.5 s before its one-second fade-out.
    const app::TraceLine* logo = r.first("scene", "Logo loaded");
    const app::TraceLine* menu = r.first("scene", "MainMenu loaded");
    ASSERT_TRUE(logo && menu);
    EXPECT_NEAR(static_cast<double>(logo->frame), 60, 3);
    EXPECT_NEAR(static_cast<double>(menu->frame - logo->frame), 150, 10);
    const app::TraceLine* recommend = r.first("text", "'TxtRecommend'");
    ASSERT_TRUE(recommend);
    EXPECT_GT(recommend->frame, logo->frame + 50); // after the logo's first second
    EXPECT_EQ(r.unexplained(), std::vector<std::string>{});
}

TEST(StartupChain, StoredChineseUsesTheChineseFont) {
    const StartRecord r = runFromBoot(std::string("ZHO"));
    EXPECT_EQ(r.scenes, (std::vector<std::string>{"Boot", "Logo", "MainMenu"}));
    EXPECT_EQ(r.lang, "ZHO");
    EXPECT_TRUE(r.traced("log", "Language ZHO opened from Lang/ZHO"));
    EXPECT_TRUE(r.traced("text", "'TxtRecommend' reads \"建议使用手柄游玩\" in the font Chinese"));
    EXPECT_EQ(r.startLabel, "开始");
    EXPECT_EQ(r.startFont, "Chinese");
    EXPECT_EQ(r.unexplained(), std::vector<std::string>{});
}

TEST(StartupChain, StoredCodeOutsideTheGameFallsBackToTheDefault) {
    const StartRecord r = runFromBoot(std::string("../../etc/passwd"));
    EXPECT_EQ(r.lang, "ENG");
    EXPECT_TRUE(r.traced("warning", "unknown stored language"));
    EXPECT_EQ(r.startLabel, "Start");
}

} // namespace

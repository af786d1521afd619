#pragma once
// A small scene around a GameManager: the kept game-wide state, a sound manager, the pause canvas with
// its animated pause box and counters, the touch-controls canvas with its pause button, and a main-menu
// canvas. Each test names the scene it enters and adds what it varies; the data folder is a fresh
// temporary one, and the game-wide state starts at its defaults.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_view.hpp"
#include "game/components.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/pause/change_icon_night.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace gametest {

// A whole log line, not a part of one (paths in messages may hold any word).
inline bool loggedLine(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

// Opening and closing states carry the pause-box hooks; interface animators run on unscaled time.
inline constexpr const char* pauseBoxController = R"({
  "name": "PauseBox",
  "parameters": [ {"name": "ShowP", "type": "trigger"}, {"name": "CloseP", "type": "trigger"} ],
  "layers": [ { "name": "Base", "default": "Hidden", "states": [
    { "name": "Hidden", "length": 1, "loop": true,
      "transitions": [ {"to": "Opening", "conditions": [{"param": "ShowP", "op": "trigger"}]} ] },
    { "name": "Opening", "length": 0.2, "hooks": ["StartStatePause"],
      "transitions": [ {"to": "Shown", "exitTime": 1} ] },
    { "name": "Shown", "length": 1, "loop": true,
      "transitions": [ {"to": "Closing", "conditions": [{"param": "CloseP", "op": "trigger"}]} ] },
    { "name": "Closing", "length": 0.2, "hooks": ["EndStatePause"],
      "transitions": [ {"to": "Hidden", "exitTime": 1} ] } ] } ]
})";

// What the kit built in the scene last entered.
struct BuiltScene {
    engine::Ref<game::GameManager> manager;
    engine::Ref<engine::Object> canvasPause;
    engine::Ref<engine::Object> pauseBox;
    engine::Ref<engine::Object> pauseButton;
    engine::Ref<engine::Object> canvasMain;
    engine::Ref<engine::TextView> coins;
    engine::Ref<engine::TextView> lives;
    engine::Ref<engine::TextView> score;
    engine::Ref<engine::Object> coinIcon;
    engine::Ref<engine::Object> coinBackground;
};

class SceneManagerTest : public ::testing::Test {
protected:
    // Set before entering a scene to change what it holds.
    bool withSoundManager = true;
    bool withCanvasMain = false;
    std::string sceneLanguage = "ENG";
    engine::PlatformKind platform = engine::PlatformKind::Other;
    // Extra objects for the scene, built staged under the scene's root.
    std::function<void(engine::World&, engine::Object& root, const std::string& scene)> extra;

    void SetUp() override {
        dataDir = gamekit::freshTestFolder("game_");
        game::GlobalVarsInGame::resetToDefaults();
        game::registerComponents();
    }

    void TearDown() override {
        app_.reset();
        game::GlobalVarsInGame::resetToDefaults();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The application, made on first use so that settings above can still change.
    engine::Application& app() {
        if (!app_) {
            engine::AppSettings settings;
            settings.dataFolder = dataDir;
            settings.platform = platform;
            app_ = std::make_unique<engine::Application>(settings);
            app_->platform().kind = platform;
            world().setBuildList(
                {"Logo", "MainMenu", "Tutorial", "ChooseMenu", "Intro", "Map01", "Map02", "Map03", "CompleteLevel"});
            world().setSceneSource([this](engine::World& w, const std::string& scene) {
                build(w, scene);
                return true;
            });
        }
        return *app_;
    }
    engine::World& world() { return app().world(); }
    game::GameManager& manager() { return *built.manager; }

    // Loads the scene and runs until its manager has set it up (0.1 s after its start).
    void enter(const std::string& scene) {
        world().loadNow(scene);
        runFor(0.15);
    }
    // Loads the scene and runs no frame.
    void load(const std::string& scene) { world().loadNow(scene); }
    void runFor(double seconds) { app().runFor(seconds); }
    void frames(int n) { app().frames(n); }

    std::filesystem::path slotPath(int n) const { return dataDir / ("Slot" + std::to_string(n) + ".save"); }

    BuiltScene built;
    std::filesystem::path dataDir;

private:
    void build(engine::World& w, const std::string& scene) {
        built = {};
        engine::Object& root = w.createStaged(scene + "Root");

        // Its own root, so that it can be kept across scene loads.
        auto& globals = w.createStaged("GlobalVars").add<game::GlobalVarsInGame>();
        globals.playerHealth = 3;
        if (withSoundManager) w.createStaged("SoundManager", &root).add<game::SoundManager>();

        engine::Object& canvasPause = w.createStaged("CanvasPause", &root);
        // Active from the start, as in the scenes: an animator that is switched on forgets its triggers.
        canvasPause.add<engine::Canvas>();
        engine::Object& box = w.createStaged("PauseBox", &canvasPause);
        auto& animator = box.add<engine::StateAnimator>();
        animator.controller = engine::AnimController::fromJson(pauseBoxController);
        animator.clock = engine::AnimClock::Unscaled;
        for (const char* panel : {"PanelPause", "PanelButtons"})
            w.createStaged(panel, &box).setOwnActive(false);
        auto text = [&](const char* n, const char* content) {
            auto& t = w.createStaged(n, &box).add<engine::TextView>();
            t.setText(content);
            return engine::Ref<engine::TextView>(t);
        };
        built.coins = text("CoinTxt", "[count]");
        built.lives = text("LivesTxt", "x [count]");
        built.score = text("ScoreTxt", "[count]");
        built.coinIcon = &w.createStaged("UiCoin", &box);
        built.coinBackground = &w.createStaged("BgCoins", &box);

        engine::Object& controls = w.createStaged("CanvasControls", &root);
        controls.add<engine::Canvas>();
        engine::Object& pauseButton = w.createStaged("Pause", &controls);
        pauseButton.add<engine::ImageView>();
        pauseButton.add<game::ChangeIconNight>();

        engine::Object* mainMenu = nullptr;
        if (withCanvasMain) {
            mainMenu = &w.createStaged("CanvasMain", &root);
            mainMenu->setOwnActive(false);
        }

        engine::Object& managerObject = w.createStaged("GameManager", &root);
        auto& gm = managerObject.add<game::GameManager>();
        gm.canvasPause = &canvasPause;
        gm.coinTxt = built.coins;
        gm.livesText = built.lives;
        gm.ScoreOnPauseMenu = built.score;
        gm.uiCoin = built.coinIcon;
        gm.bgCoins = built.coinBackground;
        gm.canvasMain = mainMenu;
        gm.currentLang = sceneLanguage;
        gm.playerOne = engine::TemplateRef("Hero/PlayerOneParent");
        gm.Mouse = true;

        if (extra) extra(w, root, scene);

        built.manager = gm;
        built.canvasPause = &canvasPause;
        built.pauseBox = &box;
        built.pauseButton = &pauseButton;
        built.canvasMain = mainMenu;
    }

    std::unique_ptr<engine::Application> app_;
};

} // namespace gametest

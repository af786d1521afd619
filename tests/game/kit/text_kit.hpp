#pragma once
// A test application on the shipped data with a temporary user folder of its own (the preferences go
// there), the game-wide state at its defaults, and helpers for translated texts.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/text_view.hpp"
#include "game/components.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/language_controller.hpp"
#include "game/text/localisation/translate.hpp"
#include "game/text/localisation/xml_reader.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace gametest {

class TextTest : public ::testing::Test {
protected:
    std::filesystem::path userDir;
    std::filesystem::path dataRoot = PLATFORMER_DATA_DIR;
    std::unique_ptr<engine::Application> app_;

    void SetUp() override {
        userDir = gamekit::freshTestFolder("game_text_");
        game::GlobalVarsInGame::resetToDefaults();
        game::registerComponents();
    }
    void TearDown() override {
        app_.reset();
        game::GlobalVarsInGame::resetToDefaults();
        std::error_code ec;
        std::filesystem::remove_all(userDir, ec);
    }

    engine::Application& app() {
        if (!app_) {
            engine::AppSettings s;
            s.dataRoot = dataRoot;
            s.dataFolder = userDir;
            app_ = std::make_unique<engine::Application>(s);
        }
        return *app_;
    }
    engine::World& world() { return app().world(); }
    engine::Preferences& prefs() { return app().prefs(); }

    // The scene's manager object with its language table, as the shipped manager template has it.
    game::XMLReader& makeManager() {
        engine::Object& o = world().createObject("GameManager");
        auto& manager = o.add<game::GameManager>();
        manager.onLogo = true; // no scene set-up: the test drives the language itself
        return o.add<game::XMLReader>();
    }
    // An interface text with a key, enabled with its fields set, as a scene load makes it.
    game::Translate& makeText(const std::string& name, const std::string& key,
                              const std::string& initial = "scene text") {
        engine::Object& o = world().createStaged(name);
        o.add<engine::TextView>().setText(initial);
        auto& t = o.add<game::Translate>();
        t.msgParam = key;
        world().commitStaged(o);
        return t;
    }
    static std::string shown(const game::Translate& t) { return t.get<engine::TextView>()->text(); }
    static std::string fontOf(const game::Translate& t) { return t.get<engine::TextView>()->font(); }
};

} // namespace gametest

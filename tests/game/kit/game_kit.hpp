#pragma once
// The shared kit of the game tests: one application per test with the game's component classes
// registered, the game-wide state at its process-start values before and after each test, and small
// helpers to make objects, templates and frames.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/data/template.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "game/components.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace gamekit {

// Every class-wide field of the game-wide state back to its value at process start.
inline void resetGlobals() {
    game::GlobalVarsInGame::resetToDefaults();
}

inline engine::AppSettings testSettings() {
    engine::AppSettings s;
    s.dataRoot = PLATFORMER_DATA_DIR;
    return s;
}

inline void registerGameTypes() {
    static const bool once = (game::registerComponents(), true);
    (void)once;
}

// A folder under the temporary directory named after `prefix`, the running test and this process, so
// that tests run side by side never share one; the '/' of parameterised names become '_'.
inline std::filesystem::path testFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid());
    for (char& c : name)
        if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() / name;
}

// The same folder, empty.
inline std::filesystem::path freshTestFolder(const std::string& prefix) {
    const std::filesystem::path dir = testFolder(prefix);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A template built from JSON text (the file format of templates/), without a file.
inline engine::TemplateRef templateFrom(const std::string& json, const std::string& path = "Test/Inline") {
    return engine::TemplateRef(std::shared_ptr<const engine::Template>(engine::Template::fromText(json, path)));
}

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(engine::AppSettings settings = testSettings()) : app(std::move(settings)) {
        registerGameTypes();
        resetGlobals();
    }
    ~GameTest() override { resetGlobals(); }

    engine::World& world() { return app.world(); }
    engine::Object& make(std::string name, engine::Object* parent = nullptr) {
        return world().createObject(std::move(name), parent);
    }
    // A new object carrying one component of T.
    template <class T> T& makeWith(std::string name, engine::Object* parent = nullptr) {
        return make(std::move(name), parent).template add<T>();
    }
    void runFrames(int n) { app.frames(n); }
    void runSeconds(double seconds) { app.runFor(seconds); }

    engine::Application app;
};

} // namespace gamekit

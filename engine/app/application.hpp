#pragma once
// The application: owns the world, the clocks and the services, and runs the frame loop headless and
// deterministically (the real clock is virtual, advanced by the loop).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/app/platform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class DataFolder;
class Preferences;

struct AppSettings {
    std::filesystem::path dataRoot;   // data/ (scenes, templates, resources, project file)
    std::filesystem::path dataFolder; // where preferences and saves go; empty: the user's data directory
    double frameDt = 1.0 / 60.0;
    double fixedStep = 0.02;
    int screenWidth = 1920;
    int screenHeight = 1080;
    uint64_t seed = 0;
    PlatformKind platform = PlatformKind::Other;
};

class Application {
public:
    explicit Application(AppSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of the running game (the latest one created and still alive).
    static Application& current();
    static Application* currentOrNull();

    World& world() { return *world_; }
    Clock& clock() { return world_->clock(); }
    Platform& platform() { return platform_; }
    const AppSettings& settings() const { return settings_; }
    // The user's data folder (preferences, save slots) and the preferences kept in it; saved on clean exit.
    DataFolder& dataFolder();
    Preferences& prefs();

    // Services. Each module type is created on first request and lives as long as the application.
    template <class M> M& module() {
        auto it = modules_.find(typeid(M));
        if (it != modules_.end()) return static_cast<M&>(*it->second);
        auto m = std::make_unique<M>(*this);
        M& ref = *m;
        addModule(typeid(M), std::move(m));
        return ref;
    }
    template <class M> M* findModule() {
        auto it = modules_.find(typeid(M));
        return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
    }

    // The loop.
    void frame() { frame(settings_.frameDt); }
    void frame(double dt);
    void frames(int n);
    void runFor(double seconds);
    // Runs frames until the predicate holds (checked after each frame); false when maxFrames ran out.
    bool runUntil(const std::function<bool()>& predicate, int maxFrames = 100000);
    void quit() { platform_.quitRequested = true; }
    bool quitRequested() const { return platform_.quitRequested; }
    void openAddress(const std::string& url);

private:
    void addModule(std::type_index type, std::unique_ptr<Module> m);

    AppSettings settings_;
    Platform platform_;
    std::unique_ptr<World> world_;
    std::map<std::type_index, std::unique_ptr<Module>> modules_;
    std::vector<Module*> moduleOrder_;
    std::vector<std::type_index> moduleTypes_;
    Application* previous_ = nullptr;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Preferences> prefs_;
};

} // namespace engine

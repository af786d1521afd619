#pragma once
// The data service: at start it reads the project file of the data root (a broken one is logged and the
// built-in table stays), gives the world its build list and becomes its scene source. It also holds the
// application's view of the resources.
#include <filesystem>

#include "engine/app/module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/scene_loader.hpp"

namespace engine {

class Application;

class DataModule : public Module {
public:
    explicit DataModule(Application& app);

    const std::filesystem::path& dataRoot() const { return loader_.dataRoot(); }
    Resources& resources() { return resources_; }
    const SceneLoader& scenes() const { return loader_; }
    // Whether a project file was read at start.
    bool projectLoaded() const { return projectLoaded_; }

    // The resources of the running application.
    static Resources& currentResources();

private:
    Resources resources_;
    SceneLoader loader_;
    bool projectLoaded_ = false;
};

} // namespace engine

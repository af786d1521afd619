#include "engine/data/data_module.hpp"

#include <system_error>

#include "engine/app/application.hpp"
#include "engine/core/project.hpp"
#include "engine/data/project_file.hpp"

namespace engine {

DataModule::DataModule(Application& app) : resources_(app.settings().dataRoot), loader_(app.settings().dataRoot) {
    const std::filesystem::path& root = app.settings().dataRoot;
    if (root.empty()) return; // no data: the built-in tables, and whatever scene source the caller sets
    std::filesystem::path file = root / "project.json";
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        projectLoaded_ = ProjectFile::loadInto(Project::current(), file);
        // The application's own step wins unless it kept the default.
        if (projectLoaded_ && app.settings().fixedStep == AppSettings{}.fixedStep)
            app.clock().setFixedStep(Project::current().fixedStep);
    }
    app.world().setBuildList(Project::current().scenes);
    loader_.install(app.world());
}

Resources& DataModule::currentResources() {
    return Application::current().module<DataModule>().resources();
}

} // namespace engine

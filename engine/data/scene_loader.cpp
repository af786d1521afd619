#include "engine/data/scene_loader.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace fs = std::filesystem;

std::vector<Object*> SceneLoader::buildFile(World& world, const fs::path& file, const fs::path& dataRoot,
                                            const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(label + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    SceneBlueprint bp = SceneBlueprint::compileText(text.str(), SceneBlueprint::Kind::Scene, label, dataRoot);
    return bp.build(world);
}

bool SceneLoader::load(World& world, const std::string& name) const {
    std::string why;
    if (!Resources::validPath(name, &why) || name.find('/') != std::string::npos) {
        log::error("Scene name '" + name + "' refused: " + (why.empty() ? "separator in a name" : why));
        return false;
    }
    fs::path file = dataRoot_ / "scenes" / (name + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    buildFile(world, file, dataRoot_, "scenes/" + name + ".json");
    return true;
}

void SceneLoader::install(World& world) const {
    SceneLoader copy = *this;
    world.setSceneSource([copy](World& w, const std::string& name) { return copy.load(w, name); });
}

} // namespace engine

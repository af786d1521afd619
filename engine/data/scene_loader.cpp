/*
 * Turns a scene name into staged objects in a world, with a process-wide cache of compiled
 * blueprints in between. A load checks the name, finds the file and hands it to the build step,
 * which asks the cache for a blueprint and builds from that. A cached entry is used only while the
 * file's size, its write time and a hash of the project's layer and tag names all match. The cache
 * map is shared by every loader and is touched only under its mutex.
 */
#include "engine/data/scene_loader.hpp"

#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Compiled scene files, kept for the process: a scene that is loaded again (a reload, a return to a map)
// is built from its blueprint without reading the file. A file that changed on disk, or a project table
// with other tags or layers, compiles again.
struct CompiledScene {
    std::uintmax_t size = 0;
    fs::file_time_type written{};
    size_t project = 0;
    // Shared, so a blueprint handed out stays alive when a newer compile replaces this entry.
    std::shared_ptr<const SceneBlueprint> blueprint;
};

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::string, CompiledScene>& compiledScenes() {
    static std::unordered_map<std::string, CompiledScene> c;
    return c;
}

// What a compiled scene depends on in the project table: its tag and layer names.
size_t projectStamp() {
    const Project& p = Project::current();
    std::string all;
    for (const std::string& l : p.layers)
        all += l + '\n';
    all += '\n';
    for (const std::string& t : p.tags)
        all += t + '\n';
    return std::hash<std::string>{}(all);
}

std::shared_ptr<const SceneBlueprint> compiledFile(const fs::path& file, const fs::path& dataRoot,
                                                   const std::string& label) {
    // Size and time are taken before the text is read. If the file is written in between, the
    // entry carries the old stamp and the next load compiles again.
    std::error_code ec;
    CompiledScene now;
    now.size = fs::file_size(file, ec);
    if (ec) throw LoadError(label + ": cannot be read");
    now.written = fs::last_write_time(file, ec);
    if (ec) throw LoadError(label + ": cannot be read");
    now.project = projectStamp();
    // The label is part of the key because it is compiled into the blueprint as its file name.
    const std::string key = file.string() + '\n' + dataRoot.string() + '\n' + label;
    {
        // The lock ends with this block and is not held while compiling. Two threads that miss
        // together both compile, and the later one's entry stays.
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto it = compiledScenes().find(key);
        if (it != compiledScenes().end() && it->second.size == now.size && it->second.written == now.written &&
            it->second.project == now.project)
            return it->second.blueprint;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(label + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // A LoadError leaves here before anything is stored, so a broken file is tried afresh on the
    // next load.
    now.blueprint = std::make_shared<const SceneBlueprint>(
        SceneBlueprint::compileText(text.str(), SceneBlueprint::Kind::Scene, label, dataRoot));
    std::lock_guard<std::mutex> lock(cacheMutex());
    compiledScenes()[key] = now;
    return now.blueprint;
}

} // namespace

std::vector<Object*> SceneLoader::buildFile(World& world, const fs::path& file, const fs::path& dataRoot,
                                            const std::string& label) {
    // The returned pointer lives until the end of this statement, which keeps the blueprint alive
    // through the build.
    return compiledFile(file, dataRoot, label)->build(world);
}

// False covers both a refused name and a missing file; a file that exists but fails to compile
// throws instead.
bool SceneLoader::load(World& world, const std::string& name) const {
    std::string why;
    // Scene names are flat: "Maps/Town" is refused even when it is a valid resource path. In that
    // case `why` is still empty, hence the fallback text below.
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
    // The callback holds its own copy, so this loader may be destroyed while the world still uses
    // the source.
    SceneLoader copy = *this;
    world.setSceneSource([copy](World& w, const std::string& name) { return copy.load(w, name); });
}

} // namespace engine

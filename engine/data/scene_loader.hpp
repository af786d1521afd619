#pragma once
// Scenes from <data root>/scenes/<Name>.json: the world's scene source. A scene that fails to load
// throws one LoadError; the world logs it and keeps the running scene.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path dataRoot) : dataRoot_(std::move(dataRoot)) {}

    // Builds the scene's objects staged; false when there is no scene of that name. Throws LoadError.
    bool load(World& world, const std::string& name) const;
    // Makes this the world's scene source.
    void install(World& world) const;
    // Builds a scene file's objects staged and returns its roots; throws LoadError. The file is read and
    // checked once per process and its blueprint kept (compiled again when the file changes).
    static std::vector<Object*> buildFile(World& world, const std::filesystem::path& file,
                                          const std::filesystem::path& dataRoot, const std::string& label);

    const std::filesystem::path& dataRoot() const { return dataRoot_; }

private:
    std::filesystem::path dataRoot_;
};

} // namespace engine

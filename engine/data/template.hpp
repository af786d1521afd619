#pragma once
// A template file: one root object with its subtree, read once per process and checked on first use.
// Copies are built staged and committed: an active copy gets wake and onEnable inside the call, begin
// before its first frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/vec.hpp"

namespace engine {

class Object;
class World;
class SceneBlueprint;
class JsonTree;

class Template {
public:
    // `file` names the template in messages.
    Template(nlohmann::json doc, std::string file);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The root object's name; copies are called "<name>(Clone)".
    std::string name() const;
    const std::string& file() const { return file_; }
    // The file as read.
    const nlohmann::json& document() const { return doc_; }
    // The file as a scene that places the template reads its objects from it.
    const JsonTree& tree() const;

    // World pose given, else the template's own; a parent keeps the world pose. None (with a logged error)
    // when the file does not load.
    Object* instantiate(World& world, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                        Object* parent = nullptr) const;
    // Checks the file against the registered classes (once); throws LoadError.
    const SceneBlueprint& blueprint(const std::filesystem::path& dataRoot) const;

    // The resource loader: parses the JSON, checks it on first use.
    static std::shared_ptr<Template> fromText(const std::string& text, const std::string& path);

private:
    nlohmann::json doc_;
    std::string file_;
    mutable std::unique_ptr<SceneBlueprint> compiled_;
    mutable std::unique_ptr<JsonTree> tree_;
    mutable std::string error_;      // a failed check, kept so it is not repeated
    mutable bool compiling_ = false; // a template that places itself is refused, not followed
};

} // namespace engine

#pragma once
// A scene or template file read and checked: its objects in file depth-first order with their settings,
// components and field setters, every reference already resolved to a place in the file. Building it
// creates the objects staged (no hooks); the caller commits them to the world.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec.hpp"
#include "engine/data/field_compiler.hpp"

namespace engine {

class World;
class Object;
class JsonTree;

class SceneBlueprint {
public:
    enum class Kind { Scene, Template };

    // Throws LoadError naming the file, the object path, the component and the field.
    static SceneBlueprint compile(const nlohmann::json& doc, Kind kind, const std::string& file,
                                  const std::filesystem::path& dataRoot);
    static SceneBlueprint compile(const JsonTree& doc, Kind kind, const std::string& file,
                                  const std::filesystem::path& dataRoot);
    // Parses the text first; bad JSON is a LoadError too.
    static SceneBlueprint compileText(const std::string& text, Kind kind, const std::string& file,
                                      const std::filesystem::path& dataRoot);

    // Creates the objects staged and sets their fields; returns the roots. `rootName` renames the first
    // root (template copies).
    std::vector<Object*> build(World& world, const std::string* rootName = nullptr) const;

    const std::string& file() const { return file_; }
    size_t objectCount() const { return nodes_.size(); }
    // The name of the first root (a template's name).
    const std::string& rootName() const;

private:
    struct FieldSpec {
        const FieldInfo* field = nullptr;
        FieldApplier apply;
    };
    struct ComponentSpec {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<FieldSpec> fields;
    };
    struct Node {
        std::string name;
        std::string label; // path for messages
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{1, 1, 1};
        int parent = -1;
        std::vector<int> children;
        std::vector<ComponentSpec> components;
    };
    friend class BlueprintCompiler;

    std::string file_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
};

} // namespace engine

#pragma once
// A field naming a template: {"template": "Projectiles/Arrow"} (a file under templates/) or
// {"asset": "Prefabs/Exit"} (a template among the resources). The file is read on first use.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Object;
class Template;
class World;

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}
    explicit TemplateRef(std::shared_ptr<const Template> loaded);

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty() && !resolved_; }
    explicit operator bool() const { return !empty(); }
    // The template, read on first use; none (logged) when the file is missing or unreadable.
    std::shared_ptr<const Template> resolve(const std::filesystem::path& dataRoot) const;
    // The template's name, or the last part of the path before it is read.
    std::string name() const;

    bool operator==(const TemplateRef& o) const { return path_ == o.path_ && resolved_ == o.resolved_; }

private:
    std::string path_;
    mutable std::shared_ptr<const Template> resolved_;
};

// A copy of the template, named "<template name>(Clone)", keeping the template's active state. World
// pose given, else the template's own; a parent keeps the world pose. None (logged) when it cannot load.
Object* instantiate(World& world, const TemplateRef& t, std::optional<Vec3> position = {},
                    std::optional<Quat> rotation = {}, Object* parent = nullptr);
Object* instantiate(World& world, const TemplateRef& t, Object* parent);
Object* instantiate(World& world, std::string_view templatePath, std::optional<Vec3> position = {},
                    std::optional<Quat> rotation = {}, Object* parent = nullptr);
// In the world of the running application.
Object* instantiate(const TemplateRef& t, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                    Object* parent = nullptr);

template <> struct FieldTraits<TemplateRef> { static const FieldType& type(); };

} // namespace engine

/*
 * Holds one parsed template document and makes copies of it in a world. The document is turned
 * into a tree, and the tree into a blueprint, each on first need and then kept. A copy is built
 * staged from the blueprint, given its name, pose and parent, and committed last. The lazy results
 * sit in mutable members, so const calls fill them.
 */
#include "engine/data/template.hpp"

#include "engine/app/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/json_tree.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Template::Template(nlohmann::json doc, std::string file) : doc_(std::move(doc)), file_(std::move(file)) {}
// Defined here because the unique_ptr members need the complete blueprint and tree types to delete
// them.
Template::~Template() = default;

// Without a string "name" the file stem is used: "templates/Projectiles/Arrow.json" gives "Arrow".
std::string Template::name() const {
    if (doc_.is_object())
        if (auto it = doc_.find("name"); it != doc_.end() && it->is_string()) return it->get<std::string>();
    return std::filesystem::path(file_).stem().string();
}

std::shared_ptr<Template> Template::fromText(const std::string& text, const std::string& path) {
    return std::make_shared<Template>(nlohmann::json::parse(text), path);
}

const JsonTree& Template::tree() const {
    if (!tree_) tree_ = std::make_unique<JsonTree>(JsonTree::fromJson(doc_));
    return *tree_;
}

// The first outcome stands: later calls return the same blueprint or throw the same message,
// whatever `dataRoot` they pass.
const SceneBlueprint& Template::blueprint(const std::filesystem::path& dataRoot) const {
    if (compiled_) return *compiled_;
    if (!error_.empty()) throw LoadError(error_);
    // Reached when a call comes in while the check is still running. It throws outside the try
    // below, so the flag is cleared and the message stored by the outer call.
    if (compiling_) throw LoadError(file_ + ": the template places itself");
    compiling_ = true;
    try {
        compiled_ = std::make_unique<SceneBlueprint>(
            SceneBlueprint::compile(tree(), SceneBlueprint::Kind::Template, file_, dataRoot));
    } catch (const LoadError& e) {
        compiling_ = false;
        error_ = e.what();
        throw;
    }
    compiling_ = false;
    return *compiled_;
}

Object* Template::instantiate(World& world, std::optional<Vec3> position, std::optional<Quat> rotation,
                              Object* parent) const {
    const SceneBlueprint* bp = nullptr;
    try {
        bp = &blueprint(world.app().settings().dataRoot);
    } catch (const LoadError& e) {
        log::error(std::string("Cannot instantiate template: ") + e.what());
        return nullptr;
    }
    const std::string cloneName = bp->rootName() + "(Clone)";
    std::vector<Object*> roots = bp->build(world, &cloneName);
    // Relies on the build returning at least one root.
    Object& root = *roots.front();
    // The pose is set while the root has no parent, so local and world pose are the same.
    // Attaching afterwards with true keeps that pose.
    if (position) root.setLocalPosition(*position);
    if (rotation) root.setLocalRotation(*rotation);
    if (parent) root.attachTo(parent, true);
    // Committed last, so the hooks that run inside this call see the final pose and parent.
    world.commitStaged(root);
    return &root;
}

} // namespace engine

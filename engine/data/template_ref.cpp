/*
 * Lets a field or a call name a template by path and reads it only when a copy is wanted. A
 * reference holds a path, a loaded template or both, and remembers the template once found. The
 * free functions all end in one overload that resolves the reference and asks the template for the
 * copy. The field reader at the end turns JSON into setters that write such references into
 * objects being built.
 */
#include "engine/data/template_ref.hpp"

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/data/field_compiler.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/data/template_library.hpp"

namespace engine {

// A null pointer leaves the reference empty.
TemplateRef::TemplateRef(std::shared_ptr<const Template> loaded) : resolved_(std::move(loaded)) {
    if (resolved_) path_ = resolved_->file();
}

std::shared_ptr<const Template> TemplateRef::resolve(const std::filesystem::path& dataRoot) const {
    // Only success is remembered. After a miss each further call asks the library again and logs
    // again.
    if (!resolved_ && !path_.empty()) resolved_ = TemplateLibrary::get(dataRoot, path_);
    return resolved_;
}

std::string TemplateRef::name() const {
    // Once resolved, the template's own name is used, which can differ from the file's. Before
    // that, "Projectiles/Arrow" gives "Arrow", and a path without a slash is returned whole.
    if (resolved_) return resolved_->name();
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Object* instantiate(World& world, const TemplateRef& t, std::optional<Vec3> position, std::optional<Quat> rotation,
                    Object* parent) {
    if (t.empty()) {
        log::error("Cannot instantiate an empty template reference");
        return nullptr;
    }
    // A miss was already logged by the library, so null is passed on without a second message.
    auto tpl = t.resolve(world.app().settings().dataRoot);
    return tpl ? tpl->instantiate(world, position, rotation, parent) : nullptr;
}

Object* instantiate(World& world, const TemplateRef& t, Object* parent) {
    return instantiate(world, t, {}, {}, parent);
}

Object* instantiate(World& world, std::string_view templatePath, std::optional<Vec3> position,
                    std::optional<Quat> rotation, Object* parent) {
    // The reference is temporary and its resolved pointer goes with it; repeated calls avoid
    // rereading the file through the library's cache.
    return instantiate(world, TemplateRef(std::string(templatePath)), position, rotation, parent);
}

Object* instantiate(const TemplateRef& t, std::optional<Vec3> position, std::optional<Quat> rotation, Object* parent) {
    // Needs a running application, whose world receives the copy.
    return instantiate(Application::current().world(), t, position, rotation, parent);
}

const FieldType& FieldTraits<TemplateRef>::type() {
    // One static object serves every caller, and its address is the key the reader is registered
    // under. It must therefore be built before the registration below, which as a static also runs
    // just once.
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "template";
        f.typeName = "template";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            if (v.is_null()) return [](void* p, const BuildContext&) { *static_cast<TemplateRef*>(p) = TemplateRef(); };
            // Exactly one key is allowed, so an object with both "template" and "asset" is a wrong
            // type.
            if (!v.is_object() || v.size() != 1) FieldCompiler::wrongType(type, v);
            if (auto it = v.find("template"); it != v.end() && it->is_string()) {
                std::string path = it->get<std::string>();
                std::string why;
                if (!Resources::validPath(path, &why)) throw FieldValueError("template '" + path + "' refused: " + why);
                // Read lazily, but a missing file is a dangling reference now.
                if (!TemplateLibrary::exists(ctx.dataRoot(), path))
                    throw FieldValueError("dangling template reference '" + path + "'");
                // The setter captures just the path. Each object built gets its own unresolved
                // reference, and the file is read when that is first used.
                return [path](void* p, const BuildContext&) { *static_cast<TemplateRef*>(p) = TemplateRef(path); };
            }
            if (auto it = v.find("asset"); it != v.end() && it->is_string()) {
                std::string why;
                // Unlike a path, an asset is looked up while the field compiles, and all objects
                // built share the one template.
                auto a = ctx.resources().find(typeid(Template), it->get<std::string>(), &why);
                if (!a) throw FieldValueError("template asset '" + it->get<std::string>() + "': " + why);
                // The cast holds because the lookup asked for the Template type.
                auto tpl = std::static_pointer_cast<const Template>(a);
                return [tpl](void* p, const BuildContext&) { *static_cast<TemplateRef*>(p) = TemplateRef(tpl); };
            }
            // Reached when the single key is neither of the two or its value is no string, such as
            // {"template": 5}.
            FieldCompiler::wrongType(type, v);
        });
    (void)registered;
    return t;
}

} // namespace engine

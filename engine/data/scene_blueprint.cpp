#include "engine/data/scene_blueprint.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/data/template_library.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Positions farther out than this leave the physics without precision.
constexpr float maxCoordinate = 1e6f;

// Whether a field of the given reference type may hold a component of the class. Tested on a fresh
// instance, which is dropped at once (no instances outlive the check).
bool fieldAccepts(const FieldType& field, const TypeInfo& type) {
    static std::map<std::pair<const FieldType*, const TypeInfo*>, bool> known;
    auto key = std::make_pair(&field, &type);
    if (auto it = known.find(key); it != known.end()) return it->second;
    bool ok = false;
    if (type.create && field.accepts) {
        std::unique_ptr<Component> probe = type.create();
        ok = field.accepts(probe.get());
    }
    known[key] = ok;
    return ok;
}

bool isComment(const std::string& key) {
    return key == "comment" || key.rfind("//", 0) == 0;
}

// Reading objects and describing values both recurse once per level, so deeper documents are refused
// before reading rather than exhausting the stack. Real scenes stay far below this.
constexpr int maxNesting = 256;

bool nestedTooDeep(const nlohmann::json& doc) {
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&doc, 1}};
    while (!pending.empty()) {
        auto [j, depth] = pending.back();
        pending.pop_back();
        if (depth > maxNesting) return true;
        if (j->is_structured())
            for (const auto& child : *j)
                pending.emplace_back(&child, depth + 1);
    }
    return false;
}

} // namespace

// Reads one file into a blueprint; the context of every field reader.
class BlueprintCompiler final : public CompileContext {
public:
    BlueprintCompiler(SceneBlueprint& out, const std::filesystem::path& dataRoot)
        : out_(out), dataRoot_(dataRoot), resources_(dataRoot) {}

    void run(const nlohmann::json& doc, SceneBlueprint::Kind kind) {
        const nlohmann::json* roots = nullptr;
        if (kind == SceneBlueprint::Kind::Template) {
            if (!doc.is_object()) fail("", "", "", "a template is one object");
            readObject(doc, -1);
        } else {
            if (doc.is_array()) {
                roots = &doc;
            } else if (doc.is_object()) {
                for (auto it = doc.begin(); it != doc.end(); ++it)
                    if (it.key() != "objects" && !isComment(it.key()))
                        fail("", "", it.key(), "unknown member of a scene file");
                auto it = doc.find("objects");
                if (it == doc.end() || !it->is_array())
                    fail("", "", "objects", "a scene lists its root objects in \"objects\"");
                roots = &*it;
            } else {
                fail("", "", "", "a scene file is an array of objects or {\"objects\": [...]}");
            }
            for (const auto& r : *roots)
                readObject(r, -1);
        }
        for (const Pending& p : pending_) {
            scope_ = p.scope;
            compileFields(p);
        }
        scope_ = 0;
    }

    // --- CompileContext ---
    int resolveObject(const nlohmann::json& ref) override {
        if (!ref.is_object())
            throw FieldValueError("wrong type: expected a reference {\"ref\": path}, got " +
                                  FieldCompiler::describe(ref));
        for (auto it = ref.begin(); it != ref.end(); ++it)
            if (it.key() != "ref" && it.key() != "id" && it.key() != "component")
                throw FieldValueError("unknown member \"" + it.key() + "\" in a reference");
        if (auto it = ref.find("ref"); it != ref.end()) {
            if (!it->is_string()) throw FieldValueError("wrong type: \"ref\" must be a name path");
            return resolvePath(it->get_ref<const std::string&>());
        }
        if (auto it = ref.find("id"); it != ref.end()) {
            if (!it->is_string()) throw FieldValueError("wrong type: \"id\" must be a string");
            const auto& ids = scopes_[scope_].ids;
            auto found = ids.find(it->get<std::string>());
            if (found == ids.end())
                throw FieldValueError("dangling reference: no object with id '" + it->get<std::string>() + "'");
            return found->second;
        }
        throw FieldValueError("wrong type: expected a reference {\"ref\": path}, got " + FieldCompiler::describe(ref));
    }

    int resolvePath(std::string_view path) override {
        if (path.empty()) throw FieldValueError("dangling reference: empty path");
        // In a placed template, the first part names the template's root as the template file calls it.
        const Scope& scope = scopes_[scope_];
        const std::vector<int> placedRoot{scope.root};
        const std::vector<int>* candidates = scope.root < 0 ? &out_.roots_ : &placedRoot;
        int node = -1;
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string_view::npos) end = path.size();
            std::string_view part = path.substr(start, end - start);
            // "Name#k": the k-th (from 0) sibling of that name.
            int k = 0;
            if (size_t hash = part.rfind('#'); hash != std::string_view::npos && hash + 1 < part.size()) {
                std::string_view digits = part.substr(hash + 1);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 7) {
                    k = std::stoi(std::string(digits));
                    part = part.substr(0, hash);
                }
            }
            int found = -1;
            for (int c : *candidates)
                if ((candidates == &placedRoot ? scope.rootName : out_.nodes_[static_cast<size_t>(c)].name) == part &&
                    k-- == 0) {
                    found = c;
                    break;
                }
            if (found < 0) throw FieldValueError("dangling reference '" + std::string(path) + "'");
            node = found;
            candidates = &out_.nodes_[static_cast<size_t>(node)].children;
            start = end + 1;
        }
        return node;
    }

    std::pair<int, int> resolveComponent(int node, std::string_view typeName, const FieldType& field) override {
        const auto& n = out_.nodes_[static_cast<size_t>(node)];
        for (size_t i = 0; i < n.components.size(); ++i) {
            const TypeInfo& t = *n.components[i].type;
            if (!typeName.empty()) {
                if (t.name != typeName) continue;
                if (!fieldAccepts(field, t))
                    throw FieldValueError("wrong type: component " + t.name + " on '" + n.label + "' is not a " +
                                          field.typeName);
                return {node, static_cast<int>(i)};
            }
            if (fieldAccepts(field, t)) return {node, static_cast<int>(i)};
        }
        std::string what = typeName.empty() ? field.typeName : "component " + std::string(typeName);
        throw FieldValueError("dangling reference: no " + what + " on '" + n.label + "'");
    }

    const TypeInfo* componentType(int node, int index) const override {
        return out_.nodes_[static_cast<size_t>(node)].components[static_cast<size_t>(index)].type;
    }
    int componentCount(int node) const override {
        return static_cast<int>(out_.nodes_[static_cast<size_t>(node)].components.size());
    }
    const std::filesystem::path& dataRoot() const override { return dataRoot_; }
    Resources& resources() override { return resources_; }

private:
    struct Pending {
        int node;
        int component;
        const nlohmann::json* fields;
        int scope = 0;                        // where its references resolve
        const nlohmann::json* skip = nullptr; // fields a placement sets instead
    };
    // Names in references resolve per file: the scene's own objects, or one placed template's.
    struct Scope {
        int root = -1; // the placed template's root node; -1: the file's roots
        std::string rootName;
        int parent = 0; // the scope the placement was written in
        std::map<std::string, int> ids;
    };

    [[noreturn]] void fail(const std::string& object, const std::string& component, const std::string& field,
                           const std::string& what) const {
        std::string msg = out_.file_ + ":";
        if (!object.empty()) msg += " object '" + object + "',";
        if (!component.empty()) msg += " component '" + component + "',";
        if (!field.empty()) msg += " field '" + field + "',";
        msg.back() = ':';
        throw LoadError(msg + " " + what);
    }

    template <class F>
    void transformPart(const nlohmann::json& t, const char* key, const std::string& label, F&& read) {
        auto it = t.find(key);
        if (it == t.end()) return;
        if (!read(*it))
            fail(label, "", std::string("transform.") + key, "wrong type: got " + FieldCompiler::describe(*it));
    }

    // `placement`: the scene's entry that placed this template root, whose name, id, active state and
    // transform win over the template's own.
    void readObject(const nlohmann::json& j, int parent, const nlohmann::json* placement = nullptr) {
        if (!placement && j.is_object() && j.contains("template")) {
            readPlacement(j, parent);
            return;
        }
        std::vector<int>& siblings = parent < 0 ? out_.roots_ : out_.nodes_[static_cast<size_t>(parent)].children;
        std::string where = parent < 0 ? std::string() : out_.nodes_[static_cast<size_t>(parent)].label + "/";
        if (!j.is_object())
            fail(where + "#" + std::to_string(siblings.size()), "", "", "an object must be a JSON object");
        auto nameIt = j.find("name");
        if (nameIt == j.end() || !nameIt->is_string())
            fail(where + "#" + std::to_string(siblings.size()), "", "name", "every object needs a name");

        SceneBlueprint::Node node;
        node.name = nameIt->get<std::string>();
        if (placement)
            if (auto it = placement->find("name"); it != placement->end()) node.name = it->get<std::string>();
        // How many earlier siblings share the name, counted as they come so wide levels stay linear.
        int same = siblingNames_[std::to_string(parent) + '\0' + node.name]++;
        node.label = where + node.name + (same > 0 ? "#" + std::to_string(same) : "");
        node.parent = parent;
        const std::string label = node.label;

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const nlohmann::json& v = it.value();
            if (key == "name" || key == "components" || key == "children" || isComment(key)) continue;
            if (key == "tag") {
                if (!v.is_string())
                    fail(label, "", key, "wrong type: expected a tag name, got " + FieldCompiler::describe(v));
                if (!Project::current().hasTag(v.get<std::string>()))
                    fail(label, "", key, "unknown tag '" + v.get<std::string>() + "'");
                node.tag = v.get<std::string>();
            } else if (key == "layer") {
                if (v.is_string()) {
                    node.layer = Layers::index(v.get<std::string>());
                    if (node.layer < 0) fail(label, "", key, "unknown layer '" + v.get<std::string>() + "'");
                } else if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() < 32) {
                    node.layer = v.get<int>();
                } else {
                    fail(label, "", key,
                         "wrong type: expected a layer name or index 0-31, got " + FieldCompiler::describe(v));
                }
            } else if (key == "active") {
                if (placement && placement->contains("active")) continue;
                if (!v.is_boolean())
                    fail(label, "", key, "wrong type: expected bool, got " + FieldCompiler::describe(v));
                node.active = v.get<bool>();
            } else if (key == "id") {
                addId(v, label, scope_);
            } else if (key == "transform") {
                readTransform(v, label, node);
            } else {
                fail(label, "", key, "unknown member of an object");
            }
        }
        if (placement) {
            // The placement's own members, read in the scene's scope.
            if (auto it = placement->find("active"); it != placement->end()) {
                if (!it->is_boolean())
                    fail(label, "", "active", "wrong type: expected bool, got " + FieldCompiler::describe(*it));
                node.active = it->get<bool>();
            }
            if (auto it = placement->find("id"); it != placement->end()) addId(*it, label, scopes_[scope_].parent);
            if (auto it = placement->find("transform"); it != placement->end()) readTransform(*it, label, node);
        }

        int index = static_cast<int>(out_.nodes_.size());
        siblings.push_back(index);
        out_.nodes_.push_back(std::move(node));
        if (placement) scopes_[scope_].root = index;

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) fail(label, "", "components", "wrong type: expected an array");
            for (const auto& c : *it)
                readComponent(c, index);
        }
        if (placement) overrideFields(*placement, index);
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) fail(label, "", "children", "wrong type: expected an array");
            for (const auto& c : *it)
                readObject(c, index);
        }
    }

    void addId(const nlohmann::json& v, const std::string& label, int scope) {
        if (!v.is_string()) fail(label, "", "id", "wrong type: expected a string");
        if (!scopes_[static_cast<size_t>(scope)]
                 .ids.emplace(v.get<std::string>(), static_cast<int>(out_.nodes_.size()))
                 .second)
            fail(label, "", "id", "id '" + v.get<std::string>() + "' is used twice");
    }

    void readTransform(const nlohmann::json& v, const std::string& label, SceneBlueprint::Node& node) {
        const std::string key = "transform";
        if (!v.is_object()) fail(label, "", key, "wrong type: expected an object");
        for (auto t = v.begin(); t != v.end(); ++t)
            if (t.key() != "position" && t.key() != "rotation" && t.key() != "scale")
                fail(label, "", "transform." + t.key(), "unknown transform member");
        transformPart(v, "position", label, [&](const nlohmann::json& p) {
            auto x = JsonValues::vec3(p);
            // Far beyond any map the physics loses all precision: refused like a wrong value.
            if (x && !(std::fabs(x->x) <= maxCoordinate && std::fabs(x->y) <= maxCoordinate &&
                       std::fabs(x->z) <= maxCoordinate))
                fail(label, "", "transform.position", "out of range: beyond ±1000000");
            if (x) node.position = *x;
            return x.has_value();
        });
        transformPart(v, "rotation", label, [&](const nlohmann::json& r) {
            if (auto z = JsonValues::number(r)) {
                node.rotation = Quat::aboutZ(*z);
                return true;
            }
            if (r.is_array() && r.size() == 3) {
                auto e = JsonValues::vec3(r);
                if (e) node.rotation = Quat::euler(e->x, e->y, e->z);
                return e.has_value();
            }
            return false;
        });
        transformPart(v, "scale", label, [&](const nlohmann::json& s) {
            if (s.is_array() && s.size() == 2) {
                auto x = JsonValues::vec2(s);
                if (x) node.scale = {x->x, x->y, 1};
                return x.has_value();
            }
            auto x = JsonValues::vec3(s);
            if (x) node.scale = *x;
            return x.has_value();
        });
    }

    // {"template": "Kept/SoundManager", "name": ..., "id": ..., "active": ..., "transform": {...},
    //  "fields": {"Type": {field: value}}}: the template's objects, as if written here.
    void readPlacement(const nlohmann::json& j, int parent) {
        std::string where = parent < 0 ? std::string() : out_.nodes_[static_cast<size_t>(parent)].label + "/";
        auto nameIt = j.find("name");
        std::string label =
            where + (nameIt != j.end() && nameIt->is_string() ? nameIt->get<std::string>() : "#template");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "template" || key == "name" || key == "id" || key == "active" || key == "transform" ||
                key == "fields" || isComment(key))
                continue;
            fail(label, "", key, "unknown member of a template placement");
        }
        if (nameIt != j.end() && !nameIt->is_string())
            fail(label, "", "name", "wrong type: expected a string, got " + FieldCompiler::describe(*nameIt));
        const nlohmann::json& path = j["template"];
        if (!path.is_string())
            fail(label, "", "template", "wrong type: expected a template path, got " + FieldCompiler::describe(path));
        std::string why;
        auto tpl = TemplateLibrary::find(dataRoot_, path.get<std::string>(), &why);
        if (!tpl) fail(label, "", "template", "template '" + path.get<std::string>() + "': " + why);
        // Checked on its own first, so a fault inside it names the template's file.
        try {
            tpl->blueprint(dataRoot_);
        } catch (const LoadError& e) {
            fail(label, "", "template", e.what());
        }
        const nlohmann::json& doc = tpl->document();
        if (doc.contains("template")) fail(label, "", "template", "a template's root cannot place another template");

        Scope scope;
        scope.rootName = doc.at("name").get<std::string>();
        scope.parent = scope_;
        scopes_.push_back(std::move(scope));
        const int outer = scope_;
        scope_ = static_cast<int>(scopes_.size() - 1);
        readObject(doc, parent, &j);
        scope_ = outer;
    }

    // A placement's field values for the components of the template's root, by type ("Type", or "Type#k"
    // for the k-th of that type). They are read in the scene's scope, in place of the template's values.
    void overrideFields(const nlohmann::json& placement, int node) {
        auto it = placement.find("fields");
        if (it == placement.end()) return;
        const std::string label = out_.nodes_[static_cast<size_t>(node)].label;
        if (!it->is_object()) fail(label, "", "fields", "wrong type: expected an object of components");
        auto& comps = out_.nodes_[static_cast<size_t>(node)].components;
        for (auto c = it->begin(); c != it->end(); ++c) {
            std::string typeName = c.key();
            int k = 0;
            if (size_t hash = typeName.rfind('#');
                hash != std::string::npos && hash + 1 < typeName.size() &&
                typeName.find_first_not_of("0123456789", hash + 1) == std::string::npos && typeName.size() - hash < 7) {
                k = std::stoi(typeName.substr(hash + 1));
                typeName.resize(hash);
            }
            if (!c->is_object()) fail(label, typeName, "fields", "wrong type: expected an object of fields");
            int found = -1;
            for (size_t i = 0; i < comps.size() && found < 0; ++i)
                if (comps[i].type->name == typeName && k-- == 0) found = static_cast<int>(i);
            if (found < 0)
                fail(label, c.key(), "fields", "the template has no component '" + c.key() + "' on its root");
            for (Pending& p : pending_)
                if (p.node == node && p.component == found) p.skip = &*c;
            pending_.push_back({node, found, &*c, scopes_[scope_].parent, nullptr});
        }
    }

    void readComponent(const nlohmann::json& c, int node) {
        const std::string label = out_.nodes_[static_cast<size_t>(node)].label;
        if (!c.is_object()) fail(label, "", "components", "a component must be a JSON object");
        auto typeIt = c.find("type");
        if (typeIt == c.end() || !typeIt->is_string()) fail(label, "", "type", "every component needs a type");
        const std::string typeName = typeIt->get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type || !type->create) fail(label, typeName, "type", "unknown component type '" + typeName + "'");
        SceneBlueprint::ComponentSpec spec;
        spec.type = type;
        const nlohmann::json* fields = nullptr;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || isComment(key)) continue;
            if (key == "enabled") {
                if (!it->is_boolean())
                    fail(label, typeName, key, "wrong type: expected bool, got " + FieldCompiler::describe(*it));
                spec.enabled = it->get<bool>();
            } else if (key == "fields") {
                if (!it->is_object()) fail(label, typeName, key, "wrong type: expected an object of fields");
                fields = &*it;
            } else {
                fail(label, typeName, key, "unknown member of a component");
            }
        }
        auto& comps = out_.nodes_[static_cast<size_t>(node)].components;
        comps.push_back(std::move(spec));
        if (fields) pending_.push_back({node, static_cast<int>(comps.size() - 1), fields, scope_, nullptr});
    }

    void compileFields(const Pending& p) {
        auto& node = out_.nodes_[static_cast<size_t>(p.node)];
        auto& spec = node.components[static_cast<size_t>(p.component)];
        for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
            if (p.skip && p.skip->contains(it.key())) continue;
            const FieldInfo* f = spec.type->field(it.key());
            if (!f) fail(node.label, spec.type->name, it.key(), "unknown field of " + spec.type->name);
            try {
                if (f->maxMagnitude > 0) FieldCompiler::checkMagnitude(it.value(), f->maxMagnitude);
                spec.fields.push_back({f, FieldCompiler::compile(it.value(), *f->type, *this)});
            } catch (const FieldValueError& e) {
                fail(node.label, spec.type->name, it.key() + e.where, e.what());
            }
        }
    }

    SceneBlueprint& out_;
    std::filesystem::path dataRoot_;
    Resources resources_;
    std::vector<Pending> pending_;
    std::vector<Scope> scopes_{Scope{}};
    int scope_ = 0;
    std::unordered_map<std::string, int> siblingNames_; // "<parent>\0<name>" -> siblings so far
};

SceneBlueprint SceneBlueprint::compile(const nlohmann::json& doc, Kind kind, const std::string& file,
                                       const std::filesystem::path& dataRoot) {
    if (nestedTooDeep(doc)) throw LoadError(file + ": nested deeper than " + std::to_string(maxNesting) + " levels");
    SceneBlueprint bp;
    bp.file_ = file;
    BlueprintCompiler(bp, dataRoot).run(doc, kind);
    if (kind == Kind::Template && bp.roots_.size() != 1) throw LoadError(file + ": a template has exactly one root");
    return bp;
}

SceneBlueprint SceneBlueprint::compileText(const std::string& text, Kind kind, const std::string& file,
                                           const std::filesystem::path& dataRoot) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file + ": invalid JSON: " + e.what());
    }
    return compile(doc, kind, file, dataRoot);
}

const std::string& SceneBlueprint::rootName() const {
    static const std::string none;
    return roots_.empty() ? none : nodes_[static_cast<size_t>(roots_.front())].name;
}

std::vector<Object*> SceneBlueprint::build(World& world, const std::string* rootName) const {
    BuildContext ctx;
    ctx.world = &world;
    ctx.objects.resize(nodes_.size());
    ctx.components.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        Object* parent = n.parent >= 0 ? ctx.objects[static_cast<size_t>(n.parent)] : nullptr;
        bool renamed = rootName && !roots_.empty() && static_cast<int>(i) == roots_.front();
        Object& o = world.createStaged(renamed ? *rootName : n.name, parent);
        if (n.tag != "Untagged") o.setTag(n.tag);
        if (n.layer != 0) o.setLayer(n.layer);
        if (!n.active) o.setOwnActive(false);
        o.setLocalPosition(n.position);
        o.setLocalRotation(n.rotation);
        o.setLocalScale(n.scale);
        for (const ComponentSpec& c : n.components) {
            std::unique_ptr<Component> comp = c.type->create();
            if (!c.enabled) comp->setEnabled(false);
            ctx.components[i].push_back(&o.addComponent(std::move(comp)));
        }
        ctx.objects[i] = &o;
    }
    for (size_t i = 0; i < nodes_.size(); ++i)
        for (size_t k = 0; k < nodes_[i].components.size(); ++k) {
            Component& comp = *ctx.components[i][k];
            for (const FieldSpec& f : nodes_[i].components[k].fields)
                f.apply(f.field->address(comp), ctx);
        }
    std::vector<Object*> roots;
    for (int r : roots_)
        roots.push_back(ctx.objects[static_cast<size_t>(r)]);
    return roots;
}

} // namespace engine

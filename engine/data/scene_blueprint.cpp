/*
 * Turns a scene or template JSON document into a flat list of nodes, and later turns that list
 * into live objects in a World. Compiling takes two passes: the first reads objects depth first
 * and sets component fields aside as pending, the second compiles those fields, when every object
 * they may refer to has an index. Placed templates are read into the same node list, with a scope
 * for each so that their references resolve among their own objects. Building also takes two
 * passes, objects with their components first and field values after. Compile faults end as a
 * LoadError that names the file and, where known, the object, component and field.
 */
#include "engine/data/scene_blueprint.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/json_tree.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/data/template_library.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
using Json = JsonTree::Value;

// Positions farther out than this leave the physics without precision.
constexpr float maxCoordinate = 1e6f;

// Whether a field of the given reference type may hold a component of the class. Tested on a fresh
// instance, which is dropped at once (no instances outlive the check).
bool fieldAccepts(const FieldType& field, const TypeInfo& type) {
    // Keyed by the addresses of the two descriptors, so a probe instance is made at most once per
    // pair, and both must stay at their address for as long as answers are reused.
    static std::map<std::pair<const FieldType*, const TypeInfo*>, bool> known;
    auto key = std::make_pair(&field, &type);
    if (auto it = known.find(key); it != known.end()) return it->second;
    bool ok = false;
    // A type that cannot be created, or a field type without an accepts test, gives false, and
    // that answer is remembered like any other.
    if (type.create && field.accepts) {
        std::unique_ptr<Component> probe = type.create();
        ok = field.accepts(probe.get());
    }
    known[key] = ok;
    return ok;
}

bool isComment(std::string_view key) {
    return key == "comment" || key.substr(0, 2) == "//";
}

std::string describe(Json v) {
    return FieldCompiler::describe(v.toJson());
}

// Reading objects and describing values both recurse once per level, so deeper documents are refused
// before reading rather than exhausting the stack. Real scenes stay far below this.
constexpr int maxNesting = 256;

} // namespace

// Reads one file into a blueprint; the context of every field reader.
class BlueprintCompiler final : public CompileContext {
public:
    BlueprintCompiler(SceneBlueprint& out, const std::filesystem::path& dataRoot)
        : out_(out), dataRoot_(dataRoot), resources_(dataRoot) {}

    // The document must already have passed the nesting check in compile, because readObject calls
    // itself for every level of children.
    void run(Json doc, SceneBlueprint::Kind kind) {
        if (kind == SceneBlueprint::Kind::Template) {
            if (!doc.isObject()) fail("", "", "", "a template is one object");
            readObject(doc, -1);
        } else {
            Json roots;
            if (doc.isArray()) {
                roots = doc;
            } else if (doc.isObject()) {
                for (Json member : doc)
                    if (member.key() != "objects" && !isComment(member.key()))
                        fail("", "", member.key(), "unknown member of a scene file");
                roots = doc.find("objects");
                if (!roots || !roots.isArray())
                    fail("", "", "objects", "a scene lists its root objects in \"objects\"");
            } else {
                fail("", "", "", "a scene file is an array of objects or {\"objects\": [...]}");
            }
            out_.nodes_.reserve(roots.size());
            for (Json r : roots)
                readObject(r, -1);
        }
        // Runs only after all objects are read, so a reference may point to an object that stands
        // later in the file. Each entry brings back the scope it was written in, since scope_ no
        // longer matches it by now.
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
        // Comment keys get no exemption here, unlike in objects. "component" is let through but
        // not used for finding the object.
        for (auto it = ref.begin(); it != ref.end(); ++it)
            if (it.key() != "ref" && it.key() != "id" && it.key() != "component")
                throw FieldValueError("unknown member \"" + it.key() + "\" in a reference");
        // "ref" is looked at first, so when a reference carries both "ref" and "id", the id is
        // ignored.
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

    // Walks the path one part at a time, from the roots of the current scope down through
    // children. For "Level/Door#1" it takes the first root named Level, then the second of its
    // children named Door. A trailing slash adds an empty last part, which matches only a child
    // with an empty name.
    int resolvePath(std::string_view path) override {
        if (path.empty()) throw FieldValueError("dangling reference: empty path");
        // In a placed template, the first part names the template's root as the template file calls it.
        const Scope& scope = scopes_[scope_];
        const std::vector<int> placedRoot{scope.root};
        // Inside a placed template the walk starts from that one root, so the template cannot
        // reach the scene's objects by name.
        const std::vector<int>* candidates = scope.root < 0 ? &out_.roots_ : &placedRoot;
        int node = -1;
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string_view::npos) end = path.size();
            std::string_view part = path.substr(start, end - start);
            // "Name#k": the k-th (from 0) sibling of that name.
            int k = 0;
            // Only the last '#' counts, and only when one to six digits follow, which keeps stoi
            // within int; otherwise the '#' is part of the name. An object literally named
            // "Door#2" is therefore reached as "Door#2#0", because "Door#2" means the third Door.
            if (size_t hash = part.rfind('#'); hash != std::string_view::npos && hash + 1 < part.size()) {
                std::string_view digits = part.substr(hash + 1);
                if (digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 7) {
                    k = std::stoi(std::string(digits));
                    part = part.substr(0, hash);
                }
            }
            int found = -1;
            // k goes down only on a name match, since && stops earlier, so k counts namesakes and
            // not all siblings. At the first level of a placed template the name from the template
            // file is compared, because the placement may have renamed the node.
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

    // With a type name, the first component of that exact name decides: if the field cannot hold
    // it, the search ends in an error and does not go on. Without one, the first component in file
    // order that the field accepts is taken. The returned index is the component's place in the
    // node's list, which build uses as well.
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
    // Field values put off until all nodes exist. The component is held by node and position, not
    // by pointer, because nodes_ and its component lists still grow while entries wait.
    struct Pending {
        int node;
        int component;
        Json fields;
        int scope = 0; // where its references resolve
        Json skip;     // fields a placement sets instead
    };
    // Names in references resolve per file: the scene's own objects, or one placed template's.
    struct Scope {
        int root = -1; // the placed template's root node; -1: the file's roots
        std::string rootName;
        int parent = 0; // the scope the placement was written in
        std::map<std::string, int, std::less<>> ids;
    };

    // Each part given ends in a comma, and the last character is then turned into a colon. File
    // "a.json" with object "Door" and field "tag" gives "a.json: object 'Door', field 'tag': " and
    // then the reason. With no parts, the colon after the file name simply stays.
    [[noreturn]] void fail(std::string_view object, std::string_view component, std::string_view field,
                           std::string_view what) const {
        std::string msg = out_.file_ + ":";
        if (!object.empty()) msg.append(" object '").append(object).append("',");
        if (!component.empty()) msg.append(" component '").append(component).append("',");
        if (!field.empty()) msg.append(" field '").append(field).append("',");
        msg.back() = ':';
        msg.append(" ").append(what);
        throw LoadError(msg);
    }

    // An absent key leaves the node's value as it was. A placement that gives only "position" thus
    // keeps the template's rotation and scale. `read` returns false for a wrong type; for other
    // faults it calls fail itself.
    template <class F> void transformPart(Json t, const char* key, const std::string& label, F&& read) {
        Json v = t.find(key);
        if (!v) return;
        if (!read(v)) fail(label, "", std::string("transform.") + key, "wrong type: got " + describe(v));
    }

    // `placement`: the scene's entry that placed this template root, whose name, id, active state and
    // transform win over the template's own.
    void readObject(Json j, int parent, Json placement = {}) {
        if (!placement && j.isObject() && j.contains("template")) {
            readPlacement(j, parent);
            return;
        }
        // This may refer into an element of nodes_, so it must not be used once nodes_ has grown.
        std::vector<int>& siblings = parent < 0 ? out_.roots_ : out_.nodes_[static_cast<size_t>(parent)].children;
        std::string where = parent < 0 ? std::string() : out_.nodes_[static_cast<size_t>(parent)].label + "/";
        if (!j.isObject())
            fail(where + "#" + std::to_string(siblings.size()), "", "", "an object must be a JSON object");
        Json nameValue = j.find("name");
        if (!nameValue || !nameValue.isString())
            fail(where + "#" + std::to_string(siblings.size()), "", "name", "every object needs a name");

        SceneBlueprint::Node node;
        node.name = nameValue.string();
        if (placement)
            if (Json renamed = placement.find("name")) node.name = renamed.string();
        // How many earlier siblings share the name, counted as they come so wide levels stay linear.
        int same = siblingNames_[SiblingKey{parent, node.name}]++;
        // The second Door under Level gets the label "Level/Door#1", with the same zero-based
        // count that resolvePath uses. The first one gets no suffix.
        node.label = where + node.name + (same > 0 ? "#" + std::to_string(same) : "");
        node.parent = parent;
        const std::string label = node.label;

        for (Json v : j) {
            const std::string_view key = v.key();
            if (key == "name" || key == "components" || key == "children" || isComment(key)) continue;
            if (key == "tag") {
                if (!v.isString()) fail(label, "", key, "wrong type: expected a tag name, got " + describe(v));
                if (!Project::current().hasTag(v.string()))
                    fail(label, "", key, "unknown tag '" + std::string(v.string()) + "'");
                node.tag = v.string();
            } else if (key == "layer") {
                if (v.isString()) {
                    node.layer = Layers::index(v.string());
                    if (node.layer < 0) fail(label, "", key, "unknown layer '" + std::string(v.string()) + "'");
                } else if (v.isInteger() && v.integer() >= 0 && v.integer() < 32) {
                    node.layer = static_cast<int>(v.integer());
                } else {
                    fail(label, "", key, "wrong type: expected a layer name or index 0-31, got " + describe(v));
                }
            } else if (key == "active") {
                // The template's own value is passed over when the placement has one, which is
                // read after this loop.
                if (placement && placement.contains("active")) continue;
                if (!v.isBoolean()) fail(label, "", key, "wrong type: expected bool, got " + describe(v));
                node.active = v.boolean();
            } else if (key == "id") {
                // For a placed template this is the template's scope, so two placements of one
                // template can both carry the same inner id. The placement's own id goes into the
                // scope it was written in.
                addId(v, label, scope_);
            } else if (key == "transform") {
                readTransform(v, label, node);
            } else {
                fail(label, "", key, "unknown member of an object");
            }
        }
        if (placement) {
            // The placement's own members, read in the scene's scope.
            if (Json v = placement.find("active")) {
                if (!v.isBoolean()) fail(label, "", "active", "wrong type: expected bool, got " + describe(v));
                node.active = v.boolean();
            }
            if (Json v = placement.find("id")) addId(v, label, scopes_[scope_].parent);
            if (Json v = placement.find("transform")) readTransform(v, label, node);
        }

        // The order of these steps matters. The index is taken before the node is added, and it
        // goes into `siblings` first, because growing nodes_ may move the parent node that holds
        // that list.
        int index = static_cast<int>(out_.nodes_.size());
        siblings.push_back(index);
        out_.nodes_.push_back(std::move(node));
        if (placement) scopes_[scope_].root = index;

        // nodes_.back() is still this node here, since reading components adds no nodes. Once the
        // first child is read it no longer is, which is why room for the children is reserved
        // before that loop.
        if (Json components = j.find("components")) {
            if (!components.isArray()) fail(label, "", "components", "wrong type: expected an array");
            out_.nodes_.back().components.reserve(components.size());
            for (Json c : components)
                readComponent(c, index);
        }
        // Must follow the component loop: it looks up the components just added and marks their
        // pending fields.
        if (placement) overrideFields(placement, index);
        if (Json children = j.find("children")) {
            if (!children.isArray()) fail(label, "", "children", "wrong type: expected an array");
            out_.nodes_.back().children.reserve(children.size());
            for (Json c : children)
                readObject(c, index);
        }
    }

    // Stores the current size of nodes_ as the object's index, so it must be called before the
    // node is added. An id has to be unique within its scope only.
    void addId(Json v, const std::string& label, int scope) {
        if (!v.isString()) fail(label, "", "id", "wrong type: expected a string");
        if (!scopes_[static_cast<size_t>(scope)]
                 .ids.emplace(std::string(v.string()), static_cast<int>(out_.nodes_.size()))
                 .second)
            fail(label, "", "id", "id '" + std::string(v.string()) + "' is used twice");
    }

    void readTransform(Json v, const std::string& label, SceneBlueprint::Node& node) {
        const std::string_view key = "transform";
        if (!v.isObject()) fail(label, "", key, "wrong type: expected an object");
        for (Json t : v)
            if (t.key() != "position" && t.key() != "rotation" && t.key() != "scale")
                fail(label, "", "transform." + std::string(t.key()), "unknown transform member");
        // The limit itself is allowed: 1000000 passes and 1000001 is refused. Written as a negated
        // <=, the test also refuses NaN, which a plain > would let through.
        transformPart(v, "position", label, [&](Json p) {
            auto x = JsonValues::vec3(p);
            // Far beyond any map the physics loses all precision: refused like a wrong value.
            if (x && !(std::fabs(x->x) <= maxCoordinate && std::fabs(x->y) <= maxCoordinate &&
                       std::fabs(x->z) <= maxCoordinate))
                fail(label, "", "transform.position", "out of range: beyond ±1000000");
            if (x) node.position = *x;
            return x.has_value();
        });
        // A single number turns about the z axis; an array of three is taken as Euler angles. An
        // array of any other length is refused as a wrong type.
        transformPart(v, "rotation", label, [&](Json r) {
            if (auto z = JsonValues::number(r)) {
                node.rotation = Quat::aboutZ(*z);
                return true;
            }
            if (r.isArray() && r.size() == 3) {
                auto e = JsonValues::vec3(r);
                if (e) node.rotation = Quat::euler(e->x, e->y, e->z);
                return e.has_value();
            }
            return false;
        });
        // A pair scales x and y and sets z to 1, so [2, 3] becomes (2, 3, 1).
        transformPart(v, "scale", label, [&](Json s) {
            if (s.isArray() && s.size() == 2) {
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
    void readPlacement(Json j, int parent) {
        // The label has to be usable before the name has been checked, so a missing or wrong name
        // is shown as "#template".
        std::string where = parent < 0 ? std::string() : out_.nodes_[static_cast<size_t>(parent)].label + "/";
        Json nameValue = j.find("name");
        std::string label = where;
        label += nameValue && nameValue.isString() ? nameValue.string() : std::string_view("#template");
        for (Json member : j) {
            const std::string_view key = member.key();
            if (key == "template" || key == "name" || key == "id" || key == "active" || key == "transform" ||
                key == "fields" || isComment(key))
                continue;
            fail(label, "", key, "unknown member of a template placement");
        }
        if (nameValue && !nameValue.isString())
            fail(label, "", "name", "wrong type: expected a string, got " + describe(nameValue));
        Json path = j.find("template");
        if (!path.isString())
            fail(label, "", "template", "wrong type: expected a template path, got " + describe(path));
        std::string why;
        auto tpl = TemplateLibrary::find(dataRoot_, path.string(), &why);
        if (!tpl) fail(label, "", "template", "template '" + std::string(path.string()) + "': " + why);
        // Checked on its own first, so a fault inside it names the template's file.
        try {
            // The result is not used. The template's tree is read again below into this blueprint,
            // because node indexes and references must belong to the list being filled here.
            tpl->blueprint(dataRoot_);
        } catch (const LoadError& e) {
            fail(label, "", "template", e.what());
        }
        Json doc = tpl->tree().root();
        // readObject takes only one placement for a node, so a second one at the root would have
        // nowhere to go. Children of the root may place templates of their own.
        if (doc.contains("template")) fail(label, "", "template", "a template's root cannot place another template");

        Scope scope;
        // Read without a test of its own, so it counts on the template having been checked above.
        // This is the name from the file, not the placement's, because references inside the
        // template use it.
        scope.rootName = doc.find("name").string();
        scope.parent = scope_;
        scopes_.push_back(std::move(scope));
        const int outer = scope_;
        // The new scope covers the whole subtree, and the outer one is put back afterwards so that
        // the siblings which follow resolve where they were written.
        scope_ = static_cast<int>(scopes_.size() - 1);
        readObject(doc, parent, j);
        scope_ = outer;
    }

    // A placement's field values for the components of the template's root, by type ("Type", or "Type#k"
    // for the k-th of that type). They are read in the scene's scope, in place of the template's values.
    void overrideFields(Json placement, int node) {
        Json fields = placement.find("fields");
        if (!fields) return;
        const std::string label = out_.nodes_[static_cast<size_t>(node)].label;
        if (!fields.isObject()) fail(label, "", "fields", "wrong type: expected an object of components");
        auto& comps = out_.nodes_[static_cast<size_t>(node)].components;
        for (Json c : fields) {
            std::string typeName(c.key());
            int k = 0;
            // "Light#1" gives k = 1 and the type name "Light", so the second Light on the root is
            // meant. At most five digits are taken as a count; anything longer stays part of the
            // type name.
            if (size_t hash = typeName.rfind('#');
                hash != std::string::npos && hash + 1 < typeName.size() &&
                typeName.find_first_not_of("0123456789", hash + 1) == std::string::npos && typeName.size() - hash < 7) {
                k = std::stoi(typeName.substr(hash + 1));
                typeName.resize(hash);
            }
            if (!c.isObject()) fail(label, typeName, "fields", "wrong type: expected an object of fields");
            int found = -1;
            for (size_t i = 0; i < comps.size() && found < 0; ++i)
                if (comps[i].type->name == typeName && k-- == 0) found = static_cast<int>(i);
            if (found < 0)
                fail(label, c.key(), "fields",
                     "the template has no component '" + std::string(c.key()) + "' on its root");
            // The template's entry for this component learns which fields to leave out, and those
            // values are then not compiled at all. Fields that the placement does not mention keep
            // the template's values.
            for (Pending& p : pending_)
                if (p.node == node && p.component == found) p.skip = c;
            // The parent scope lets a reference here name the scene's objects. A component without
            // fields in the template has no entry yet, so this one may be its only entry.
            pending_.push_back({node, found, c, scopes_[scope_].parent, {}});
        }
    }

    void readComponent(Json c, int node) {
        const std::string& label = out_.nodes_[static_cast<size_t>(node)].label;
        if (!c.isObject()) fail(label, "", "components", "a component must be a JSON object");
        Json typeValue = c.find("type");
        if (!typeValue || !typeValue.isString()) fail(label, "", "type", "every component needs a type");
        const std::string_view typeName = typeValue.string();
        // A type that is registered but cannot be created is refused as unknown too, because build
        // calls create without testing it.
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type || !type->create)
            fail(label, typeName, "type", "unknown component type '" + std::string(typeName) + "'");
        SceneBlueprint::ComponentSpec spec;
        spec.type = type;
        Json fields;
        for (Json member : c) {
            const std::string_view key = member.key();
            if (key == "type" || isComment(key)) continue;
            if (key == "enabled") {
                if (!member.isBoolean())
                    fail(label, typeName, key, "wrong type: expected bool, got " + describe(member));
                spec.enabled = member.boolean();
            } else if (key == "fields") {
                if (!member.isObject()) fail(label, typeName, key, "wrong type: expected an object of fields");
                fields = member;
            } else {
                fail(label, typeName, key, "unknown member of a component");
            }
        }
        auto& comps = out_.nodes_[static_cast<size_t>(node)].components;
        comps.push_back(std::move(spec));
        // Fields wait for the second pass together with the current scope. A component without
        // "fields" gets no entry.
        if (fields) pending_.push_back({node, static_cast<int>(comps.size() - 1), fields, scope_, {}});
    }

    // May run twice for one component, for the template's fields and then for the placement's, and
    // so adds to spec.fields without clearing it.
    void compileFields(const Pending& p) {
        auto& node = out_.nodes_[static_cast<size_t>(p.node)];
        auto& spec = node.components[static_cast<size_t>(p.component)];
        spec.fields.reserve(spec.fields.size() + p.fields.size());
        for (Json v : p.fields) {
            const std::string_view key = v.key();
            if (p.skip && p.skip.contains(key)) continue;
            // Comment keys are not skipped among fields: a key that the type does not know is an
            // error.
            const FieldInfo* f = spec.type->field(key);
            if (!f) fail(node.label, spec.type->name, key, "unknown field of " + spec.type->name);
            try {
                const nlohmann::json value = v.toJson();
                // A limit of zero or less means that none is set for the field.
                if (f->maxMagnitude > 0) FieldCompiler::checkMagnitude(value, f->maxMagnitude);
                // Passing *this lets the field readers call back into resolveObject, resolvePath
                // and resolveComponent, which use the scope that run has set. A FieldValueError
                // from those comes back here and gains the file, object and component names.
                spec.fields.push_back({f, FieldCompiler::compile(value, *f->type, *this)});
            } catch (const FieldValueError& e) {
                fail(node.label, spec.type->name, std::string(key) + e.where, e.what());
            }
        }
    }

    // Siblings so far per parent and name.
    struct SiblingKey {
        int parent;
        std::string name;
        bool operator==(const SiblingKey&) const = default;
    };
    struct SiblingHash {
        size_t operator()(const SiblingKey& k) const {
            // The root level has parent -1, which wraps to the largest size_t; unsigned arithmetic
            // makes that well defined, and it only has to be the same each time.
            return std::hash<std::string>{}(k.name) * 31u + static_cast<size_t>(k.parent);
        }
    };

    SceneBlueprint& out_;
    std::filesystem::path dataRoot_;
    Resources resources_;
    std::vector<Pending> pending_;
    // Entry 0 is the file's own scope and exists from the start, so scope_ = 0 is a valid index
    // even when no template is placed.
    std::vector<Scope> scopes_{Scope{}};
    int scope_ = 0;
    std::unordered_map<SiblingKey, int, SiblingHash> siblingNames_;
};

SceneBlueprint SceneBlueprint::compile(const nlohmann::json& doc, Kind kind, const std::string& file,
                                       const std::filesystem::path& dataRoot) {
    return compile(JsonTree::fromJson(doc), kind, file, dataRoot);
}

SceneBlueprint SceneBlueprint::compile(const JsonTree& doc, Kind kind, const std::string& file,
                                       const std::filesystem::path& dataRoot) {
    if (doc.deeperThan(maxNesting))
        throw LoadError(file + ": nested deeper than " + std::to_string(maxNesting) + " levels");
    SceneBlueprint bp;
    bp.file_ = file;
    BlueprintCompiler(bp, dataRoot).run(doc.root(), kind);
    if (kind == Kind::Template && bp.roots_.size() != 1) throw LoadError(file + ": a template has exactly one root");
    return bp;
}

// Only parsing is inside the try block. Errors from compile are already LoadErrors with the file
// name and pass through unchanged.
SceneBlueprint SceneBlueprint::compileText(const std::string& text, Kind kind, const std::string& file,
                                           const std::filesystem::path& dataRoot) {
    JsonTree doc;
    try {
        doc = JsonTree::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file + ": invalid JSON: " + e.what());
    } catch (const std::length_error& e) {
        throw LoadError(file + ": " + e.what());
    }
    return compile(doc, kind, file, dataRoot);
}

const std::string& SceneBlueprint::rootName() const {
    // Static, so that the returned reference stays valid when there is no root to name.
    static const std::string none;
    return roots_.empty() ? none : nodes_[static_cast<size_t>(roots_.front())].name;
}

// A given `rootName` replaces the name of the first root only; with null, all names come from the
// blueprint. The returned roots are in file order.
std::vector<Object*> SceneBlueprint::build(World& world, const std::string* rootName) const {
    BuildContext ctx;
    ctx.world = &world;
    ctx.objects.resize(nodes_.size());
    ctx.components.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // The parent has already been made, because compiling gives it a lower index than its
        // children.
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
            // Set before the component is handed over, so that addComponent receives it already
            // disabled.
            if (!c.enabled) comp->setEnabled(false);
            // Pushed in the order of the blueprint's components, so the same index finds the spec
            // and its live component in the pass below.
            ctx.components[i].push_back(&o.addComponent(std::move(comp)));
        }
        ctx.objects[i] = &o;
    }
    // A separate pass, because a field may refer to an object or component created later than its
    // own. Values are applied in stored order, so a placement's value comes after the template's.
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

/*
 * Holds a set of action maps with their control schemes, and moves it between JSON, memory and
 * saved rebinding overrides. fromResource() reads a file and hands the text to fromJson(), which
 * checks it and builds maps, actions and bindings in that order; toJson() writes the same
 * structure back. At run time admits() filters bindings by the group mask and device list, and
 * track() attaches the set to the running Input when an action is enabled. Overrides travel
 * separately through saveOverridesJson() and loadOverridesJson(), so toJson() holds the bindings'
 * own paths.
 */
#include "engine/input/input_set.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {

// Reports a refused name, an unreadable file or a LoadError through error and a null result, where
// fromJson() itself throws.
std::unique_ptr<InputSet> InputSet::fromResource(const std::filesystem::path& dataRoot, std::string_view resource,
                                                 std::string& error) {
    // A name that climbs out of the resource root or is absolute is refused.
    const std::string name(resource);
    // Inner forward slashes are allowed, so "ui/menu" reads resources/ui/menu.json under the data
    // root. The test for ".." is a plain text search and also refuses a name such as "a..b".
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' ||
        name.find('\\') != std::string::npos) {
        error = "bad resource name '" + name + "'";
        return nullptr;
    }
    const auto file = dataRoot / "resources" / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + file.string() + "'";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // The file name is passed as the origin that starts each load message.
        return fromJson(text.str(), file.filename().string());
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
}

using nlohmann::json;

InputSet::InputSet(std::string name) : name_(std::move(name)) {}

InputSet::~InputSet() {
    // Detaches the set from its Input while the maps still exist; members are destroyed only after
    // this body.
    if (input_) input_->removeSet(*this);
}

ActionMap& InputSet::addMap(std::string name) {
    // Maps are held by pointer, so the returned reference stays valid when maps_ grows.
    maps_.push_back(std::make_unique<ActionMap>(*this, std::move(name)));
    return *maps_.back();
}

// Names are tried across the whole set before ids, so a map's name wins over another map's equal
// id. Empty ids are skipped, so an empty search text cannot match a map that merely lacks an id.
ActionMap* InputSet::findMap(std::string_view nameOrId) const {
    for (const auto& m : maps_)
        if (m->name() == nameOrId) return m.get();
    for (const auto& m : maps_)
        if (!m->id().empty() && m->id() == nameOrId) return m.get();
    return nullptr;
}

InputAction* InputSet::findAction(std::string_view nameOrId) const {
    // "Player/Move" looks for Move in the map Player only, with no search elsewhere if that fails.
    // Without a slash the first map in order that knows the action wins, so a name used in several
    // maps needs the qualified form.
    size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        ActionMap* m = findMap(nameOrId.substr(0, slash));
        return m ? m->findAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->findAction(nameOrId)) return a;
    return nullptr;
}

InputAction* InputSet::findAction(std::string_view nameOrId, bool throwIfNotFound) const {
    InputAction* a = findAction(nameOrId);
    if (!a && throwIfNotFound)
        throw LoadError("Cannot find action '" + std::string(nameOrId) + "' in input set '" + name_ + "'");
    return a;
}

// Lists map by map in stored order. The pointers are borrowed from the maps and must not outlive
// the set.
std::vector<InputAction*> InputSet::allActions() const {
    std::vector<InputAction*> out;
    for (const auto& m : maps_)
        for (const auto& a : m->actions())
            out.push_back(a.get());
    return out;
}

const ControlScheme* InputSet::findScheme(std::string_view name) const {
    int i = schemeIndex(name);
    return i < 0 ? nullptr : &schemes_[static_cast<size_t>(i)];
}
int InputSet::schemeIndex(std::string_view name) const {
    for (size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Both filters are optional, and an unset one lets everything through. With a mask of "Gamepad", a
// binding without that group is refused before its device is looked at.
bool InputSet::admits(const InputBinding& binding) const {
    if (bindingMask_ && !binding.inGroup(*bindingMask_)) return false;
    // A binding without an address, such as a composite head, has no device to compare and passes
    // this filter.
    if (!devices_ || !binding.address) return true;
    for (const std::string& d : *devices_)
        if (d == controls::deviceName(binding.address->device)) return true;
    return false;
}

void InputSet::enable() {
    for (const auto& m : maps_)
        m->enable();
}
void InputSet::disable() {
    for (const auto& m : maps_)
        m->disable();
}
// True as soon as one map is enabled, so it does not mean that the whole set is.
bool InputSet::enabled() const {
    for (const auto& m : maps_)
        if (m->enabled()) return true;
    return false;
}

// Called from each action's enable(), so repeated calls must be cheap: it returns early when the
// set is already attached to the current Input. Without an application it does nothing, and the
// action enables without an Input.
void InputSet::track() {
    Application* app = Application::currentOrNull();
    if (!app) return;
    Input& in = app->module<Input>();
    if (input_ == &in) return;
    // Leaves the former Input first, so the set is not listed in two at once.
    if (input_) input_->removeSet(*this);
    in.addSet(*this);
}

// --- JSON ------------------------------------------------------------------------------------------------

namespace {
// A missing key and an explicit null both read as empty text; another type is an error, not a
// conversion. Callers check that j is an object first, so find() can look up the key.
std::string textOf(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return "";
    if (!it->is_string()) throw LoadError(where + ": '" + key + "' must be a string");
    return it->get<std::string>();
}
// Only a missing key defaults to false; unlike in textOf(), a null is refused.
bool flagOf(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) throw LoadError(where + ": '" + key + "' must be true or false");
    return it->get<bool>();
}
const json& listOf(const json& j, const char* key, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call when the key is
    // missing.
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw LoadError(where + ": '" + key + "' must be a list");
    return *it;
}
// parseList() skips what it cannot read, but a set file with a faulty processor must not load, so
// the first error is thrown.
std::vector<InputProcessor> processorsOf(const std::string& text, const std::string& where) {
    std::string error;
    auto list = InputProcessor::parseList(text, &error);
    if (!error.empty()) throw LoadError(where + ": " + error);
    return list;
}
} // namespace

// Throws LoadError at the first problem. The half-built set is owned by a local pointer, so the
// throw frees it and the caller never sees a partial result.
std::unique_ptr<InputSet> InputSet::fromJson(std::string_view text, std::string_view origin) {
    const std::string src(origin);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        throw LoadError(src + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object()) throw LoadError(src + ": the input set must be a JSON object");
    auto set = std::make_unique<InputSet>(textOf(root, "name", src));
    if (auto v = root.find("version"); v != root.end()) {
        if (!v->is_number_integer()) throw LoadError(src + ": 'version' must be an integer");
        set->version_ = v->get<int>();
    }
    for (const json& jm : listOf(root, "maps", src)) {
        if (!jm.is_object()) throw LoadError(src + ": every map must be an object");
        std::string mapName = textOf(jm, "name", src);
        std::string where = src + ", map '" + mapName + "'";
        if (mapName.empty()) throw LoadError(src + ": a map without a name");
        // findMap() also compares ids, so a name equal to an earlier map's id is refused as well.
        if (set->findMap(mapName)) throw LoadError(where + ": the name is used twice");
        ActionMap& map = set->addMap(mapName);
        map.setId(textOf(jm, "id", where));
        // Actions come before bindings, because each binding names an action that must already
        // exist in the map.
        for (const json& ja : listOf(jm, "actions", where)) {
            if (!ja.is_object()) throw LoadError(where + ": every action must be an object");
            std::string name = textOf(ja, "name", where);
            std::string aw = where + ", action '" + name + "'";
            if (name.empty()) throw LoadError(where + ": an action without a name");
            if (map.findAction(name)) throw LoadError(aw + ": the name is used twice");
            std::string kind = textOf(ja, "kind", aw);
            if (kind != "button" && kind != "value") throw LoadError(aw + ": 'kind' must be \"button\" or \"value\"");
            InputAction& a = map.addAction(name, kind == "button" ? ActionKind::Button : ActionKind::Value,
                                           textOf(ja, "control", aw), flagOf(ja, "checkInitialState", aw));
            a.setId(textOf(ja, "id", aw));
        }
        // Parts belong to the composite before them by position alone. The flag stays set across
        // consecutive parts and a plain binding clears it, so a part after a plain binding is an
        // error.
        bool inComposite = false;
        int index = 0;
        for (const json& jb : listOf(jm, "bindings", where)) {
            // Counted from 1 for the messages, unlike the 0-based binding indices used by
            // overrides.
            ++index;
            std::string bw = where + ", binding " + std::to_string(index);
            if (!jb.is_object()) throw LoadError(bw + ": must be an object");
            std::string action = textOf(jb, "action", bw);
            if (!map.findAction(action)) throw LoadError(bw + ": unknown action '" + action + "'");
            InputBinding b;
            b.id = textOf(jb, "id", bw);
            b.groups = textOf(jb, "groups", bw);
            b.processorText = textOf(jb, "processors", bw);
            b.processors = processorsOf(b.processorText, bw);
            std::string composite = textOf(jb, "composite", bw);
            std::string part = textOf(jb, "part", bw);
            if (!composite.empty()) {
                if (composite != "2DVector") throw LoadError(bw + ": unknown composite '" + composite + "'");
                b.isComposite = true;
                b.path = composite;
                inComposite = true;
            } else if (!part.empty()) {
                if (!inComposite) throw LoadError(bw + ": part '" + part + "' without a composite before it");
                if (part != "up" && part != "down" && part != "left" && part != "right")
                    throw LoadError(bw + ": unknown composite part '" + part + "'");
                b.isPartOfComposite = true;
                b.name = part;
                b.path = textOf(jb, "path", bw);
            } else {
                inComposite = false;
                b.path = textOf(jb, "path", bw);
            }
            // An unknown control only warns: the binding is kept without a usable address, so the
            // positions of later bindings do not shift and its path is still written by toJson().
            if (!b.isComposite && !parseControlPath(b.path))
                log::warning(bw + ": unknown control '" + b.path + "', the binding reads nothing");
            map.addBinding(action, std::move(b));
        }
    }
    for (const json& js : listOf(root, "controlSchemes", src)) {
        if (!js.is_object()) throw LoadError(src + ": every control scheme must be an object");
        ControlScheme s;
        s.name = textOf(js, "name", src);
        std::string sw = src + ", control scheme '" + s.name + "'";
        s.bindingGroup = textOf(js, "bindingGroup", sw);
        for (const json& jd : listOf(js, "devices", sw)) {
            if (!jd.is_object()) throw LoadError(sw + ": every device must be an object");
            s.devices.push_back({textOf(jd, "path", sw), flagOf(jd, "optional", sw)});
        }
        set->schemes_.push_back(std::move(s));
    }
    return set;
}

// Optional text keys are left out when empty and checkInitialState when false, which fromJson()
// reads back as the same values.
std::string InputSet::toJson() const {
    json root = json::object();
    root["name"] = name_;
    root["version"] = version_;
    json maps = json::array();
    for (const auto& m : maps_) {
        json jm = json::object();
        jm["name"] = m->name();
        if (!m->id().empty()) jm["id"] = m->id();
        json actions = json::array();
        for (const auto& a : m->actions()) {
            json ja = json::object();
            ja["name"] = a->name();
            if (!a->id().empty()) ja["id"] = a->id();
            ja["kind"] = a->kind() == ActionKind::Button ? "button" : "value";
            if (!a->expectedControl().empty()) ja["control"] = a->expectedControl();
            if (a->checkInitialState()) ja["checkInitialState"] = true;
            actions.push_back(std::move(ja));
        }
        jm["actions"] = std::move(actions);
        json bindings = json::array();
        for (size_t i = 0; i < m->bindings().size(); ++i) {
            const InputBinding& b = m->bindings()[i];
            json jb = json::object();
            if (!b.id.empty()) jb["id"] = b.id;
            // The file refers to actions by name, so the owner is looked up from the binding's
            // position in the map.
            jb["action"] = m->bindingAction(static_cast<int>(i));
            if (b.isComposite)
                jb["composite"] = b.path;
            else {
                if (b.isPartOfComposite) jb["part"] = b.name;
                // Writes the binding's own path even while an override is active, so a rebinding
                // does not leak into the set file.
                jb["path"] = b.path;
            }
            if (!b.groups.empty()) jb["groups"] = b.groups;
            if (!b.processorText.empty()) jb["processors"] = b.processorText;
            bindings.push_back(std::move(jb));
        }
        jm["bindings"] = std::move(bindings);
        maps.push_back(std::move(jm));
    }
    root["maps"] = std::move(maps);
    json schemes = json::array();
    for (const ControlScheme& s : schemes_) {
        json js = json::object();
        js["name"] = s.name;
        js["bindingGroup"] = s.bindingGroup;
        json devices = json::array();
        for (const auto& d : s.devices)
            devices.push_back({{"path", d.path}, {"optional", d.optional}});
        js["devices"] = std::move(devices);
        schemes.push_back(std::move(js));
    }
    root["controlSchemes"] = std::move(schemes);
    return root.dump(2);
}

// Copies the structure along with the mask and device filter, but neither the enabled state nor
// the attachment to an Input: the copy has to be enabled by itself.
std::unique_ptr<InputSet> InputSet::clone() const {
    auto copy = std::make_unique<InputSet>(name_);
    copy->version_ = version_;
    copy->schemes_ = schemes_;
    copy->bindingMask_ = bindingMask_;
    copy->devices_ = devices_;
    for (const auto& m : maps_) {
        ActionMap& cm = copy->addMap(m->name());
        cm.setId(m->id());
        for (const auto& a : m->actions())
            cm.addAction(a->name(), a->kind(), a->expectedControl(), a->checkInitialState()).setId(a->id());
        // Whole bindings are handed over in the same order, because composites depend on it and
        // override indices count by it.
        for (size_t i = 0; i < m->bindings().size(); ++i)
            cm.addBinding(m->bindingAction(static_cast<int>(i)), m->bindings()[i]);
    }
    return copy;
}

// --- Overrides -------------------------------------------------------------------------------------------

std::string InputSet::saveOverridesJson() const {
    // An entry holds the full action name, the binding's index within that action (not within the
    // map) and the new path, for example "Player/Move", 2 and the path. Bindings without an
    // override are left out.
    json list = json::array();
    for (InputAction* a : allActions())
        for (int i = 0; i < a->bindingCount(); ++i)
            if (const auto& p = a->binding(i).overridePath)
                list.push_back({{"action", a->fullName()}, {"binding", i}, {"path", *p}});
    json root = json::object();
    root["overrides"] = std::move(list);
    return root.dump();
}

bool InputSet::loadOverridesJson(std::string_view text) {
    // A checked override, held back until the whole text has proved valid. The action pointer is
    // borrowed from this set.
    struct Entry {
        InputAction* action;
        int binding;
        std::string path;
    };
    std::vector<Entry> entries;
    // Nothing is changed inside this block. If the third of three entries is bad, the first two
    // are not applied either and the current overrides stay. Missing keys and wrong types throw
    // from at() and get(), and end in the same handler.
    try {
        json root = json::parse(text);
        const json& list = root.at("overrides");
        if (!list.is_array()) throw std::runtime_error("'overrides' must be a list");
        for (const json& e : list) {
            std::string name = e.at("action").get<std::string>();
            int index = e.at("binding").get<int>();
            InputAction* a = findAction(name);
            if (!a) throw std::runtime_error("unknown action '" + name + "'");
            // A composite head is refused here because applyOverride() would turn it down, and its
            // result is not checked below.
            if (index < 0 || index >= a->bindingCount() || a->binding(index).isComposite)
                throw std::runtime_error("action '" + name + "' has no binding " + std::to_string(index));
            entries.push_back({a, index, e.at("path").get<std::string>()});
        }
    } catch (const std::exception& e) {
        log::error("Binding overrides of '" + name_ + "' not loaded: " + e.what());
        return false;
    }
    // Loading replaces rather than merges: a binding the text does not mention goes back to its
    // own path.
    removeAllOverrides();
    for (Entry& e : entries)
        e.action->applyOverride(e.binding, std::move(e.path));
    return true;
}

void InputSet::removeAllOverrides() {
    for (InputAction* a : allActions())
        a->removeAllOverrides();
}

} // namespace engine

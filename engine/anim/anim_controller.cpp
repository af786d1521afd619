/*
 * Builds animation controllers from JSON text, or by laying clip replacements over an existing
 * controller. fromJson parses the text and picks one of two paths: a root with a "base" key goes
 * through readOverride to makeOverride, while other roots go through a Reader. The Reader must
 * take in the parameters before the layers, because conditions are stored as indices into the
 * parameter list, just as transitions are stored as indices into their layer's states. Values of
 * the wrong JSON type and missing required names throw and cost the whole controller, which comes
 * back as null. Milder mistakes, such as an unknown transition target, log a warning and are
 * repaired or skipped.
 */
#include "engine/anim/anim_controller.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"

namespace engine {

using nlohmann::json;

// The words match those paramType accepts, so a warning shows the type as it is written in the
// JSON. The return after the switch covers values outside the enum.
const char* animParamTypeName(AnimParamType type) {
    switch (type) {
    case AnimParamType::Bool:
        return "bool";
    case AnimParamType::Trigger:
        return "trigger";
    case AnimParamType::Float:
        return "float";
    case AnimParamType::Int:
        return "int";
    }
    return "bool";
}

// Linear search in which the first match wins, so a later state with the same name can't be
// reached by name. Gives -1 when nothing matches, which callers must test before using it as an
// index.
int AnimLayer::findState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimController::AnimController(std::string name, std::vector<AnimParameter> parameters, std::vector<AnimLayer> layers)
    : name_(std::move(name)), parameters_(std::move(parameters)), layers_(std::move(layers)) {}

// The index refers to the same order that AnimCondition::parameter uses; -1 means there is no such
// parameter.
int AnimController::parameterIndex(std::string_view paramName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == paramName) return static_cast<int>(i);
    return -1;
}

namespace {

// Readers that name the place of a bad value; they throw LoadError, which fromJson turns into one log line.
std::string str(const json& j, const char* key, const std::string& fallback, const std::string& where) {
    auto it = j.find(key);
    // A missing key and an explicit null both mean "use the fallback"; a value of another type is
    // an error. The other readers below follow the same rule.
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw LoadError(where + ": '" + key + "' must be a string");
    return it->get<std::string>();
}
float num(const json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    // Integers pass too, so 1 and 1.0 are both accepted for a float field.
    if (!it->is_number()) throw LoadError(where + ": '" + key + "' must be a number");
    return it->get<float>();
}
bool flag(const json& j, const char* key, bool fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw LoadError(where + ": '" + key + "' must be true or false");
    return it->get<bool>();
}
const json& list(const json& j, const char* key, const std::string& where) {
    // Static, because the function returns a reference and the fallback must outlive the call.
    // Otherwise the result points into j, which has to stay alive while the list is in use.
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw LoadError(where + ": '" + key + "' must be a list");
    return *it;
}
void requireObject(const json& j, const std::string& where) {
    if (!j.is_object()) throw LoadError(where + " must be an object");
}

// Keeps the JSON type of the value: 2 becomes an int and 2.0 a float. Null gives an empty
// argument; lists and objects are refused.
MethodArg argOf(const json& j, const std::string& where) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before the is_number test, which is also true for integers and would turn them
    // into floats.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    throw LoadError(where + ": an argument must be a bool, a number or a string");
}

// An empty result leaves the error to the caller, which knows the parameter's name and can put it
// in the message.
std::optional<AnimParamType> paramType(const std::string& s) {
    if (s == "bool") return AnimParamType::Bool;
    if (s == "trigger") return AnimParamType::Trigger;
    if (s == "float") return AnimParamType::Float;
    if (s == "int") return AnimParamType::Int;
    return std::nullopt;
}

std::optional<ConditionOp> conditionOp(const std::string& s) {
    if (s == "true") return ConditionOp::IsTrue;
    if (s == "false") return ConditionOp::IsFalse;
    if (s == "trigger") return ConditionOp::Trigger;
    if (s == "greater") return ConditionOp::Greater;
    if (s == "less") return ConditionOp::Less;
    if (s == "equals") return ConditionOp::Equals;
    if (s == "notEquals") return ConditionOp::NotEquals;
    return std::nullopt;
}

// Tells whether a condition makes sense for a parameter's type. Bool and trigger form one group,
// float and int the other, and operators don't cross between them: "greater" on a bool is refused.
bool opFits(ConditionOp op, AnimParamType type) {
    switch (op) {
    case ConditionOp::IsTrue:
    case ConditionOp::IsFalse:
        return type == AnimParamType::Bool || type == AnimParamType::Trigger;
    case ConditionOp::Trigger:
        return type == AnimParamType::Trigger || type == AnimParamType::Bool;
    case ConditionOp::Greater:
    case ConditionOp::Less:
        return type == AnimParamType::Float || type == AnimParamType::Int;
    case ConditionOp::Equals:
    case ConditionOp::NotEquals:
        return type == AnimParamType::Int || type == AnimParamType::Float;
    }
    return false;
}

// Holds what must be shared while one controller is read: its name, for messages, and the
// parameters gathered so far. Call readParameters first, then layer for each layer, and
// takeParameters last, since it empties the list that conditions are checked against.
class Reader {
public:
    explicit Reader(std::string name) : controller_(std::move(name)) {}

    void readParameters(const json& root) {
        std::vector<AnimParameter>& out = params_;
        for (const json& p : list(root, "parameters", where())) {
            std::string at = where() + ", a parameter";
            requireObject(p, at);
            AnimParameter param;
            param.name = str(p, "name", "", at);
            // A parameter without a type is a bool.
            std::string typeText = str(p, "type", "bool", at);
            auto type = paramType(typeText);
            if (param.name.empty()) throw LoadError(at + " has no name");
            if (!type) throw LoadError(at + " '" + param.name + "' has an unknown type '" + typeText + "'");
            param.type = *type;
            // The default is read according to the type, so a number given for a bool parameter
            // throws. For an int the number is cut toward zero: 2.7 becomes 2.
            switch (param.type) {
            case AnimParamType::Bool:
            case AnimParamType::Trigger:
                param.defaultValue.b = flag(p, "default", false, at);
                break;
            case AnimParamType::Float:
                param.defaultValue.f = num(p, "default", 0, at);
                break;
            case AnimParamType::Int:
                param.defaultValue.i = static_cast<int>(num(p, "default", 0, at));
                break;
            }
            // Checked after the entry has been read in full, so a malformed duplicate still throws
            // rather than being dropped with a warning.
            bool duplicate =
                std::any_of(out.begin(), out.end(), [&](const AnimParameter& q) { return q.name == param.name; });
            if (duplicate)
                log::warning(where() + ": parameter '" + param.name + "' listed twice; the first counts");
            else
                out.push_back(std::move(param));
        }
    }
    // Moves the list out, so layers read after this call would find no parameters and lose their
    // conditional transitions.
    std::vector<AnimParameter> takeParameters() { return std::move(params_); }

    AnimLayer layer(const json& j, size_t index) {
        std::string at = where() + ", layer " + std::to_string(index);
        requireObject(j, at);
        AnimLayer layer;
        layer.name = str(j, "name", "Layer " + std::to_string(index), at);
        // Without a weight, the first layer gets 1 and later ones 0.
        layer.weight = num(j, "weight", index == 0 ? 1.f : 0.f, at);
        const json& states = list(j, "states", at);
        // state() either returns or throws, so layer.states ends up with the same length and order
        // as the JSON list. The loop that reads transitions relies on this when it uses one index
        // for both.
        for (const json& s : states)
            layer.states.push_back(state(s, at));
        for (size_t i = 0; i < layer.states.size(); ++i)
            for (size_t k = 0; k < i; ++k)
                if (layer.states[k].name == layer.states[i].name)
                    log::warning(at + ": state '" + layer.states[i].name +
                                 "' listed twice; transitions go to the first");
        // Transitions name their target; resolve once the layer's states are known.
        for (size_t i = 0; i < states.size(); ++i)
            layer.states[i].transitions =
                transitions(list(states[i], "transitions", at), layer, at + ", state '" + layer.states[i].name + "'");
        // Transitions listed for the layer itself rather than for one state; they follow the same
        // rules and also need the finished state list.
        layer.anyState = transitions(list(j, "anyState", at), layer, at + ", any state");
        // The default state is resolved so that a layer with states always gets a valid index: no
        // name, or an unknown one, gives 0. A layer without states gets -1.
        std::string def = str(j, "default", "", at);
        if (layer.states.empty()) {
            layer.defaultState = -1;
            log::warning(at + " has no states");
        } else if (def.empty()) {
            layer.defaultState = 0;
        } else {
            layer.defaultState = layer.findState(def);
            if (layer.defaultState < 0) {
                log::warning(at + ": default state '" + def + "' is not a state; the first state is used");
                layer.defaultState = 0;
            }
        }
        return layer;
    }

private:
    std::string where() const { return "controller '" + controller_ + "'"; }

    // Reads everything about a state except its transitions, which can point to states further
    // down the list.
    AnimState state(const json& j, const std::string& layerAt) {
        std::string at = layerAt + ", a state";
        requireObject(j, at);
        AnimState s;
        s.name = str(j, "name", "", at);
        if (s.name.empty()) throw LoadError(at + " has no name");
        // From here on messages can name the state, as its name is now known.
        at = layerAt + ", state '" + s.name + "'";
        // A state without a clip plays the one that shares its name.
        s.clip = str(j, "clip", s.name, at);
        s.length = num(j, "length", 1, at);
        // Written as a negation so that NaN would be caught along with zero and negative lengths.
        if (!(s.length > 0)) {
            log::warning(at + ": length must be above 0; 1 s is used");
            s.length = 1;
        }
        s.speed = num(j, "speed", 1, at);
        s.loop = flag(j, "loop", false, at);
        // A hook is either a plain string, which is its type, or an object with a type and
        // optional settings.
        for (const json& h : list(j, "hooks", at)) {
            HookEntry entry;
            if (h.is_string()) {
                entry.type = h.get<std::string>();
            } else {
                requireObject(h, at + ", a hook");
                entry.type = str(h, "type", "", at + ", a hook");
                if (auto it = h.find("settings"); it != h.end()) {
                    // Unlike most optional keys, "settings" may not be null: it must be an object
                    // or be left out.
                    requireObject(*it, at + ", hook settings");
                    for (auto kv = it->begin(); kv != it->end(); ++kv)
                        entry.settings.push_back(
                            {kv.key(), argOf(kv.value(), at + ", hook setting '" + kv.key() + "'")});
                }
            }
            if (entry.type.empty()) throw LoadError(at + ": a hook has no type");
            s.hooks.push_back(std::move(entry));
        }
        for (const json& e : list(j, "events", at)) {
            requireObject(e, at + ", an event");
            ClipEvent ev;
            ev.time = num(e, "time", 0, at + ", an event");
            ev.method = str(e, "method", "", at + ", an event");
            if (ev.method.empty()) throw LoadError(at + ": an event has no method");
            // Event times are a fraction from 0 to 1, not seconds: 1.5 is moved to 1 and -0.2 to
            // 0, and the event is kept.
            if (ev.time < 0 || ev.time > 1) {
                log::warning(at + ": event '" + ev.method + "' time is clamped into 0..1");
                ev.time = std::clamp(ev.time, 0.f, 1.f);
            }
            if (auto it = e.find("arg"); it != e.end()) ev.arg = argOf(*it, at + ", event '" + ev.method + "'");
            s.events.push_back(std::move(ev));
        }
        // Puts events in time order whatever their order in the file. The sort is stable, so
        // events with equal times stay in file order.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        return s;
    }

    // Reads the transitions of one state or of "anyState". One that can't be resolved is left out
    // with a warning and the others are kept, so the result may be shorter than the JSON list. A
    // wrong JSON type still throws.
    std::vector<AnimTransition> transitions(const json& arr, const AnimLayer& layer, const std::string& at) {
        std::vector<AnimTransition> out;
        for (const json& t : arr) {
            requireObject(t, at + ", a transition");
            std::string target = str(t, "to", "", at + ", a transition");
            std::string tat = at + ", transition to '" + target + "'";
            AnimTransition tr;
            tr.to = layer.findState(target);
            if (tr.to < 0) {
                log::warning(tat + ": no such state; the transition is ignored");
                continue;
            }
            auto exit = t.find("exitTime");
            // Presence decides, not the value: an exitTime of 0 counts as an exit time, while null
            // counts as none.
            tr.hasExitTime = exit != t.end() && !exit->is_null();
            tr.exitTime = num(t, "exitTime", 0, tat);
            tr.duration = num(t, "duration", 0, tat);
            tr.canTransitionToSelf = flag(t, "canTransitionToSelf", false, tat);
            // One bad condition drops the whole transition. Keeping it without that condition
            // would let it fire in cases the data meant to exclude.
            bool ok = true;
            for (const json& c : list(t, "conditions", tat)) {
                requireObject(c, tat + ", a condition");
                std::string param = str(c, "param", "", tat + ", a condition");
                // The operator defaults to "true", so naming a bool parameter is enough to test
                // that it is set. On a float or int parameter this default doesn't fit, and the
                // transition is dropped.
                std::string opText = str(c, "op", "true", tat + ", a condition");
                AnimCondition cond;
                auto op = conditionOp(opText);
                cond.parameter = indexOf(param);
                if (cond.parameter < 0) {
                    log::warning(tat + ": no parameter '" + param + "'; the transition is ignored");
                    ok = false;
                    break;
                }
                // The index has been checked for -1 above, so the cast to an unsigned type can't
                // wrap around.
                AnimParamType type = params_[static_cast<size_t>(cond.parameter)].type;
                if (!op || !opFits(*op, type)) {
                    log::warning(tat + ": condition '" + opText + "' does not fit the " + animParamTypeName(type) +
                                 " parameter '" + param + "'; the transition is ignored");
                    ok = false;
                    break;
                }
                cond.op = *op;
                // Read for all operators, with 0 when absent, though the bool and trigger ones
                // have no use for a number.
                cond.threshold = num(c, "value", 0, tat);
                tr.conditions.push_back(cond);
            }
            if (!ok) continue;
            // With neither an exit time nor a condition, nothing would say when to leave the
            // state.
            if (!tr.hasExitTime && tr.conditions.empty()) {
                log::warning(tat + " has neither exit time nor conditions; it is ignored");
                continue;
            }
            out.push_back(std::move(tr));
        }
        return out;
    }

    // Does the work of AnimController::parameterIndex on the Reader's own list, as the controller
    // doesn't exist yet at this point.
    int indexOf(const std::string& param) const {
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i].name == param) return static_cast<int>(i);
        return -1;
    }

    std::string controller_;
    std::vector<AnimParameter> params_;
};

// Reads a set of clip replacements for another controller, found by name through resolveBase. An
// empty resolver counts as a base that was not found, and that throws. Layers and parameters in
// this JSON are not read; they come from the base.
std::shared_ptr<AnimController> readOverride(const json& root, const AnimController::BaseResolver& resolveBase) {
    std::string name = str(root, "name", "", "override set");
    std::string at = "override set '" + name + "'";
    std::string baseName = str(root, "base", "", at);
    std::shared_ptr<const AnimController> base = resolveBase ? resolveBase(baseName) : nullptr;
    if (!base) throw LoadError(at + ": base controller '" + baseName + "' not found");
    std::vector<ClipOverride> clips;
    for (const json& c : list(root, "clips", at)) {
        requireObject(c, at + ", a clip");
        ClipOverride o;
        o.original = str(c, "original", "", at + ", a clip");
        // Without a new clip name the original is kept, so an entry can change the length alone.
        o.clip = str(c, "clip", o.original, at + ", a clip");
        // A missing length means 1 s, not the length the base state had, so a replacement should
        // state its own.
        o.length = num(c, "length", 1, at + ", clip '" + o.clip + "'");
        if (!(o.length > 0)) {
            log::warning(at + ", clip '" + o.clip + "': length must be above 0; 1 s is used");
            o.length = 1;
        }
        clips.push_back(std::move(o));
    }
    return AnimController::makeOverride(std::move(base), clips, name);
}

} // namespace

// Returns null on failure instead of throwing. The catch covers bad JSON syntax, empty text, the
// readers' LoadError and exceptions from resolveBase, so callers need just a null check.
std::shared_ptr<AnimController> AnimController::fromJson(const std::string& text, const BaseResolver& resolveBase) {
    try {
        json root = json::parse(text);
        requireObject(root, "controller");
        // The mere presence of the key decides, even when its value is null; such a set then asks
        // the resolver for an empty name.
        if (root.contains("base")) return readOverride(root, resolveBase);
        std::string name = str(root, "name", "", "controller");
        Reader reader(name);
        reader.readParameters(root);
        std::vector<AnimLayer> layers;
        const json& arr = list(root, "layers", "controller '" + name + "'");
        for (size_t i = 0; i < arr.size(); ++i)
            layers.push_back(reader.layer(arr[i], i));
        // takeParameters is safe to call here because the loop above has finished with the
        // parameter list.
        return std::make_shared<AnimController>(std::move(name), reader.takeParameters(), std::move(layers));
    } catch (const std::exception& e) {
        log::error(std::string("Animation controller not loaded: ") + e.what());
        return nullptr;
    }
}

// Copies the base's parameters and layers and changes clip names and lengths in the copy, so the
// base and other sets built on it are untouched. Returns null without a base; an empty name
// becomes the base's name plus " (override)".
std::shared_ptr<AnimController> AnimController::makeOverride(std::shared_ptr<const AnimController> base,
                                                             const std::vector<ClipOverride>& clips, std::string name) {
    if (!base) {
        log::error("An override set needs a base controller");
        return nullptr;
    }
    auto out = std::make_shared<AnimController>(name.empty() ? base->name() + " (override)" : std::move(name),
                                                base->parameters_, base->layers_);
    // Matched against the base's clips, so that one replacement never feeds another.
    for (const ClipOverride& o : clips) {
        // With entries A to B and B to C, a state that plays A in the base ends with B, because
        // the second entry is compared with A. If two entries name the same original, the later
        // one wins.
        bool used = false;
        for (size_t l = 0; l < out->layers_.size(); ++l)
            for (size_t i = 0; i < out->layers_[l].states.size(); ++i)
                if (base->layers_[l].states[i].clip == o.original) {
                    // The same l and i fit both controllers, since the copy's layers and states
                    // are never added to, removed or reordered.
                    AnimState& s = out->layers_[l].states[i];
                    s.clip = o.clip;
                    s.length = o.length;
                    used = true;
                }
        // An entry that matches nothing is reported but doesn't fail the set.
        if (!used) log::warning("override set '" + out->name_ + "': no state plays clip '" + o.original + "'");
    }
    // Moved last because the loop above still reads the base. The stored pointer keeps the base
    // alive as long as the override.
    out->base_ = std::move(base);
    return out;
}

} // namespace engine

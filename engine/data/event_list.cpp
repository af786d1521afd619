/*
 * Keeps a list of method calls and makes them in order when invoked. From JSON a list is made in
 * two stages: readBinding() checks each entry and resolves its target to indices, then the applier
 * turns those indices into references to the objects of one particular build. An entry with a
 * component type is called on that component, and one without goes to the world as a call by name
 * on the object. A target that has gone by the time of the call is logged and skipped, and the
 * remaining calls still run.
 */
#include "engine/data/event_list.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/field_compiler.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Storing the type name makes this a component call, since invoke() treats an empty componentType
// as a call by name.
void EventList::add(Component& target, std::string method, MethodArg arg) {
    bindings_.push_back(
        {Ref<Object>(&target.object()), Ref<Component>(&target), target.typeName(), std::move(method), std::move(arg)});
}

void EventList::invoke() const {
    // By index: a called method may change this list.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const EventBinding& b = bindings_[i];
        // Copied because the called method may change the list, which can move or destroy the
        // binding b refers to while the argument is still in use.
        MethodArg arg = b.arg;
        if (b.componentType.empty()) {
            Object* o = b.target.get();
            if (!o) {
                log::warning("Event call of " + b.method + ": the target object is gone");
                continue;
            }
            o->world().callByName(*o, b.method, arg);
            continue;
        }
        Component* c = b.component.get();
        if (!c) {
            log::warning("Event call of " + b.componentType + "." + b.method + ": the target is gone");
            continue;
        }
        // Looked up at each call from the component's own type information, so a binding added in
        // code with a wrong name shows up here as a warning.
        const MethodInfo* m = c->typeInfo().method(b.method);
        if (!m) {
            log::warning("Event call: " + c->typeName() + " has no method " + b.method);
            continue;
        }
        // A routine is handed to the component's startRoutine() and other methods are called
        // directly. The label is taken from m and not from b, because b may stop being valid
        // during the call.
        callGuarded(*c, m->name.c_str(), [&] {
            if (m->isRoutine)
                c->startRoutine(m->startBody(*c, arg));
            else
                m->call(*c, arg);
        });
    }
}

namespace {

// The argument as the method takes it; `node` is set for object arguments.
MethodArg readArg(const nlohmann::json& v, MethodInfo::Arg kind, CompileContext& ctx, int& node) {
    using A = MethodInfo::Arg;
    // Does not return: it throws with the place ".arg", to which the list reader adds the entry's
    // index, as in "[2].arg". The return type just lets each case write "return bad(...)".
    auto bad = [&](const char* expected) -> MethodArg {
        throw FieldValueError(".arg",
                              std::string("wrong type: expected ") + expected + ", got " + FieldCompiler::describe(v));
    };
    switch (kind) {
    case A::None:
        // An argument left out arrives here as null, so omitting it and writing null mean the
        // same. The bool, number and string cases reject null, so those methods need an argument.
        if (!v.is_null()) return bad("no argument");
        return {};
    case A::Bool:
        if (!v.is_boolean()) return bad("bool");
        return v.get<bool>();
    case A::Int:
        if (!v.is_number_integer()) return bad("int");
        return v.get<int>();
    case A::Float:
        // Accepts integers as well, so 3 is fine for a float method, while the int case above
        // refuses 3.0.
        if (!v.is_number()) return bad("float");
        return v.get<float>();
    case A::String:
        if (!v.is_string()) return bad("string");
        return v.get<std::string>();
    case A::Object:
        // A null object argument is allowed: node keeps its -1 and the method receives an empty
        // reference.
        if (v.is_null()) return Ref<Object>();
        try {
            // Only the object's index is recorded at this stage; the empty reference returned
            // below is replaced by the applier, which has the built objects.
            node = ctx.resolveObject(v);
        } catch (FieldValueError& e) {
            throw FieldValueError(".arg" + e.where, e.what());
        }
        return Ref<Object>();
    }
    return {};
}

// Without a component type the argument's own JSON type decides.
MethodInfo::Arg kindOf(const nlohmann::json& v) {
    using A = MethodInfo::Arg;
    if (v.is_null()) return A::None;
    if (v.is_boolean()) return A::Bool;
    // Has to come before the is_number() test, which is true for integers too and would turn them
    // into floats.
    if (v.is_number_integer()) return A::Int;
    if (v.is_number()) return A::Float;
    if (v.is_string()) return A::String;
    // Objects and arrays end up here and are left to resolveObject() to judge. A string has
    // already been taken as text, so without a component type it cannot name an object.
    return A::Object;
}

// Holds indices in place of pointers, so one compiled list can be applied to many builds. A
// component of -1 means a call by name, and an argNode of -1 means arg is used as it stands.
struct CompiledBinding {
    int target = -1;
    int component = -1;
    std::string componentType;
    std::string method;
    MethodArg arg;
    int argNode = -1;
};

CompiledBinding readBinding(const nlohmann::json& b, CompileContext& ctx) {
    if (!b.is_object())
        throw FieldValueError("wrong type: an event binding is an object, got " + FieldCompiler::describe(b));
    // Unknown members are errors, so a misspelt "agr" is reported and not silently dropped.
    for (auto it = b.begin(); it != b.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
            throw FieldValueError("." + it.key(), "unknown member of an event binding");
    CompiledBinding out;
    auto target = b.find("target");
    if (target == b.end()) throw FieldValueError(".target", "an event binding needs a target");
    try {
        // A string is taken as a path; any other form goes to resolveObject().
        out.target = target->is_string() ? ctx.resolvePath(target->get<std::string>()) : ctx.resolveObject(*target);
    } catch (FieldValueError& e) {
        throw FieldValueError(".target" + e.where, e.what());
    }
    auto method = b.find("method");
    if (method == b.end() || !method->is_string())
        throw FieldValueError(".method", "an event binding needs a method name");
    out.method = method->get<std::string>();
    // A null value that stands in for a missing argument. It is a named local because arg is a
    // reference and must stay valid until the end of the function.
    const nlohmann::json none;
    const nlohmann::json& arg = b.contains("arg") ? b["arg"] : none;

    if (auto comp = b.find("component"); comp != b.end()) {
        if (!comp->is_string()) throw FieldValueError(".component", "wrong type: expected a type name");
        out.componentType = comp->get<std::string>();
        // The first component whose type name matches exactly is taken, so with two of the same
        // type the second cannot be reached this way.
        for (int i = 0; i < ctx.componentCount(out.target); ++i)
            if (ctx.componentType(out.target, i)->name == out.componentType) {
                out.component = i;
                break;
            }
        if (out.component < 0)
            throw FieldValueError(".component",
                                  "dangling reference: no component " + out.componentType + " on the target");
        const MethodInfo* m = ctx.componentType(out.target, out.component)->method(out.method);
        if (!m) throw FieldValueError(".method", out.componentType + " has no method '" + out.method + "'");
        // The method is known here, so its declared argument kind checks the value, which the
        // by-name branch below cannot do.
        out.arg = readArg(arg, m->arg, ctx, out.argNode);
        return out;
    }
    bool found = false;
    // Only proves that some component has the method; which one is not recorded. With
    // componentType left empty, invoke() passes the call to the world.
    for (int i = 0; i < ctx.componentCount(out.target) && !found; ++i)
        found = ctx.componentType(out.target, i)->method(out.method) != nullptr;
    if (!found) throw FieldValueError(".method", "no component of the target has a method '" + out.method + "'");
    out.arg = readArg(arg, kindOf(arg), ctx, out.argNode);
    return out;
}

} // namespace

const FieldType& FieldTraits<EventList>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "events";
        f.typeName = "event list";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            if (!v.is_array()) FieldCompiler::wrongType(type, v);
            std::vector<CompiledBinding> bindings;
            for (size_t i = 0; i < v.size(); ++i) {
                try {
                    bindings.push_back(readBinding(v[i], ctx));
                } catch (FieldValueError& e) {
                    // Puts the entry's index in front of the place, so a bad target in the second
                    // entry is reported at "[1].target".
                    throw FieldValueError("[" + std::to_string(i) + "]" + e.where, e.what());
                }
            }
            return [bindings = std::move(bindings)](void* p, const BuildContext& b) {
                auto& list = *static_cast<EventList*>(p);
                // Applying replaces whatever the list held, so a second application does not
                // double the calls.
                list.clear();
                for (const CompiledBinding& c : bindings) {
                    EventBinding e;
                    // The indices found while compiling select the objects of this build, so each
                    // build's list points at its own objects.
                    e.target = Ref<Object>(b.objects[static_cast<size_t>(c.target)]);
                    if (c.component >= 0)
                        e.component = Ref<Component>(
                            b.components[static_cast<size_t>(c.target)][static_cast<size_t>(c.component)]);
                    e.componentType = c.componentType;
                    e.method = c.method;
                    // An object argument becomes a reference into this build; anything else, a
                    // null object included, is copied from the compiled binding.
                    e.arg = c.argNode >= 0 ? MethodArg(Ref<Object>(b.objects[static_cast<size_t>(c.argNode)])) : c.arg;
                    list.add(std::move(e));
                }
            };
        });
    (void)registered;
    return t;
}

} // namespace engine

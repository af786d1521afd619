/*
 * Carries out a call bound in scene data. It walks the target's components, looks the method up by
 * its registered name, chooses between the bound argument and the event's value, then calls the
 * method or starts it as a routine.
 */
#include "engine/ui/method_binding.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {
// The value must already hold the exact type the method takes; an int is not converted for a float
// method.
bool valueFits(MethodInfo::Arg kind, const MethodArg& v) {
    switch (kind) {
    case MethodInfo::Arg::Bool:
        return std::holds_alternative<bool>(v);
    case MethodInfo::Arg::Int:
        return std::holds_alternative<int>(v);
    case MethodInfo::Arg::Float:
        return std::holds_alternative<float>(v);
    case MethodInfo::Arg::String:
        return std::holds_alternative<std::string>(v);
    case MethodInfo::Arg::Object:
        return std::holds_alternative<Ref<Object>>(v);
    case MethodInfo::Arg::None:
        return false;
    }
    return false;
}
} // namespace

void MethodBinding::invoke(const MethodArg& eventValue) const {
    Object* o = target.get();
    if (!o || o->pendingDestroy()) {
        log::warning("Event binding '" + method + "': its target is gone");
        return;
    }
    World& world = o->world();
    bool called = false;
    // Index loop: a called method may add components to its object.
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isDestroyed()) continue;
        if (!component.empty() && c->typeName() != component) continue;
        const MethodInfo* m = c->typeInfo().method(method);
        if (!m) continue;
        // Records that a method was found, not that it succeeded, so a failing call is not also
        // reported as missing.
        called = true;
        // A bound argument wins over the event's value. With none bound, a float method receives
        // an event value of 0.5f, while a method without an argument gets the empty one.
        const MethodArg& a =
            std::holds_alternative<std::monostate>(arg) && valueFits(m->arg, eventValue) ? eventValue : arg;
        if (m->isRoutine) {
            // The body is created suspended, and the world starts it with this component as owner.
            world.startRoutine(*c, m->startBody(*c, a));
        } else {
            callGuarded(*c, m->name.c_str(), [&] { m->call(*c, a); });
        }
    }
    if (!called)
        log::warning("Event binding: no component " + (component.empty() ? std::string("") : component + " ") + "on '" +
                     o->path() + "' has a method '" + method + "'");
}

} // namespace engine

/*
 * Passes a component's requests on to the world of its object, naming the component as owner of
 * its routines and delayed calls. world() and app() follow object_ unchecked, so whatever goes
 * through them needs a component already attached to an object.
 */
#include "engine/core/component.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void reportHookError(const Component& target, const char* name, const char* what) {
    // A component without an object can still be reported; its path is then shown as a question
    // mark.
    std::string path = target.object_ ? target.object_->path() : std::string("?");
    log::error(target.typeName() + "." + name + " on '" + path + "': " + what);
}

World& Component::world() const {
    return object_->world();
}
Application& Component::app() const {
    return object_->world().app();
}

bool Component::live() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInTree() && !object_->staged_;
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On a detached or staged object only the flag changes, and the world is not told.
    if (object_ && !object_->staged_) world().enabledChanged(*this, enabled);
}

const TypeInfo& Component::typeInfo() const {
    // Looked up on first use and then kept. Inside a base constructor typeid names the base, so a
    // call from there would keep the wrong type.
    if (!typeInfo_) typeInfo_ = &TypeRegistry::instance().of(typeid(*this));
    return *typeInfo_;
}

RoutineHandle Component::startRoutine(Routine body) {
    return world().startRoutine(*this, std::move(body));
}

RoutineHandle Component::startRoutine(std::string_view methodName) {
    const MethodInfo* m = typeInfo().method(methodName);
    // A method that exists but is no routine is refused like an unknown name, with an empty
    // handle.
    if (!m || !m->isRoutine) {
        log::warning(typeName() + " has no routine '" + std::string(methodName) + "'");
        return {};
    }
    return startRoutine(m->startBody(*this, {}));
}

void Component::stop(const RoutineHandle& handle) {
    world().stopRoutine(handle);
}
void Component::stopAllRoutines() {
    world().stopRoutinesOf(*this);
}

void Component::callLater(std::string_view method, double delay) {
    world().scheduleCall(*this, method, delay, 0);
}
void Component::callRepeating(std::string_view method, double delay, double period) {
    // A period of 0 is what callLater passes for a single call, so it cannot mean repetition.
    if (period <= 0) {
        log::warning("callRepeating of '" + std::string(method) + "' needs a positive period");
        return;
    }
    world().scheduleCall(*this, method, delay, period);
}
void Component::cancelCalls(std::string_view method) {
    world().cancelCalls(*this, method);
}
void Component::cancelAllCalls() {
    world().cancelCalls(*this, std::nullopt);
}
bool Component::hasPendingCall(std::optional<std::string_view> method) const {
    return world().hasPendingCall(*this, method);
}

} // namespace engine

#pragma once
// The base of every component. Hooks are virtual and all optional; the world calls them in the frame
// order and catches what they throw.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Object;
class World;
class Application;
class Collider;
struct Collision;

class Component : public Referable {
public:
    Component() = default;
    // A copy takes the fields of the original and none of its life-cycle state.
    Component(const Component& other) : Referable(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The scene fields and callable members of a class; a class with none keeps this empty list, the
    // others list theirs in their own describe.
    template <class T> static void describe(TypeBuilder<T>&) {}

    // Hooks.
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void begin() {}
    virtual void frame() {}
    virtual void physicsStep() {}
    virtual void lateFrame() {}
    virtual void onDisable() {}
    virtual void destroyed() {}
    virtual void triggerBegin(Collider& other) {}
    virtual void triggerStay(Collider& other) {}
    virtual void triggerEnd(Collider& other) {}
    virtual void collisionBegin(const Collision& collision) {}
    virtual void collisionStay(const Collision& collision) {}
    virtual void collisionEnd(const Collision& collision) {}
    virtual void becameVisible() {}
    virtual void becameInvisible() {}

    Object& object() const { return *object_; }
    World& world() const;
    Application& app() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the tree, not destroyed.
    bool live() const;
    bool hasBegun() const { return begun_; }
    bool isDestroyed() const { return destroyed_; }

    const TypeInfo& typeInfo() const;
    const std::string& typeName() const { return typeInfo().name; }

    // Components of the same object and its relatives.
    template <class T> T* get() const;
    template <class T> T* findInChildren(bool includeInactive = false) const;
    template <class T> T* findInParents() const;

    // Routines.
    RoutineHandle startRoutine(Routine body);
    RoutineHandle startRoutine(std::string_view methodName);
    void stop(const RoutineHandle& handle);
    void stopAllRoutines();

    // Delayed and repeated calls of members registered by name; game time.
    void callLater(std::string_view method, double delay);
    void callRepeating(std::string_view method, double delay, double period);
    void cancelCalls(std::string_view method);
    void cancelAllCalls();
    bool hasPendingCall(std::optional<std::string_view> method = std::nullopt) const;

    // Order of creation: the object's serial, then the component's place on it.
    uint64_t orderKey() const { return orderKey_; }

private:
    friend class Object;
    friend class World;
    friend void reportHookError(const Component&, const char*, const char*);
    Object* object_ = nullptr;
    mutable const TypeInfo* typeInfo_ = nullptr;
    uint64_t orderKey_ = 0;
    bool enabled_ = true;
    bool woken_ = false;
    bool begun_ = false;
    bool beginQueued_ = false;
    bool wasLive_ = false;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
};

// Logs a failure of a call into a component the way the engine reports a hook that threw:
// "<Type>.<name> on '<object path>': <what>".
void reportHookError(const Component& target, const char* name, const char* what);

// Calls into a component as the engine calls its hooks: what `fn` throws is logged by reportHookError and
// the caller goes on with the next recipient. For code that calls one member on several components in a
// row, where one failing must not cost the others their call.
template <class F> void callGuarded(Component& target, const char* name, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportHookError(target, name, e.what());
    } catch (...) {
        reportHookError(target, name, "unknown exception");
    }
}

} // namespace engine

// The member templates that reach the owner (get, findInChildren, ...) are defined with Object: every user
// of a component sees them, so no translation unit is left with an undefined instantiation.
#include "engine/core/object.hpp" // IWYU pragma: export

#pragma once
// The world: every loaded and kept object, the per-type registries that answer finds, the life cycle
// (wake, enable, begin, destroy), routines and delayed calls, and scene loading.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/time/clock.hpp"

namespace engine {

class Application;
class Module;
namespace detail {
class ContactBook;
}

struct SceneInfo {
    std::string name;
    int index = -1;
};

// A scene loading over several frames. A later load request supersedes it: it is then cancelled and never
// reports done (its progress stays where it was), and routines awaiting it with `until(op)` are stopped,
// as by `stop(handle)`: they are never resumed.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool done() const { return done_; }
    bool cancelled() const { return cancelled_; }
    const std::string& scene() const { return scene_; }

private:
    friend class World;
    std::string scene_;
    int framesDone = 0;
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
};

// Builds a scene's objects (staged: no hooks until the world commits them). False when it has no scene of
// that name; it may throw LoadError.
using SceneSource = std::function<bool(World&, const std::string& name)>;

class World {
public:
    explicit World(Application& app);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Application& app() const { return app_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // --- Objects ---
    // A new active root (or child) object, with no components yet.
    Object& createObject(std::string name, Object* parent = nullptr);
    // Loaders build trees staged, then commit them: wake and enable in depth-first order.
    Object& createStaged(std::string name, Object* parent = nullptr);
    void commitStaged(Object& root);
    // A copy of a live object's tree ("<name>(Clone)"); Refs into the copied subtree point into the copy.
    Object& instantiate(Object& source, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                        Object* parent = nullptr);
    Object& instantiate(Object& source, Object* parent) { return instantiate(source, {}, {}, parent); }
    void destroy(Object* object, double delay = 0);
    void destroy(Component* component, double delay = 0);
    void keepAcrossScenes(Object& root);
    std::vector<Object*> roots() const;
    size_t objectCount() const { return objects_.size(); }

    // --- Finding (per-type registries, creation order) ---
    template <class T> Ref<T> findFirst(bool includeInactive = false) {
        for (Component* c : registry(typeid(T), &castTo<T>))
            if (findable(*c, includeInactive)) return Ref<T>(static_cast<T*>(dynamic_cast<T*>(c)));
        return {};
    }
    template <class T> std::vector<T*> findAll(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : registry(typeid(T), &castTo<T>))
            if (findable(*c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    // The same appended to a list the caller keeps.
    template <class T> void collectAll(std::vector<T*>& out, bool includeInactive = false) {
        for (Component* c : registry(typeid(T), &castTo<T>))
            if (findable(*c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
    }
    // Every component of the type in loaded scenes and kept objects, inactive ones included.
    template <class T> int countAll() {
        int n = 0;
        for (Component* c : registry(typeid(T), &castTo<T>))
            if (!c->object().staged_) ++n;
        return n;
    }
    Object* findByName(std::string_view name);
    Object* findByTag(std::string_view tag);
    std::vector<Object*> findAllByTag(std::string_view tag);

    // --- Scenes ---
    void setSceneSource(SceneSource source) { source_ = std::move(source); }
    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    // Every scene load restarts the global random sequence from this seed, so a scene plays the same whether
    // it is the first of a run or reached later (none: the sequence runs on).
    void setSceneSeed(std::optional<uint64_t> seed) { sceneSeed_ = seed; }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndex(std::string_view name) const;
    const SceneInfo& activeScene() const { return active_; }
    // Takes effect at the end of the frame; the latest request in a frame wins.
    void load(std::string_view name);
    void load(int buildIndex);
    void reload() { load(active_.index >= 0 ? buildList_[static_cast<size_t>(active_.index)] : active_.name); }
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    bool loadPending() const { return pendingLoad_.has_value() || asyncLoad_ != nullptr; }
    // Called after every scene's objects woke, also for the load in which the owner was created.
    void onLoaded(Component& owner, std::function<void(const SceneInfo&)> fn);
    // Loads a scene at once (outside the frame loop: start-up and tests).
    void loadNow(std::string_view name);

    // --- Frame phases (driven by the Application) ---
    void runBegins();
    void runPhysicsStepHooks();
    void resumeStepRoutines();
    void runFrameHooks();
    void runDelayedCalls();
    void resumeRoutines();
    void runLateFrameHooks();
    void resumeEndOfFrameRoutines();
    void runDestroys();
    void runSceneSwitch();
    void destroyAll();

    // --- Routines and calls (used by Component) ---
    RoutineHandle startRoutine(Component& owner, Routine body);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutinesOf(const Component& owner);
    size_t routineCount() const;
    // The frame, step or end-of-frame pass a wait of that kind starts in.
    uint64_t waitMark(WaitKind kind) const;
    bool scheduleCall(Component& target, std::string_view method, double delay, double period);
    void cancelCalls(const Component& target, std::optional<std::string_view> method);
    bool hasPendingCall(const Component& target, std::optional<std::string_view> method) const;
    // Calls every component of the object registering the name, in component order.
    void callByName(Object& object, std::string_view method, const MethodArg& arg = {});

    // --- Moved objects (for the physics, which syncs only what changed) ---
    // Whether any object's transform was written since the last takeMoved().
    bool anyMoved() const { return !moved_.empty(); }
    // Calls f for each live object whose transform was written since the last call, once each, in the order
    // of their first writes, and empties the list. Writes made by f are kept for the next call.
    template <class F> void takeMoved(F&& f) {
        movedScratch_.swap(moved_);
        for (const Ref<Object>& r : movedScratch_)
            if (Object* o = r.get()) {
                o->moveNoted_ = false;
                f(*o);
            }
        movedScratch_.clear();
    }

private:
    // Objects, components and the application tell the world what changed; nothing else may.
    friend class Object;
    friend class Component;
    friend class Application;
    // The contact dispatch still calls hooks through guarded().
    friend class detail::ContactBook;

    // A hook call: what it throws is logged (callGuarded) and the loop goes on.
    template <class F> void guarded(Component& c, const char* hook, F&& f) { callGuarded(c, hook, f); }

    // --- Notifications from objects and components ---
    void componentAttached(Component& c);
    void enabledChanged(Component& c, bool enabled);
    void activeChanged(Object& root);
    void nameChanged(Object& o, const std::string& oldName);
    void tagChanged(Object& o, const std::string& oldTag);
    void layerChanged(Object& o);
    void parentChanged(Object& o, Object* oldParent);
    void objectMoved(Object& o) { moved_.emplace_back(&o); }
    void addModule(Module* m) { modules_.push_back(m); }

    struct Registry {
        bool (*accepts)(Component*);
        std::vector<Component*> items; // in creation order
    };
    struct TypeMembership {
        uint64_t version = 0;
        std::vector<Registry*> registries;
    };
    struct PendingCall {
        Ref<Component> target;
        Component* targetRaw = nullptr;
        const MethodInfo* method = nullptr;
        double due = 0;
        double period = 0; // 0: once
        uint64_t seq = 0;
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    template <class T> static bool castTo(Component* c) { return dynamic_cast<T*>(c) != nullptr; }
    const std::vector<Component*>& registry(std::type_index type, bool (*accepts)(Component*));
    bool findable(const Component& c, bool includeInactive) const {
        const Object& o = c.object();
        return !o.pendingDestroy_ && !o.staged_ && (includeInactive || o.activeInTree_);
    }
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    TypeMembership& membership(Component& c);
    void mergeIncoming();
    enum Hook { PhysicsStepHook, FrameHook, LateFrameHook, HookCount };
    static bool hasHook(const Component& c, Hook h);
    void runHook(Hook h, void (Component::*hook)(), const char* name);
    void enableSubtree(Object& root);
    void disableSubtree(Object& root);
    void queueBegin(Component& c);
    void requestDestroy(Object& o);
    void requestDestroy(Component& c);
    void destroyNow(Object& o);
    void destroyTrees(const std::vector<Object*>& roots);
    void destroyComponentNow(Component& c);
    // From this many objects on, a teardown filters each list once instead of erasing one by one.
    static constexpr size_t bulkRemovalSize = 64;
    void removeInBulk(const std::vector<Object*>& subtree);
    void removeObjectStorage(Object& o);
    void resume(RoutineState& s);
    void resumeWhere(bool (*due)(const RoutineState&, const World&));
    void compactRoutines();
    void indexObject(Object& o);
    void unindexObject(Object& o);
    void switchTo(const std::string& name);
    void cancelAsyncLoad();

    Application& app_;
    Clock clock_;
    std::vector<Module*> modules_;
    std::vector<std::unique_ptr<Object>> objects_; // by serial
    uint64_t nextSerial_ = 1;

    // Per hook, the components whose class has it, in creation order; new ones wait in incoming_ until the
    // next phase. A map's blocks and colliders have none of the hooks: they are never visited.
    std::vector<Component*> hooked_[HookCount];
    std::vector<Component*> incoming_;
    bool componentsDirty_ = false;
    std::vector<Component*> pendingBegin_;
    std::vector<Component*> beginScratch_;

    std::map<std::type_index, std::unique_ptr<Registry>> registries_;
    std::map<std::type_index, TypeMembership> memberships_;
    uint64_t registryVersion_ = 1;
    // Looked up by string_view without making a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using ObjectsByName = std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>>;
    ObjectsByName byName_;
    ObjectsByName byTag_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    uint64_t routineSerial_ = 0;
    uint64_t endOfFramePass_ = 0;
    bool inEndOfFramePass_ = false;

    std::vector<PendingCall> calls_;
    std::vector<size_t> dueScratch_;
    uint64_t callSeq_ = 0;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<Object>> destroyRequests_;
    std::vector<Ref<Component>> componentDestroyRequests_;
    std::vector<Ref<Object>> moved_;
    std::vector<Ref<Object>> movedScratch_;

    SceneSource source_;
    std::vector<std::string> buildList_;
    std::optional<uint64_t> sceneSeed_;
    SceneInfo active_;
    std::optional<std::string> pendingLoad_;
    std::shared_ptr<AsyncLoad> asyncLoad_;
    struct LoadedSubscriber {
        Ref<Component> owner;
        std::function<void(const SceneInfo&)> fn;
    };
    std::vector<LoadedSubscriber> loadedSubscribers_;
    int asyncLoadFrames_ = 4;

public:
    void setAsyncLoadFrames(int n) { asyncLoadFrames_ = n < 1 ? 1 : n; }
};

} // namespace engine

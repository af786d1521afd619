/*
 * Owns the objects of a scene and drives their components from wake and onEnable through begin and
 * the phase hooks to onDisable and destroyed. Objects built as staged stay out of the lookups
 * until commitStaged brings them to life. Destroying files a request at first, and runDestroys
 * later frees the object, so pointers stay usable in between. Routines and delayed calls are tied
 * to a component and end with it. A scene switch builds the new scene staged, tears down the old
 * one, then commits the new roots.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/app/module.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {
// One counter serves all worlds in the process, and serials only rise. objects_ is appended in
// creation order and so stays sorted by serial, which removeObjectStorage relies on.
uint64_t& globalSerial() {
    static uint64_t serial = 0;
    return serial;
}
bool byOrder(const Component* a, const Component* b) {
    return a->orderKey() < b->orderKey();
}

// Keeps v sorted by orderKey. A key above the last one is a plain append; otherwise upper_bound
// places c behind any equal keys.
void insertOrdered(std::vector<Component*>& v, Component* c) {
    if (v.empty() || v.back()->orderKey() < c->orderKey()) {
        v.push_back(c);
        return;
    }
    v.insert(std::upper_bound(v.begin(), v.end(), c, byOrder), c);
}
// Finds c through its key, so the list must be sorted and the key must not change while c is
// listed. A component that is not in the list is ignored.
void eraseOrdered(std::vector<Component*>& v, Component* c) {
    auto it = std::lower_bound(v.begin(), v.end(), c, byOrder);
    if (it != v.end() && *it == c) v.erase(it);
}
// Sorting by serial rather than by time of insertion means a renamed or retagged object takes the
// place its age gives it.
void insertBySerial(std::vector<Object*>& v, Object* o) {
    auto it =
        std::upper_bound(v.begin(), v.end(), o, [](const Object* a, const Object* b) { return a->id() < b->id(); });
    v.insert(it, o);
}
} // namespace

World::World(Application& app) : app_(app) {}

World::~World() {
    destroyAll();
}

// --- Objects -------------------------------------------------------------------------------------------

Object& World::createStaged(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, ++globalSerial(), std::move(name));
    Object& o = *obj;
    o.staged_ = true;
    objects_.push_back(std::move(obj));
    // The object enters the name index at once, but lookups skip it while staged_ is set. The
    // parent link below is made directly, so no module hears of it before the commit.
    indexObject(o);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    return o;
}

Object& World::createObject(std::string name, Object* parent) {
    Object& o = createStaged(std::move(name), nullptr);
    // The object is live from here on, so components added to it later are woken in
    // componentAttached rather than by a commit.
    o.staged_ = false;
    o.activeInTree_ = true;
    if (parent) o.attachTo(parent, false);
    return o;
}

// Takes a staged subtree live in three passes: settle the active flags, wake and enable the
// components, then tell the modules. While the first component wakes, the flags of the whole
// subtree are already right.
void World::commitStaged(Object& root) {
    std::vector<Object*> objs;
    root.walk([&](Object& o) {
        o.staged_ = false;
        objs.push_back(&o);
    });
    // A child's state reads its parent's, so this relies on walk listing parents before their
    // children.
    for (Object* o : objs)
        o->activeInTree_ = o->ownActive_ && (!o->parent_ || o->parent_->activeInTree_);
    for (Object* o : objs) {
        if (!o->activeInTree_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->woken_) {
                // The flag is set before the call, so a wake that leads back here or into
                // enabledChanged does not run a second time.
                c->woken_ = true;
                guarded(*c, "wake", [&] { c->wake(); });
            }
            if (c->enabled_ && o->activeInTree_ && !c->wasLive_) {
                c->wasLive_ = true;
                guarded(*c, "onEnable", [&] { c->onEnable(); });
                queueBegin(*c);
            }
        }
    }
    // Objects that a hook switched off during the pass above are not reported as active.
    for (Object* o : objs)
        if (o->activeInTree_)
            for (size_t mi = 0; mi < modules_.size(); ++mi)
                modules_[mi]->activeChanged(*o, true);
}

// Copies in stages: clone the objects and components as staged, redirect references inside the
// copy, place the root, then commit. Nothing wakes until its references and its position are
// final.
Object& World::instantiate(Object& source, std::optional<Vec3> position, std::optional<Quat> rotation, Object* parent) {
    std::map<const Object*, Object*> objMap;
    std::map<const Component*, Component*> compMap;
    Object* copyRoot = nullptr;
    std::function<Object*(Object&, Object*)> copy = [&](Object& src, Object* dstParent) {
        Object& dst = createStaged(src.name_, dstParent);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.ownActive_ = src.ownActive_;
        dst.localPosition_ = src.localPosition_;
        dst.localRotation_ = src.localRotation_;
        dst.localScale_ = src.localScale_;
        objMap[&src] = &dst;
        for (const auto& c : src.components_) {
            const TypeInfo& info = c->typeInfo();
            // A component without a clone function is logged and left out; the rest of the object
            // is still copied.
            if (!info.clone) {
                log::error("Cannot copy component " + info.name + " of '" + src.path() + "'");
                continue;
            }
            auto cc = info.clone(*c);
            compMap[c.get()] = &dst.addComponent(std::move(cc));
        }
        for (Object* ch : src.children_)
            copy(*ch, &dst);
        return &dst;
    };
    copyRoot = copy(source, nullptr);

    // References into the copied subtree point into the copy.
    std::function<void(void*, const FieldType&)> remap = [&](void* addr, const FieldType& t) {
        // Only references to something inside the copied subtree are redirected. A reference to an
        // outside object, or an empty one, is not in the maps and stays as it is. Lists are
        // handled element by element, nested lists included.
        switch (t.kind) {
        case FieldKind::ObjectRef: {
            auto& r = *static_cast<Ref<Object>*>(addr);
            if (auto it = objMap.find(r.get()); it != objMap.end()) r = it->second;
            break;
        }
        case FieldKind::ComponentRef: {
            Component* target = t.refGet(addr);
            if (auto it = compMap.find(target); it != compMap.end()) t.refSet(addr, it->second);
            break;
        }
        case FieldKind::List: {
            size_t n = t.listSize(addr);
            for (size_t i = 0; i < n; ++i)
                remap(t.listAt(addr, i), *t.element);
            break;
        }
        default:
            break;
        }
    };
    // This covers the fields listed in the type's description; a reference kept in an undescribed
    // member is not redirected.
    for (auto& [src, dst] : compMap)
        for (const FieldInfo& f : dst->typeInfo().fields)
            remap(f.address(*dst), *f.type);

    copyRoot->name_ = source.name_ + "(Clone)";
    // createStaged filed the root under the source's name, so that entry has to move to the new
    // name.
    nameChanged(*copyRoot, source.name_);
    Vec3 wp = position ? *position : source.position();
    Quat wr = rotation ? *rotation : source.rotation();
    // Without a parent, local and world values are the same, so the world placement can be stored
    // directly.
    copyRoot->localPosition_ = wp;
    copyRoot->localRotation_ = wr;
    copyRoot->localScale_ = source.lossyScale();
    if (parent) {
        copyRoot->parent_ = parent;
        parent->children_.push_back(copyRoot);
        copyRoot->setPosition(wp);
        copyRoot->setRotation(wr);
        // The world scale is kept by dividing out the parent's: a source scale of 3 under a parent
        // scale of 2 gives a local 1.5. On an axis where the parent's scale is 0 the source's
        // value is used undivided.
        Vec3 ps = parent->lossyScale();
        Vec3 s = source.lossyScale();
        copyRoot->localScale_ = {ps.x == 0 ? s.x : s.x / ps.x, ps.y == 0 ? s.y : s.y / ps.y,
                                 ps.z == 0 ? s.z : s.z / ps.z};
    }
    // Under a staged parent the copy stays staged too; the commit of the tree above it walks down
    // and wakes it.
    if (parent && parent->staged_) return *copyRoot;
    commitStaged(*copyRoot);
    return *copyRoot;
}

// The result follows creation order and includes staged and inactive objects as well as those
// waiting to be destroyed.
std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

void World::keepAcrossScenes(Object& root) {
    if (root.parent_) {
        log::warning("Only root objects can be kept across scenes: '" + root.path() + "'");
        return;
    }
    // This only sets a mark, which switchTo reads when it collects the roots to tear down.
    root.keptRoot_ = true;
}

void World::indexObject(Object& o) {
    insertBySerial(byName_[o.name_], &o);
}

// Searches by the current name and tag, so it must run before either is altered. An emptied list
// stays in its map.
void World::unindexObject(Object& o) {
    if (auto it = byName_.find(o.name_); it != byName_.end()) std::erase(it->second, &o);
    if (o.tag_ != "Untagged")
        if (auto it = byTag_.find(o.tag_); it != byTag_.end()) std::erase(it->second, &o);
}

// Expects name_ to hold the new name already. A wrong oldName would leave a stale pointer in the
// index.
void World::nameChanged(Object& o, const std::string& oldName) {
    if (auto it = byName_.find(oldName); it != byName_.end()) std::erase(it->second, &o);
    insertBySerial(byName_[o.name_], &o);
}

void World::tagChanged(Object& o, const std::string& oldTag) {
    if (auto it = byTag_.find(oldTag); it != byTag_.end()) std::erase(it->second, &o);
    if (o.tag_ != "Untagged") insertBySerial(byTag_[o.tag_], &o);
}

void World::layerChanged(Object& o) {
    // Modules have not been told of a staged object yet; they first hear of it through
    // activeChanged at the commit.
    if (o.staged_) return;
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->layerChanged(o);
}

void World::parentChanged(Object& o, Object* oldParent) {
    if (o.staged_) return;
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->parentChanged(o);
    // The new parent may differ in activity from the old one, so moving an active object under an
    // inactive parent disables its subtree here.
    bool shouldBeActive = o.ownActive_ && (!o.parent_ || o.parent_->activeInTree_);
    if (shouldBeActive != o.activeInTree_) activeChanged(o);
}

Object* World::findByName(std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // The list is sorted by serial, so the oldest active match wins. An object stops being found
    // as soon as its destruction is requested, though it exists until runDestroys.
    for (Object* o : it->second)
        if (o->activeInTree_ && !o->pendingDestroy_ && !o->staged_) return o;
    return nullptr;
}

Object* World::findByTag(std::string_view tag) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInTree_ && !o->pendingDestroy_ && !o->staged_) return o;
    return nullptr;
}

std::vector<Object*> World::findAllByTag(std::string_view tag) {
    std::vector<Object*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (Object* o : it->second)
        if (o->activeInTree_ && !o->pendingDestroy_ && !o->staged_) out.push_back(o);
    return out;
}

// --- Registries ------------------------------------------------------------------------------------------

const std::vector<Component*>& World::registry(std::type_index type, bool (*accepts)(Component*)) {
    // The first accepts function given for a type is the one kept. The list also holds components
    // that are disabled or on staged and inactive objects, so callers must filter for themselves.
    auto it = registries_.find(type);
    if (it != registries_.end()) return it->second->items;
    auto reg = std::make_unique<Registry>();
    reg->accepts = accepts;
    // A type asked for the first time: one walk fills its registry, later components join on creation.
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            if (!c->destroyed_ && accepts(c.get())) reg->items.push_back(c.get());
    std::sort(reg->items.begin(), reg->items.end(), byOrder);
    // Raising the version makes membership() rebuild each type's cached list of registries at its
    // next use.
    ++registryVersion_;
    // The list lives behind a unique_ptr, so this reference stays valid when registries_ grows.
    // Its contents still change as components come and go.
    auto& items = reg->items;
    registries_.emplace(type, std::move(reg));
    return items;
}

// Caches, per dynamic type, which registries accept a component. accepts must therefore depend on
// the type alone, not on the state of one instance. The component must still be whole: in a base
// destructor typeid would name the base.
World::TypeMembership& World::membership(Component& c) {
    TypeMembership& m = memberships_[std::type_index(typeid(c))];
    if (m.version != registryVersion_) {
        m.registries.clear();
        for (auto& [t, reg] : registries_)
            if (reg->accepts(&c)) m.registries.push_back(reg.get());
        m.version = registryVersion_;
    }
    return m;
}

void World::registerComponent(Component& c) {
    for (Registry* r : membership(c).registries)
        insertOrdered(r->items, &c);
}

void World::unregisterComponent(Component& c) {
    for (Registry* r : membership(c).registries)
        eraseOrdered(r->items, &c);
    for (int h = 0; h < HookCount; ++h)
        if (hasHook(c, static_cast<Hook>(h))) eraseOrdered(hooked_[h], &c);
    // A component not yet merged sits in incoming_ and one not yet begun in pendingBegin_; a
    // pointer left in either would dangle once the component is freed.
    std::erase(incoming_, &c);
    std::erase(pendingBegin_, &c);
}

// --- Life cycle -----------------------------------------------------------------------------------------

void World::componentAttached(Component& c) {
    registerComponent(c);
    incoming_.push_back(&c);
    Object& o = c.object();
    // On a staged or inactive object the component is only registered; commitStaged or
    // enableSubtree wakes it later.
    if (o.staged_ || !o.activeInTree_) return;
    c.woken_ = true;
    guarded(c, "wake", [&] { c.wake(); });
    // The conditions are read again after wake, since wake may have disabled the component or
    // switched its object off.
    if (c.enabled_ && o.activeInTree_ && !c.wasLive_ && !c.destroyed_) {
        c.wasLive_ = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
        queueBegin(c);
    }
}

void World::enabledChanged(Component& c, bool enabled) {
    Object& o = c.object();
    // On an inactive object only the component's own flag counts for now; enableSubtree reads it
    // when the object becomes active.
    if (!o.activeInTree_ || c.destroyed_) return;
    if (enabled && !c.wasLive_) {
        if (!c.woken_) {
            c.woken_ = true;
            guarded(c, "wake", [&] { c.wake(); });
        }
        c.wasLive_ = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
        queueBegin(c);
    } else if (!enabled && c.wasLive_) {
        // wasLive_ pairs the hooks: onDisable runs only after an onEnable. Disabling a component
        // alone does not stop its routines, unlike deactivating its object.
        c.wasLive_ = false;
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
}

void World::activeChanged(Object& root) {
    bool active = root.ownActive_ && (!root.parent_ || root.parent_->activeInTree_);
    if (active == root.activeInTree_) return;
    if (active) {
        enableSubtree(root);
        return;
    }
    // Modules hear of the departure while the subtree is still marked active.
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->objectLeaving(root);
    disableSubtree(root);
}

// Marks the whole subtree active before any hook runs, so a wake can already find its siblings and
// children by name. A child switched off by its own flag stops the descent, and everything below
// it stays inactive.
void World::enableSubtree(Object& root) {
    std::vector<Object*> changed;
    std::function<void(Object&)> mark = [&](Object& o) {
        if (!o.ownActive_ || o.activeInTree_) return;
        o.activeInTree_ = true;
        changed.push_back(&o);
        for (Object* ch : o.children_)
            mark(*ch);
    };
    mark(root);
    for (Object* o : changed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // An earlier hook may have switched the object off again, in which case its remaining
            // components must not be woken. Components a hook adds on the active object wake on
            // attaching, and the flags make this loop pass over them.
            if (!o->activeInTree_) break;
            if (!c->woken_) {
                c->woken_ = true;
                guarded(*c, "wake", [&] { c->wake(); });
            }
            if (c->enabled_ && !c->wasLive_ && !c->destroyed_ && o->activeInTree_) {
                c->wasLive_ = true;
                guarded(*c, "onEnable", [&] { c->onEnable(); });
                queueBegin(*c);
            }
        }
    }
    for (Object* o : changed)
        for (size_t mi = 0; mi < modules_.size(); ++mi)
            modules_[mi]->activeChanged(*o, true);
}

// Clears the flags of the whole subtree first, so a hook sees its parent and children as inactive
// too.
void World::disableSubtree(Object& root) {
    std::vector<Object*> changed;
    std::function<void(Object&)> mark = [&](Object& o) {
        if (!o.activeInTree_) return;
        o.activeInTree_ = false;
        changed.push_back(&o);
        for (Object* ch : o.children_)
            mark(*ch);
    };
    mark(root);
    for (Object* o : changed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->wasLive_) {
                c->wasLive_ = false;
                guarded(*c, "onDisable", [&] { c->onDisable(); });
            }
            // Stopped routines do not come back when the object is activated again. Delayed calls
            // stay scheduled.
            stopRoutinesOf(*c);
        }
    }
    for (Object* o : changed)
        for (size_t mi = 0; mi < modules_.size(); ++mi)
            modules_[mi]->activeChanged(*o, false);
}

void World::queueBegin(Component& c) {
    // begun_ limits begin to once in a component's life; beginQueued_ keeps a component toggled
    // several times from being queued twice.
    if (c.begun_ || c.beginQueued_) return;
    c.beginQueued_ = true;
    pendingBegin_.push_back(&c);
}

void World::runBegins() {
    // A begin may enable or create further components; they are queued in pendingBegin_ and begun
    // in another round of this same call.
    while (!pendingBegin_.empty()) {
        beginScratch_.swap(pendingBegin_);
        pendingBegin_.clear();
        std::sort(beginScratch_.begin(), beginScratch_.end(), byOrder);
        for (Component* c : beginScratch_) {
            // Cleared before the live check, so a component disabled before its begin can be
            // queued again at its next enable.
            c->beginQueued_ = false;
            if (c->begun_ || !c->live()) continue;
            c->begun_ = true;
            guarded(*c, "begin", [&] { c->begin(); });
        }
        beginScratch_.clear();
    }
}

bool World::hasHook(const Component& c, Hook h) {
    const TypeInfo& t = c.typeInfo();
    switch (h) {
    case PhysicsStepHook:
        return t.physicsStepHook;
    case FrameHook:
        return t.frameHook;
    default:
        return t.lateFrameHook;
    }
}

// Moves newly attached components into the sorted hook lists in one batch, which costs less than
// inserting them one at a time.
void World::mergeIncoming() {
    if (incoming_.empty()) return;
    std::sort(incoming_.begin(), incoming_.end(), byOrder);
    for (int h = 0; h < HookCount; ++h) {
        std::vector<Component*>& list = hooked_[h];
        size_t mid = list.size();
        for (Component* c : incoming_)
            if (hasHook(*c, static_cast<Hook>(h))) list.push_back(c);
        // Both halves are sorted, so a merge is needed only where they overlap. Keys 1, 4, 7
        // followed by 8, 9 stay as they are; 1, 4, 7 followed by 5 become 1, 4, 5, 7.
        if (mid > 0 && mid < list.size() && list[mid - 1]->orderKey() > list[mid]->orderKey())
            std::inplace_merge(list.begin(), list.begin() + static_cast<long>(mid), list.end(), byOrder);
    }
    incoming_.clear();
}

void World::runHook(Hook h, void (Component::*hook)(), const char* name) {
    mergeIncoming();
    const std::vector<Component*>& list = hooked_[h];
    // Components attached by a hook wait in incoming_, so this list does not grow during the loop;
    // they join at the next runHook.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c->begun_ || !c->live()) continue;
        guarded(*c, name, [&] { (c->*hook)(); });
    }
}

void World::runPhysicsStepHooks() {
    // Beginning first lets a component enabled since the last phase take part in this one, because
    // runHook skips those that have not begun.
    runBegins();
    runHook(PhysicsStepHook, &Component::physicsStep, "physicsStep");
}
void World::runFrameHooks() {
    runBegins();
    runHook(FrameHook, &Component::frame, "frame");
}
void World::runLateFrameHooks() {
    runBegins();
    runHook(LateFrameHook, &Component::lateFrame, "lateFrame");
}

// --- Destroying -------------------------------------------------------------------------------------------

void World::destroy(Object* object, double delay) {
    if (!object || object->pendingDestroy_) return;
    // The delay counts in game time: 2 seconds asked for at 10 fall due at 12, and runDelayedCalls
    // then files the request. The Ref lets the object go earlier by another way.
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(object), {}, clock_.gameTime() + delay});
        return;
    }
    requestDestroy(*object);
}

void World::destroy(Component* component, double delay) {
    // Once a destruction is requested, further calls for the same component do nothing.
    if (!component || component->destroyRequested_ || component->destroyed_) return;
    if (delay > 0) {
        timedDestroys_.push_back({{}, Ref<Component>(component), clock_.gameTime() + delay});
        return;
    }
    requestDestroy(*component);
}

void World::requestDestroy(Object& o) {
    if (o.pendingDestroy_) return;
    // Modules are told before the objects are marked, while the subtree can still be found by the
    // lookups.
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->objectLeaving(o);
    std::vector<Object*> subtree;
    o.walk([&](Object& x) {
        // Only objects not marked before are collected, so a child destroyed ahead of its parent
        // is reported to the modules once.
        if (!x.pendingDestroy_) subtree.push_back(&x);
        x.pendingDestroy_ = true;
    });
    destroyRequests_.push_back(Ref<Object>(&o));
    for (Object* x : subtree)
        for (size_t mi = 0; mi < modules_.size(); ++mi)
            modules_[mi]->destroyRequested(*x);
}

void World::requestDestroy(Component& c) {
    c.destroyRequested_ = true;
    componentDestroyRequests_.push_back(Ref<Component>(&c));
}

void World::runDestroys() {
    // Hooks run during destruction may request more, so the queues are moved into locals and the
    // loop goes on until both stay empty.
    while (!destroyRequests_.empty() || !componentDestroyRequests_.empty()) {
        auto objs = std::move(destroyRequests_);
        destroyRequests_.clear();
        auto comps = std::move(componentDestroyRequests_);
        componentDestroyRequests_.clear();
        // Going through Ref skips entries already freed, such as a child whose parent was
        // destroyed earlier in the same pass.
        for (auto& r : comps)
            if (Component* c = r.get()) destroyComponentNow(*c);
        for (auto& r : objs)
            if (Object* o = r.get()) destroyNow(*o);
    }
}

// The hooks run first, while the component is still registered and references to it still resolve;
// only then is it cut off from routines, calls, lists and references. After the return c is gone.
void World::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.wasLive_) {
        c.wasLive_ = false;
        guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    // A component that never woke gets no destroyed hook either, so what wake set up and destroyed
    // releases stay in step.
    if (c.woken_) guarded(c, "destroyed", [&] { c.destroyed(); });
    c.destroyed_ = true;
    stopRoutinesOf(c);
    cancelCalls(c, std::nullopt);
    unregisterComponent(c);
    c.invalidateRefs();
    Object& o = c.object();
    for (auto it = o.components_.begin(); it != o.components_.end(); ++it)
        if (it->get() == &c) {
            auto keep = std::move(*it); // destroy after it left the list
            o.components_.erase(it);
            o.componentsChanged();
            break;
        }
}

void World::destroyNow(Object& root) {
    destroyTrees({&root});
}

// Destroys several trees together. The roots must not lie inside one another, or an object would
// be listed twice.
void World::destroyTrees(const std::vector<Object*>& roots) {
    std::vector<Object*> subtree;
    for (Object* r : roots)
        r->walk([&](Object& x) { subtree.push_back(&x); });
    for (Object* o : subtree)
        for (size_t mi = 0; mi < modules_.size(); ++mi)
            modules_[mi]->objectDestroying(*o);
    // All onDisable hooks finish before the first destroyed hook, and nothing is freed until both
    // passes are over, so a hook can still reach any object of the trees.
    for (Object* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->wasLive_) {
                c->wasLive_ = false;
                guarded(*c, "onDisable", [&] { c->onDisable(); });
            }
        }
    for (Object* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->woken_ && !c->destroyed_) guarded(*c, "destroyed", [&] { c->destroyed(); });
            c->destroyed_ = true;
        }
    // Surviving parents must drop the root from their children, or they would keep a pointer to
    // freed memory.
    for (Object* r : roots) {
        if (r->parent_) std::erase(r->parent_->children_, r);
        r->parent_ = nullptr;
    }
    if (subtree.size() >= bulkRemovalSize) {
        removeInBulk(subtree);
        return;
    }
    for (Object* o : subtree) {
        for (auto& c : o->components_) {
            stopRoutinesOf(*c);
            cancelCalls(*c, std::nullopt);
            unregisterComponent(*c);
            c->invalidateRefs();
        }
        unindexObject(*o);
        o->invalidateRefs();
    }
    // The links are cleared on every object before the first is freed, so none is left holding a
    // pointer to a freed child.
    for (Object* o : subtree)
        o->children_.clear();
    for (Object* o : subtree)
        removeObjectStorage(*o);
}

// The same removal as above for a large set of objects (a scene teardown): every list is filtered once
// instead of erasing object by object, so the cost stays linear in the size of the world. The objects'
// components are already marked destroyed.
void World::removeInBulk(const std::vector<Object*>& subtree) {
    std::vector<const Component*> dying;
    std::vector<Registry*> registries;
    for (Object* o : subtree)
        for (auto& c : o->components_) {
            dying.push_back(c.get());
            for (Registry* r : membership(*c).registries)
                if (std::find(registries.begin(), registries.end(), r) == registries.end()) registries.push_back(r);
        }
    // Sorted addresses allow a binary search for each routine and call instead of a scan over all
    // dying components.
    std::sort(dying.begin(), dying.end());
    auto isDying = [&](const Component* c) { return std::binary_search(dying.begin(), dying.end(), c); };

    // Routines and calls of the components stop as they would one by one, in list order.
    for (size_t i = 0; i < routines_.size(); ++i) {
        // The copied pointer keeps the state alive while it stops: freeing the routine's frame
        // runs the destructors of its locals, which is arbitrary code.
        auto s = routines_[i];
        if (!s->done && isDying(s->ownerRaw)) stopRoutine(RoutineHandle(s));
    }
    for (PendingCall& c : calls_)
        if (!c.cancelled && isDying(c.targetRaw)) c.cancelled = true;

    // Filtering by the flag takes one pass per list and keeps the survivors in order, so the lists
    // need no new sort.
    auto destroyed = [](const Component* c) { return c->destroyed_; };
    for (Registry* r : registries)
        std::erase_if(r->items, destroyed);
    for (auto& list : hooked_)
        std::erase_if(list, destroyed);
    std::erase_if(incoming_, destroyed);
    std::erase_if(pendingBegin_, destroyed);

    // Objects by serial, with their place in the subtree (the order they are freed in).
    std::vector<std::pair<uint64_t, size_t>> serials;
    serials.reserve(subtree.size());
    for (size_t i = 0; i < subtree.size(); ++i)
        serials.emplace_back(subtree[i]->id(), i);
    std::sort(serials.begin(), serials.end());
    // Gives an object's place in the subtree, or nothing for a survivor. Serials 12, 7, 9 sort to
    // (7,1), (9,2), (12,0), so serial 9 gives place 2. It reads the object's id, so it must not be
    // used on freed objects.
    auto placeOf = [&](const Object* o) -> std::optional<size_t> {
        auto it = std::lower_bound(serials.begin(), serials.end(), std::make_pair(o->id(), size_t{0}));
        if (it == serials.end() || it->first != o->id() || subtree[it->second] != o) return std::nullopt;
        return it->second;
    };
    auto gone = [&](const Object* o) { return placeOf(o).has_value(); };

    std::vector<std::vector<Object*>*> nameLists;
    std::vector<std::vector<Object*>*> tagLists;
    for (Object* o : subtree) {
        for (auto& c : o->components_)
            c->invalidateRefs();
        if (auto it = byName_.find(o->name_); it != byName_.end())
            if (std::find(nameLists.begin(), nameLists.end(), &it->second) == nameLists.end())
                nameLists.push_back(&it->second);
        if (o->tag_ != "Untagged")
            if (auto it = byTag_.find(o->tag_); it != byTag_.end())
                if (std::find(tagLists.begin(), tagLists.end(), &it->second) == tagLists.end())
                    tagLists.push_back(&it->second);
        o->invalidateRefs();
    }
    // Survivors that share a name or tag with removed objects stay listed, in their old order.
    for (auto* list : nameLists)
        std::erase_if(*list, gone);
    for (auto* list : tagLists)
        std::erase_if(*list, gone);
    for (Object* o : subtree)
        o->children_.clear();

    // Storage: the survivors keep their order; the removed objects are freed afterwards, in subtree order.
    std::vector<std::unique_ptr<Object>> freed(subtree.size());
    size_t kept = 0;
    // Survivors slide down over the gaps. With A, B, C, D and B dying, A stays in slot 0, C moves
    // to 1 and D to 2. A survivor already in its slot is not moved.
    for (auto& slot : objects_) {
        if (auto place = placeOf(slot.get()))
            freed[*place] = std::move(slot);
        else if (&objects_[kept++] != &slot)
            objects_[kept - 1] = std::move(slot);
    }
    // The slots cut off here were all moved from, so this frees no object; the loop below does,
    // when objects_ is already consistent.
    objects_.resize(kept);
    for (auto& o : freed)
        o.reset();
}

void World::removeObjectStorage(Object& o) {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), o.id(),
                               [](const std::unique_ptr<Object>& a, uint64_t id) { return a->id() < id; });
    if (it != objects_.end() && it->get() == &o) {
        // The object is held until its slot is erased, so its destructor runs against a list that
        // no longer contains it.
        auto keep = std::move(*it);
        objects_.erase(it);
    }
}

// Kept roots go as well. modules_ is cleared last because destroyTrees still reports each object
// to the modules.
void World::destroyAll() {
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->sceneTeardown();
    std::vector<Object*> rootsNow = roots();
    for (Object* r : rootsNow)
        r->keptRoot_ = false;
    destroyTrees(rootsNow);
    routines_.clear();
    calls_.clear();
    modules_.clear();
}

// --- Routines ----------------------------------------------------------------------------------------------

uint64_t World::waitMark(WaitKind kind) const {
    switch (kind) {
    case WaitKind::EndOfFrame:
        return inEndOfFramePass_ ? endOfFramePass_ : endOfFramePass_;
    case WaitKind::NextStep:
        return clock_.stepCount();
    default:
        return clock_.frameCount();
    }
}

// Runs the body up to its first wait before returning, so a routine that never waits is already
// done when the caller gets the handle. An empty body or an inactive owner gives an empty handle.
RoutineHandle World::startRoutine(Component& owner, Routine body) {
    if (!body) return {};
    if (!owner.object().activeInTree() || owner.destroyed_) {
        reportHookError(owner, "startRoutine", "the object is inactive");
        return {};
    }
    auto h = body.release();
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->world = this;
    state->owner = Ref<Component>(&owner);
    state->ownerRaw = &owner;
    state->serial = ++routineSerial_;
    h.promise().state = state.get();
    // Listed before its first run, so that code in the body that deactivates the owner finds this
    // routine and stops it.
    routines_.push_back(state);
    resume(*state);
    return RoutineHandle(state);
}

void World::resume(RoutineState& s) {
    if (s.done) return;
    s.running = true;
    s.handle.resume();
    s.running = false;
    // A routine that stopped itself while running is freed here, once it has suspended. Dropping
    // the condition also releases whatever it captured.
    if (s.handle.done() || s.stopped) {
        s.handle.destroy();
        s.handle = {};
        s.done = true;
        s.condition = nullptr;
    }
}

void World::stopRoutine(const RoutineHandle& handle) {
    auto& s = handle.state();
    if (!s || s->done) return;
    // A coroutine frame must not be destroyed while it executes, so a running routine is only
    // marked and resume() frees it.
    if (s->running) {
        s->stopped = true;
        return;
    }
    s->handle.destroy();
    s->handle = {};
    // The state stays in routines_ until compactRoutines, and handles still held elsewhere can see
    // that it is done.
    s->done = true;
    s->condition = nullptr;
}

void World::stopRoutinesOf(const Component& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->ownerRaw == &owner && !s->done) stopRoutine(RoutineHandle(s));
    }
}

size_t World::routineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

void World::resumeWhere(bool (*due)(const RoutineState&, const World&)) {
    // A resumed body may start routines and make the vector reallocate, so the loop goes by index.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->done || s->stopped || s->running) continue;
        // The owner is gone, so the body must not run again.
        if (!s->owner) {
            stopRoutine(RoutineHandle(routines_[i]));
            continue;
        }
        if (!due(*s, *this)) continue;
        // The extra reference keeps the state alive throughout the run, whatever happens to
        // routines_ meanwhile.
        auto keep = routines_[i];
        resume(*keep);
    }
    compactRoutines();
}

void World::compactRoutines() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void World::resumeStepRoutines() {
    resumeWhere([](const RoutineState& s, const World& w) {
        return s.wait == WaitKind::NextStep && s.mark < w.clock_.stepCount();
    });
}

void World::resumeRoutines() {
    resumeWhere([](const RoutineState& s, const World& w) {
        uint64_t f = w.clock_.frameCount();
        switch (s.wait) {
        case WaitKind::NextFrame:
            return s.mark < f;
        case WaitKind::GameTime:
            // The small tolerance absorbs rounding: a wait until 2.0 is met by a clock at
            // 1.9999999995. The frame test still holds back a zero-length wait until the next
            // frame.
            return s.mark < f && w.clock_.gameTime() >= s.until - 1e-9;
        case WaitKind::RealTime:
            return s.mark < f && w.clock_.realTime() >= s.until - 1e-9;
        case WaitKind::Until:
            // A wait without a condition ends at the next frame. The condition is not evaluated in
            // the frame the wait began.
            return s.mark < f && (!s.condition || s.condition());
        default:
            return false;
        }
    });
}

void World::resumeEndOfFrameRoutines() {
    // Counting up first makes earlier waits due: a mark of 5 passes in pass 6, while a routine
    // that waits again during pass 6 is marked 6 and goes on in pass 7.
    ++endOfFramePass_;
    inEndOfFramePass_ = true;
    resumeWhere([](const RoutineState& s, const World& w) {
        return s.wait == WaitKind::EndOfFrame && s.mark < w.endOfFramePass_;
    });
    inEndOfFramePass_ = false;
}

// --- Delayed calls -------------------------------------------------------------------------------------------

bool World::scheduleCall(Component& target, std::string_view method, double delay, double period) {
    const MethodInfo* m = target.typeInfo().method(method);
    // An unknown name is logged here, when the call is scheduled, and nothing is queued.
    if (!m) {
        log::warning(target.typeName() + " on '" + target.object().path() + "' has no method '" + std::string(method) +
                     "' to call");
        return false;
    }
    PendingCall call;
    call.target = Ref<Component>(&target);
    call.targetRaw = &target;
    call.method = m;
    // A negative delay counts as zero. Even then the call waits for runDelayedCalls, and one made
    // during that phase waits for the next.
    call.due = clock_.gameTime() + (delay > 0 ? delay : 0);
    call.period = period;
    call.seq = ++callSeq_;
    calls_.push_back(std::move(call));
    return true;
}

// Entries are only marked, so a called method may cancel calls while runDelayedCalls is going
// through the list. Without a method name, all calls of the target are cancelled.
void World::cancelCalls(const Component& target, std::optional<std::string_view> method) {
    for (PendingCall& c : calls_)
        if (c.targetRaw == &target && !c.cancelled && (!method || c.method->name == *method)) c.cancelled = true;
}

bool World::hasPendingCall(const Component& target, std::optional<std::string_view> method) const {
    for (const PendingCall& c : calls_)
        if (c.targetRaw == &target && !c.cancelled && c.target && (!method || c.method->name == *method)) return true;
    return false;
}

// Runs due calls by due time, and by order of scheduling where times are equal. It searches again
// after each call, because a call may add or cancel others.
void World::runDelayedCalls() {
    const uint64_t seqLimit = callSeq_;
    const double now = clock_.gameTime() + 1e-9;
    for (;;) {
        // The earliest due call scheduled before this phase began.
        size_t best = calls_.size();
        for (size_t i = 0; i < calls_.size(); ++i) {
            const PendingCall& c = calls_[i];
            if (c.cancelled || c.seq > seqLimit || c.due > now) continue;
            if (!c.target) {
                calls_[i].cancelled = true;
                continue;
            }
            if (best == calls_.size() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.seq < calls_[best].seq))
                best = i;
        }
        if (best == calls_.size()) break;
        PendingCall& c = calls_[best];
        Component* target = c.target.get();
        const MethodInfo* m = c.method;
        // The entry is updated before the method runs, since a call scheduled by it may move
        // calls_ and invalidate c. A call due at 1.0 with period 0.5 runs for 1.0, 1.5 and 2.0 if
        // the clock stands at 2.1, and is next due at 2.5.
        if (c.period > 0)
            c.due += c.period;
        else
            c.cancelled = true;
        if (m->isRoutine) {
            // On an inactive object the routine is skipped without a report; a plain method runs
            // even there.
            if (target->object().activeInTree()) startRoutine(*target, m->startBody(*target, {}));
        } else {
            guarded(*target, m->name.c_str(), [&] { m->call(*target, {}); });
        }
    }
    std::erase_if(calls_, [](const PendingCall& c) { return c.cancelled || !c.target; });

    for (size_t i = 0; i < timedDestroys_.size(); ++i) {
        TimedDestroy& d = timedDestroys_[i];
        if (d.due > now) continue;
        // This only files requests; the freeing is left to runDestroys.
        if (Object* o = d.object.get()) requestDestroy(*o);
        if (Component* c = d.component.get())
            if (!c->destroyRequested_) requestDestroy(*c);
        d.due = -1e300;
        d.object.reset();
        d.component.reset();
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.object && !d.component; });
}

// Calls the method on each component of the object that has it, in component order and whether or
// not it is enabled. If none has it, nothing happens.
void World::callByName(Object& object, std::string_view method, const MethodArg& arg) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        const MethodInfo* m = c->typeInfo().method(method);
        if (!m) continue;
        if (m->isRoutine)
            startRoutine(*c, m->startBody(*c, arg));
        else
            guarded(*c, m->name.c_str(), [&] { m->call(*c, arg); });
    }
}

// --- Scenes -----------------------------------------------------------------------------------------------------

int World::buildIndex(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

void World::load(std::string_view name) {
    // Only the last request counts. The switch happens in runSceneSwitch, so the caller's scene
    // stays intact until then.
    pendingLoad_ = std::string(name);
    cancelAsyncLoad();
}

void World::cancelAsyncLoad() {
    if (!asyncLoad_) return;
    // Its scene never becomes active, so whoever waits for it must not go on as if it had.
    std::shared_ptr<AsyncLoad> op = std::move(asyncLoad_);
    // The load is detached before routines are stopped, so code that runs as they are freed finds
    // no load in progress.
    asyncLoad_.reset();
    op->cancelled_ = true;
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->awaitedLoad == op.get() && !routines_[i]->done) stopRoutine(RoutineHandle(routines_[i]));
}

void World::load(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        log::error("Scene index " + std::to_string(index) + " is not in the build list");
        return;
    }
    load(buildList_[static_cast<size_t>(index)]);
}

std::shared_ptr<AsyncLoad> World::loadAsync(std::string_view name) {
    // A plain and an asynchronous load replace each other, so at most one of them is waiting.
    pendingLoad_.reset();
    cancelAsyncLoad();
    asyncLoad_ = std::make_shared<AsyncLoad>();
    asyncLoad_->scene_ = std::string(name);
    return asyncLoad_;
}

void World::onLoaded(Component& owner, std::function<void(const SceneInfo&)> fn) {
    loadedSubscribers_.push_back({Ref<Component>(&owner), std::move(fn)});
}

void World::runSceneSwitch() {
    if (asyncLoad_) {
        auto op = asyncLoad_;
        ++op->framesDone;
        if (op->framesDone >= asyncLoadFrames_) {
            // Released before the switch: a load requested by a hook of the new scene would
            // otherwise cancel this operation and stop the routines waiting for it.
            asyncLoad_.reset();
            switchTo(op->scene_);
            op->progress_ = 1;
            op->done_ = true;
        } else {
            // With 4 frames the progress reads 0.25, 0.5 and 0.75, and the fourth call switches.
            op->progress_ = static_cast<float>(op->framesDone) / static_cast<float>(asyncLoadFrames_);
            // Never reported as complete before the switch.
            if (op->progress_ >= 1) op->progress_ = 0.99f;
        }
        return;
    }
    if (pendingLoad_) {
        std::string name = std::move(*pendingLoad_);
        // Emptied before the switch, so a load requested while the new scene wakes is kept for the
        // next call.
        pendingLoad_.reset();
        switchTo(name);
    }
}

void World::loadNow(std::string_view name) {
    // Switches within the call. Once the scene has been found, objects of the old one are freed
    // before this returns, so the caller must not touch them afterwards.
    switchTo(std::string(name));
}

void World::switchTo(const std::string& name) {
    // Build the new scene first, so a scene that cannot load leaves the running one as it is.
    size_t before = objects_.size();
    bool found = false;
    bool threw = false;
    const Random random = Random::global(); // the running scene's, if this one fails
    // Seeding before each build makes the scene draw the same random numbers every time; the saved
    // state is put back if the load fails.
    if (sceneSeed_) Random::global().seed(*sceneSeed_);
    try {
        found = source_ && source_(*this, name);
    } catch (const std::exception& e) {
        log::error(std::string("Scene '") + name + "' could not be loaded: " + e.what());
        threw = true;
    }
    std::vector<Object*> newRoots;
    // Objects are only appended, so everything from before onwards was made by the scene source.
    // Its staged roots are the ones to commit or discard.
    for (size_t i = before; i < objects_.size(); ++i)
        if (!objects_[i]->parent_ && objects_[i]->staged_) newRoots.push_back(objects_[i].get());
    if (!found) {
        Random::global() = random;
        if (!threw) log::error("Scene '" + name + "' could not be loaded");
        // Objects of a half-built scene were never woken, so they go without onDisable or
        // destroyed hooks.
        destroyTrees(newRoots);
        return;
    }

    // Teardown of everything not kept.
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->sceneTeardown();
    // Collected in full before anything is destroyed, because destroying shifts the entries of
    // objects_.
    std::vector<Object*> old;
    for (size_t i = 0; i < before; ++i) {
        Object* o = objects_[i].get();
        if (!o->parent_ && !o->keptRoot_ && !o->staged_) old.push_back(o);
    }
    destroyTrees(old);
    // Requests and subscriptions whose object or owner went with the old scene are dropped; those
    // of kept objects remain.
    std::erase_if(destroyRequests_, [](const Ref<Object>& r) { return !r; });
    std::erase_if(loadedSubscribers_, [](const LoadedSubscriber& s) { return !s.owner; });

    active_ = {name, buildIndex(name)};
    // active_ is set and the modules are told before the commit, so wake hooks already run under
    // the new scene.
    for (size_t mi = 0; mi < modules_.size(); ++mi)
        modules_[mi]->sceneStarted(name, clock_.frameCount());
    // Roots go live one after another, so while the first wakes, findByName does not yet return
    // objects under later roots.
    for (Object* r : newRoots)
        commitStaged(*r);
    // A copy, because a callback may subscribe again and make the original list reallocate.
    // Subscribers are told after the new scene's enabled components have woken.
    auto subscribers = loadedSubscribers_;
    for (auto& s : subscribers)
        if (Component* owner = s.owner.get()) guarded(*owner, "onLoaded", [&] { s.fn(active_); });
    runBegins();
}

} // namespace engine

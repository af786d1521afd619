#pragma once
// A thing in the world: name, tag, layer, active flag, a transform in a hierarchy, and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class World;

class Object : public Referable {
public:
    Object(World& world, uint64_t serial, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    // Unique for the object's lifetime, never reused in a run; also its place in creation order.
    uint64_t id() const { return serial_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    // "Root/Child/Name", for messages.
    std::string path() const;

    bool ownActive() const { return ownActive_; }
    bool activeInTree() const { return activeInTree_; }
    void setOwnActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }
    bool kept() const;

    // Transform.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 position() const { return parent_ ? worldPosition() : localPosition_; }
    void setPosition(Vec3 p);
    Quat rotation() const { return parent_ ? worldRotation() : localRotation_; }
    void setRotation(Quat q);
    float eulerZ() const { return rotation().eulerZ(); }
    void setEulerZ(float degrees) { setRotation(Quat::aboutZ(degrees)); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees.x, degrees.y, degrees.z)); }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees.x, degrees.y, degrees.z)); }
    Vec3 lossyScale() const;
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    void translate(Vec3 delta) { setPosition(position() + delta); }
    void translateOwn(Vec3 delta) { setPosition(position() + rotation() * delta); }
    void rotateZ(float degrees) { setRotation(Quat::aboutZ(degrees) * rotation()); }
    // Turns about a world pivot and axis, moving and rotating.
    void orbit(Vec3 pivot, Vec3 axis, float degrees);
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // Bumped on every transform write of this object (not of its ancestors).
    uint64_t transformVersion() const { return transformVersion_; }
    // Transform writes of every object in the process: unchanged means no pose anywhere changed.
    static uint64_t transformWrites() { return transformWrites_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    Object& root();
    void attachTo(Object* parent, bool keepWorld = true);
    void attachTo(Object& parent, Vec3 localPos, Quat localRot);
    void detach() { attachTo(nullptr, true); }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Object* child(int i) const { return i >= 0 && i < numChildren() ? children_[static_cast<size_t>(i)] : nullptr; }
    const std::vector<Object*>& children() const { return children_; }
    int indexInParent() const;
    void setIndexInParent(int index);
    Object* findChild(std::string_view name) const;
    bool isDescendantOf(const Object& other) const;
    // Self, then every descendant, depth first in child order.
    template <class F> void walk(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->walk(f);
    }

    // Components.
    template <class T, class... Args> T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c) { return attachComponent(std::move(c)); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether any of the components has a trigger (or collision) stay hook; kept while the list is unchanged.
    // hookChanges() counts the changes of any object's component list, so callers can keep answers too.
    static uint64_t hookChanges() { return hookChanges_; }
    bool hearsStays(bool trigger) const {
        if (stayHooks_ < 0) stayHooks_ = countStayHooks();
        return (stayHooks_ & (trigger ? 1 : 2)) != 0;
    }
    // A detached copy of this object's id, name, tag and layer, inactive and in no registry, holding the
    // given component (with the given order key) without running any hook: what events delivered after
    // this object was freed show of it.
    std::unique_ptr<Object> detachedStandIn(std::unique_ptr<Component> c, uint64_t orderKey) const;
    template <class T> T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* findInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInTree_ && !staged_) return nullptr;
        if (auto* t = get<T>()) return t;
        for (Object* ch : children_)
            if (auto* t = ch->findInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findAllInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* findInParents() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    template <class T> T* findInParent() const { return parent_ ? parent_->get<T>() : nullptr; }

private:
    friend class World;
    friend class Component;
    Component& attachComponent(std::unique_ptr<Component> c);
    void worldPose(Vec3& pos, Quat& rot, Vec3& scale) const;
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    void touchTransform();
    int8_t countStayHooks() const;
    void componentsChanged() {
        stayHooks_ = -1;
        ++hookChanges_;
    }
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInTree_ && !staged_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* ch : children_)
            ch->collectInChildren(out, includeInactive);
    }

    // What a move reads and writes comes first, together: the physics writes thousands of poses a step.
    World* world_;
    Object* parent_ = nullptr;
    uint64_t transformVersion_ = 0;
    Vec3 localPosition_{};
    Quat localRotation_{};
    bool moveNoted_ = false; // in the world's list of objects moved since the physics last looked
    Vec3 localScale_{1, 1, 1};
    uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool ownActive_ = true;
    bool activeInTree_ = false;
    bool staged_ = false; // being built by a loader: no hooks yet
    bool pendingDestroy_ = false;
    bool keptRoot_ = false;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable int8_t stayHooks_ = -1; // bit 0 trigger, bit 1 collision; -1 until looked at after a change
    uint32_t nextOrdinal_ = 0;
    inline static uint64_t transformWrites_ = 0;
    inline static uint64_t hookChanges_ = 0;
};

template <class T> T* Component::get() const {
    return object_->get<T>();
}
template <class T> T* Component::findInChildren(bool includeInactive) const {
    return object_->findInChildren<T>(includeInactive);
}
template <class T> T* Component::findInParents() const {
    return object_->findInParents<T>();
}

} // namespace engine

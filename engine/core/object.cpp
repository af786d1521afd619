/*
 * Implements a named node in a parent/child tree that holds a local pose, owns its components and
 * reports its changes to its World. Only the local position, rotation and scale are stored; world
 * values are composed from the parent chain on demand, and world setters convert back into the
 * parent's space. The setters for name, tag, layer and active flag ignore an unchanged value and
 * store a new one before calling the World, so callbacks see the object already updated. Pose
 * writes end in touchTransform, which keeps the version counters right. Children are plain
 * pointers that the object does not own.
 */
#include "engine/core/object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Object::Object(World& world, uint64_t serial, std::string name)
    : world_(&world), serial_(serial), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    world_->nameChanged(*this, old);
}

void Object::setTag(std::string_view tag) {
    if (tag == tag_) return;
    // An unknown tag is refused with a log entry and the current one stays, so tags keep to the
    // project table.
    if (!Project::current().hasTag(tag)) {
        log::error("Tag: " + std::string(tag) + " is not defined.");
        return;
    }
    std::string old = std::move(tag_);
    tag_ = std::string(tag);
    world_->tagChanged(*this, old);
}

void Object::setLayer(int layer) {
    // A layer is a bit position in 32-bit masks, hence 0 to 31.
    if (layer < 0 || layer > 31) {
        log::error("Layer " + std::to_string(layer) + " is out of range on '" + path() + "'");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    world_->layerChanged(*this);
}

std::string Object::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

bool Object::kept() const {
    // The flag on one ancestor covers its whole subtree.
    for (const Object* o = this; o; o = o->parent_)
        if (o->keptRoot_) return true;
    return false;
}

void Object::setOwnActive(bool active) {
    if (active == ownActive_) return;
    ownActive_ = active;
    // A staged object just records the flag; the world is not told.
    if (!staged_) world_->activeChanged(*this);
}

// --- Transform ---------------------------------------------------------------------------------------

void Object::touchTransform() {
    ++transformVersion_;
    ++transformWrites_;
    // While moveNoted_ stays set, further writes bump the counters but do not report the object
    // again.
    if (!moveNoted_) {
        moveNoted_ = true;
        world_->objectMoved(*this);
    }
}

// Recurses up to the root, then applies scale, rotation and translation on the way down. With an
// unrotated parent at x = 10 and scale 2, a local x of 1 lands at 12.
void Object::worldPose(Vec3& pos, Quat& rot, Vec3& scale) const {
    if (!parent_) {
        pos = localPosition_;
        rot = localRotation_;
        scale = localScale_;
        return;
    }
    Vec3 pp, ps;
    Quat pr;
    parent_->worldPose(pp, pr, ps);
    pos = pp + pr * Vec3::scale(ps, localPosition_);
    rot = pr * localRotation_;
    scale = Vec3::scale(ps, localScale_);
}

Vec3 Object::worldPosition() const {
    Vec3 p, s;
    Quat r;
    worldPose(p, r, s);
    return p;
}

Quat Object::worldRotation() const {
    Quat r = localRotation_;
    // Ancestors multiply from the left, because quaternion products depend on their order.
    for (const Object* o = parent_; o; o = o->parent_)
        r = o->localRotation_ * r;
    return r;
}

// Multiplies scales axis by axis and ignores rotations, so it is inexact for a rotated child under
// a parent with uneven scale.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent_; o; o = o->parent_)
        s = Vec3::scale(o->localScale_, s);
    return s;
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
}
void Object::setLocalRotation(Quat q) {
    localRotation_ = q.normalised();
    touchTransform();
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
}

namespace {
// A collapsed axis gives 0 instead of an infinity or NaN that would spread through later poses.
float safeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
} // namespace

// Undoes transformPoint in reverse order: translation, rotation, scale. Points do not survive the
// round trip along an axis of zero scale.
Vec3 Object::inverseTransformPoint(Vec3 world) const {
    Vec3 p, s;
    Quat r;
    worldPose(p, r, s);
    Vec3 local = r.inverse() * (world - p);
    return {safeDiv(local.x, s.x), safeDiv(local.y, s.y), safeDiv(local.z, s.z)};
}

Vec3 Object::transformPoint(Vec3 local) const {
    Vec3 p, s;
    Quat r;
    worldPose(p, r, s);
    return p + r * Vec3::scale(s, local);
}

void Object::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touchTransform();
}

void Object::setRotation(Quat q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalised();
    touchTransform();
}

void Object::orbit(Vec3 pivot, Vec3 axis, float degrees) {
    Quat q = Quat::axisAngle(axis, degrees);
    setPosition(pivot + q * (position() - pivot));
    setRotation(q * rotation());
}

// --- Hierarchy ---------------------------------------------------------------------------------------

Object& Object::root() {
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

// An object is not its own descendant, which is why attachTo tests that case separately.
bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void Object::attachTo(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A cycle would make the loops that climb parent_ run forever.
    if (parent && (parent == this || parent->isDescendantOf(*this))) {
        log::error("Cannot attach '" + path() + "' below itself");
        return;
    }
    // The world pose must be read before relinking, since it is computed through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Object* old = parent_;
    if (old) std::erase(old->children_, this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Dividing by the new parent's scale keeps the world size: 4 under a parent of 2 becomes
        // 2.
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), ps.z == 0 ? localScale_.z : ws.z / ps.z};
    }
    // Needed even without keepWorld: the local pose is unchanged, but the world pose may differ
    // under the new parent.
    touchTransform();
    world_->parentChanged(*this, old);
}

void Object::attachTo(Object& parent, Vec3 localPos, Quat localRot) {
    // If this is already the parent, the call returns at once and just the pose below changes.
    attachTo(&parent, false);
    localPosition_ = localPos;
    localRotation_ = localRot;
    touchTransform();
}

int Object::indexInParent() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Object::setIndexInParent(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Removing first makes the index count the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C, and too large an index puts it last.
    std::erase(c, this);
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

// Looks at direct children only; among equal names the first in child order wins.
Object* Object::findChild(std::string_view name) const {
    for (Object* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// --- Components ---------------------------------------------------------------------------------------

std::unique_ptr<Object> Object::detachedStandIn(std::unique_ptr<Component> c, uint64_t orderKey) const {
    auto o = std::make_unique<Object>(*world_, serial_, name_);
    o->tag_ = tag_;
    o->layer_ = layer_;
    // Written directly, because setOwnActive would notify the world about an object it does not
    // know.
    o->ownActive_ = false;
    if (c) {
        c->object_ = o.get();
        c->orderKey_ = orderKey;
        o->components_.push_back(std::move(c));
        o->componentsChanged();
    }
    return o;
}

// Returns flags, not a count: 3 means both kinds of hook are present, possibly on different
// components. hearsStays caches the result until componentsChanged resets it.
int8_t Object::countStayHooks() const {
    int8_t hooks = 0;
    for (const auto& c : components_) {
        if (c->typeInfo().triggerStayHook) hooks |= 1;
        if (c->typeInfo().collisionStayHook) hooks |= 2;
    }
    return hooks;
}

Component& Object::attachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    // The serial fills the high bits and the attach ordinal the low 20, so keys sort by object
    // creation, then attach order. Serial 3 with ordinal 1 gives 3145729.
    ref.orderKey_ = (serial_ << 20) | (nextOrdinal_++ & 0xFFFFFu);
    components_.push_back(std::move(c));
    componentsChanged();
    // Comes last, so the world sees a component that is already owned, linked and keyed.
    world_->componentAttached(ref);
    return ref;
}

} // namespace engine

/*
 * Connects a collider component to the physics world, which does the simulation work. The record
 * link is the shared state: while it is empty the setters only store their values and the queries
 * give simple fallback answers. Once it is set, changes are reported to the world and queries are
 * passed on to it. The enable, disable and destroy hooks tell the world when the collider comes
 * and goes.
 */
#include "engine/physics/collider.hpp"

#include <cmath>
#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {
detail::PhysicsWorld& sim(const Component& c) {
    return detail::PhysicsAccess::of(c);
}
} // namespace

void Collider::describeMaterial(TypeInfo& info) {
    // The accessor casts without a check, so the TypeInfo passed in must belong to a type derived
    // from Collider.
    info.fields.push_back({"material", &FieldTraits<std::shared_ptr<PhysicsMaterial>>::type(),
                           [](Component& c) -> void* { return &static_cast<Collider&>(c).material_; }});
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (record_) sim(*this).colliderTriggerChanged(*this);
}

void Collider::setOffset(Vec2 offset) {
    if (same(offset, offset_) || !usableGeometry("setOffset", {offset.x, offset.y})) return;
    offset_ = offset;
    geometryChanged();
}

bool Collider::usableGeometry(const char* setter, std::initializer_list<float> values) const {
    // The test is negated as a whole because NaN fails every comparison, so it is refused along
    // with the infinities. Exactly 1e6 or -1e6 still passes.
    for (float v : values)
        if (!(std::abs(v) <= maxExtent)) {
            log::warning(typeName() + "." + setter + " on '" + object().path() + "': value " + std::to_string(v) +
                         " ignored (not finite or beyond " + std::to_string(static_cast<long long>(maxExtent)) + ")");
            return false;
        }
    return true;
}

void Collider::geometryChanged() {
    if (record_) sim(*this).colliderGeometryChanged(*this);
}

Bounds Collider::bounds() const {
    // The fallback box has zero size and ignores the offset.
    if (!record_) {
        Vec3 p = object().position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    // A pending rebuild or move shows in the bounds at once.
    detail::PhysicsWorld& w = sim(*this);
    w.syncForQuery();
    return w.boundsOf(*this);
}

Body* Collider::body() const {
    return record_ ? sim(*this).hostOf(*this) : nullptr;
}
bool Collider::attached() const {
    return static_cast<bool>(record_);
}

bool Collider::containsPoint(Vec2 world) const {
    if (!record_) return false;
    detail::PhysicsWorld& w = sim(*this);
    // Pending changes are applied first, so a test made right after setOffset sees the new place.
    w.syncForQuery();
    return w.containsPoint(*this, world);
}

Vec2 Collider::toLocal(Vec2 world) const {
    // The offset is not subtracted: the result is in the same coordinates as the points that
    // shapes puts out.
    return object().inverseTransformPoint(Vec3{world.x, world.y, 0}).xy();
}
Vec2 Collider::toWorld(Vec2 local) const {
    return object().transformPoint(Vec3{local.x, local.y, 0}).xy();
}

void Collider::onEnable() {
    sim(*this).refreshCollider(*this);
}
void Collider::onDisable() {
    sim(*this).removeCollider(*this, false);
}
void Collider::destroyed() {
    sim(*this).colliderDestroyed(*this);
}

} // namespace engine

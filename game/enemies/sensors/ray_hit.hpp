#pragma once
// What one probe of an enemy sensor met, kept as plain data between frames: the collider and its
// object by checked reference (a destroyed one tests false), where and how far. `hit` stays the answer
// of the probe even when what it met is gone since.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hit.hpp"

namespace game {

struct RayHit {
    bool hit = false;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Object> object;
    engine::Vec2 point{};
    engine::Vec2 normal{};
    float distance = 0;
    bool isTrigger = false;

    explicit operator bool() const { return hit; }
    // Whether the probe met an object with this tag.
    bool hitTagged(std::string_view tag) const { return hit && object && object->hasTag(tag); }

    static RayHit of(const engine::Hit& h) {
        if (!h) return {};
        return {true, h.collider, h.object, h.point, h.normal, h.distance, h.isTrigger};
    }
};

} // namespace game

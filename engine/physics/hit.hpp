/*
 * Pairs the layer mask and trigger choice that narrow a physics query with the record of what the
 * query met.
 */
#pragma once
// Query results and filters.
#include "engine/core/project.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Collider;
class Body;
class Object;

struct QueryFilter {
    LayerMask mask = Layers::defaultQueryMask();
    bool includeTriggers = true;

    static QueryFilter of(LayerMask m, bool triggers = true) { return {m, triggers}; }
    // Same as of(m, false): trigger colliders are left out.
    static QueryFilter solidOnly(LayerMask m = Layers::defaultQueryMask()) { return {m, false}; }
};

// The pointers are plain and own nothing, so a stored Hit does not keep its collider, object or
// body alive.
struct Hit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Body* body = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    float fraction = 0;
    bool isTrigger = false;

    // "No hit" is an empty Hit.
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine

/*
 * Adapts lambdas to Box2D's callback interfaces, converts vectors, body types and angles between
 * the engine and Box2D, and walks parent chains for change stamps and depth. The version sums tell
 * cheaply that something on a chain moved; the vector and rotation comparisons are exact, with no
 * tolerance.
 */
#pragma once
// Small conversions and walks shared by the parts of the physics world. Private to the physics module.
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"

namespace engine::detail {

template <class F> struct QueryFn : b2QueryCallback {
    F f;
    explicit QueryFn(F fn) : f(std::move(fn)) {}
    // Returning false from the function ends the query.
    bool ReportFixture(b2Fixture* x) override { return f(x); }
};
template <class F> QueryFn<F> queryFn(F f) {
    return QueryFn<F>(std::move(f));
}
template <class F> struct RayFn : b2RayCastCallback {
    F f;
    explicit RayFn(F fn) : f(std::move(fn)) {}
    // The returned value steers the cast: 0 ends it, the fraction shortens it, 1 goes on, -1 skips
    // this fixture.
    float ReportFixture(b2Fixture* x, const b2Vec2& p, const b2Vec2& n, float frac) override {
        return f(x, p, n, frac);
    }
};
template <class F> RayFn<F> rayFn(F f) {
    return RayFn<F>(std::move(f));
}

inline uint64_t chainVersions(const Object& o) {
    uint64_t s = 0;
    for (const Object* p = &o; p; p = p->parent())
        s += p->transformVersion();
    return s;
}
// Leaves stop itself out, so moving only that object keeps the sum; with a null stop the walk goes
// to the root.
inline uint64_t versionsBetween(const Object& from, const Object* stop) {
    uint64_t s = 0;
    for (const Object* p = &from; p && p != stop; p = p->parent())
        s += p->transformVersion();
    return s;
}
inline bool sameVec(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// q and -q are the same rotation but count as different here.
inline bool sameQuat(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
inline float angleOf(Quat q) {
    float deg = q.eulerZ();
    // 270 becomes -90, about -1.571 radians; 180 stays.
    if (deg > 180.0f) deg -= 360.0f;
    return deg * mathf::deg2rad;
}
inline int depthOf(const Object& o) {
    int d = 0;
    for (const Object* p = o.parent(); p; p = p->parent())
        ++d;
    return d;
}
// Removes the first match only and keeps the order of the rest.
template <class T> void eraseValue(std::vector<T>& v, const T& x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}
// Simulated while live; an object whose destruction was requested stays until the destroy phase.
inline bool simulated(const Component& c) {
    return c.live();
}

} // namespace engine::detail

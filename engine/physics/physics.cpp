/*
 * Passes module hooks, settings and queries on to one simulation world, building Box2D shapes and
 * transforms from sizes and degrees on the way. Single-shape queries go straight through; capsule
 * queries are split into parts here and their results merged by the colliders' orderKey. Hooks for
 * leaving and reparented objects also drive the carried-body functions.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/carried_bodies.hpp"
#include "engine/physics/detail/physics_world.hpp"

namespace engine {

Physics::Physics(Application& app) : world_(std::make_unique<detail::PhysicsWorld>(app)) {}
// Defined here because the unique_ptr needs the complete PhysicsWorld type to delete it, and the
// header only declares that type.
Physics::~Physics() = default;

// Goes through the component's own application, whereas physics() uses the current one.
detail::PhysicsWorld& detail::PhysicsAccess::of(const Component& c) {
    return c.app().module<Physics>().impl();
}

Physics& physics() {
    return Application::current().module<Physics>();
}

// The step length is the clock's fixed step, narrowed to float, and not the time of the last
// frame.
void Physics::simulateStep() {
    world_->step(static_cast<float>(world_->app().clock().fixedStep()));
}
// The new state is not passed on; the world receives just the object.
void Physics::activeChanged(Object& object, bool) {
    world_->objectActiveChanged(object);
}
// Only carried bodies are handled here; the simulation world is not told of the leaving root by
// this hook.
void Physics::objectLeaving(Object& root) {
    releaseCarriedUnder(root);
}
void Physics::destroyRequested(Object& object) {
    world_->objectDestroyRequested(object);
}
void Physics::objectDestroying(Object& object) {
    world_->objectDestroying(object);
}
// Two parties follow the hierarchy: the carried-body bookkeeping is told first, then the
// simulation world.
void Physics::parentChanged(Object& object) {
    carriedParentChanged(object);
    world_->objectParentChanged(object);
}
void Physics::layerChanged(Object& object) {
    world_->objectLayerChanged(object);
}
void Physics::sceneTeardown() {
    world_->teardown();
}

Vec2 Physics::gravity() const {
    return world_->gravity();
}
void Physics::setGravity(Vec2 g) {
    world_->setGravity(g);
}
float Physics::restingSnap() const {
    return world_->restingSnap;
}
void Physics::setRestingSnap(float s) {
    // A negative threshold is stored as 0. No body's |v.y| is below 0, so that value turns the
    // snap off.
    world_->restingSnap = std::max(0.0f, s);
}

void Physics::ignorePair(Collider& a, Collider& b, bool on) {
    world_->ignorePair(a, b, on);
}
bool Physics::pairIgnored(const Collider& a, const Collider& b) const {
    return world_->pairIgnored(a, b);
}
void Physics::refilterAll() {
    world_->refilterAll();
}

Hit Physics::rayFirst(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return world_->rayFirst(origin, direction, distance, filter);
}
// The direction is passed unnormalised with the segment's length as the distance: from (0, 0) to
// (3, 4) gives direction (3, 4) and distance 5.
Hit Physics::lineFirst(Vec2 from, Vec2 to, QueryFilter filter) {
    return world_->rayFirst(from, to - from, (to - from).length(), filter);
}
std::vector<Hit> Physics::rayAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<Hit> out;
    world_->rayAll(origin, direction, distance, filter, out);
    return out;
}
// The list is emptied before the search, so old hits never mix with new ones, while a vector's
// clear() keeps its capacity for the next call.
void Physics::rayAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::vector<Hit>& out) {
    out.clear();
    world_->rayAll(origin, direction, distance, filter, out);
}
std::vector<Hit> Physics::lineAll(Vec2 from, Vec2 to, QueryFilter filter) {
    return rayAll(from, to - from, (to - from).length(), filter);
}

namespace {
// A zero or negative radius becomes 0.0001, so the query still has a real circle to test.
b2CircleShape circleShape(float r) {
    b2CircleShape c;
    c.m_radius = std::max(r, 1e-4f);
    return c;
}
// SetAsBox takes half extents, so the size is halved. The sign is dropped and each half is at
// least 0.001, which keeps a flat box from collapsing into a degenerate polygon: size (-2, 0)
// gives halves 1 and 0.001.
b2PolygonShape boxShape(Vec2 size) {
    b2PolygonShape p;
    p.SetAsBox(std::max(std::abs(size.x) * 0.5f, 1e-3f), std::max(std::abs(size.y) * 0.5f, 1e-3f));
    return p;
}
// b2Rot expects radians, while the queries take degrees.
b2Transform xfAt(Vec2 c, float angleDeg) {
    return b2Transform(b2Vec2(c.x, c.y), b2Rot(angleDeg * mathf::deg2rad));
}
} // namespace

bool Physics::circleAny(Vec2 centre, float radius, QueryFilter filter) {
    return circleFirst(centre, radius, filter) != nullptr;
}

Collider* Physics::circleFirst(Vec2 centre, float radius, QueryFilter filter) {
    b2CircleShape c = circleShape(radius);
    return world_->overlapFirst(c, xfAt(centre, 0), filter);
}

std::vector<Collider*> Physics::circleAll(Vec2 centre, float radius, QueryFilter filter) {
    std::vector<Collider*> out;
    b2CircleShape c = circleShape(radius);
    world_->overlap(c, xfAt(centre, 0), filter, out);
    return out;
}

// The results go into the caller's span, so no vector is built here, unlike in circleAll.
int Physics::circleInto(Vec2 centre, float radius, QueryFilter filter, std::span<Collider*> buffer) {
    b2CircleShape c = circleShape(radius);
    return world_->overlapInto(c, xfAt(centre, 0), filter, buffer);
}

Collider* Physics::pointFirst(Vec2 point, QueryFilter filter) {
    return world_->pointFirst(point, filter);
}

std::vector<Collider*> Physics::pointAll(Vec2 point, QueryFilter filter) {
    std::vector<Collider*> out;
    world_->overlapPoint(point, filter, out);
    return out;
}

Collider* Physics::boxFirst(Vec2 centre, Vec2 size, float angleDeg, QueryFilter filter) {
    b2PolygonShape box = boxShape(size);
    return world_->overlapFirst(box, xfAt(centre, angleDeg), filter);
}

std::vector<Collider*> Physics::boxAll(Vec2 centre, Vec2 size, float angleDeg, QueryFilter filter) {
    std::vector<Collider*> out;
    b2PolygonShape box = boxShape(size);
    world_->overlap(box, xfAt(centre, angleDeg), filter, out);
    return out;
}

namespace {
// A capsule query is two end circles and, when the capsule is longer than wide, the box between them.
struct CapsuleParts {
    b2CircleShape circle;
    b2Transform ends[2];
    // box and boxAt are filled in only when this is true; callers must test it before using them.
    bool hasBox = false;
    b2PolygonShape box;
    b2Transform boxAt;
};
// Splits the size into the width across the axis and the length along it. A vertical capsule of
// size (1, 3) has radius 0.5 and half = 1.5 - 0.5 = 1, so the circles sit 1 above and 1 below the
// centre, with a box of 1 by 2 between them.
CapsuleParts capsuleParts(Vec2 centre, Vec2 size, bool vertical, float angleDeg) {
    float across = std::abs(vertical ? size.x : size.y);
    float along = std::abs(vertical ? size.y : size.x);
    float r = across * 0.5f;
    // A capsule wider than it is long would give a negative value. Clamped to 0, both circles fall
    // on the centre and there is no box: vertical size (2, 1) acts as one circle of radius 1.
    float half = std::max(0.0f, along * 0.5f - r);
    b2Rot rot(angleDeg * mathf::deg2rad);
    // The axis is turned with the capsule, so the end circles stay lined up with the box, which
    // gets the same angle.
    b2Vec2 axis = b2Mul(rot, vertical ? b2Vec2(0, 1) : b2Vec2(1, 0));
    CapsuleParts parts;
    parts.circle = circleShape(r);
    for (int i = 0; i < 2; ++i)
        parts.ends[i] = b2Transform(b2Vec2(centre.x, centre.y) + ((i == 0 ? 1.0f : -1.0f) * half) * axis, rot);
    if (half > 0) {
        parts.hasBox = true;
        parts.box = boxShape(vertical ? Vec2{across, 2 * half} : Vec2{2 * half, across});
        parts.boxAt = xfAt(centre, angleDeg);
    }
    return parts;
}
} // namespace

std::vector<Collider*> Physics::capsuleAll(Vec2 centre, Vec2 size, bool vertical, float angleDeg, QueryFilter filter) {
    CapsuleParts parts = capsuleParts(centre, size, vertical, angleDeg);
    std::vector<Collider*> out, part;
    for (const b2Transform& xf : parts.ends) {
        world_->overlap(parts.circle, xf, filter, part);
        out.insert(out.end(), part.begin(), part.end());
    }
    if (parts.hasBox) {
        world_->overlap(parts.box, parts.boxAt, filter, part);
        out.insert(out.end(), part.begin(), part.end());
    }
    // A collider that touches several parts is collected several times. Sorting by orderKey puts
    // its copies side by side, which std::unique needs as it drops only neighbouring duplicates,
    // and also leaves the result in creation order.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->orderKey() < b->orderKey(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Takes the earliest collider of each part and keeps the one with the smallest orderKey, which
// gives the first entry of capsuleAll without building or sorting lists.
Collider* Physics::capsuleFirst(Vec2 centre, Vec2 size, bool vertical, float angleDeg, QueryFilter filter) {
    CapsuleParts parts = capsuleParts(centre, size, vertical, angleDeg);
    Collider* best = nullptr;
    auto earliest = [&](Collider* c) {
        if (c && (!best || c->orderKey() < best->orderKey())) best = c;
    };
    for (const b2Transform& xf : parts.ends)
        earliest(world_->overlapFirst(parts.circle, xf, filter));
    if (parts.hasBox) earliest(world_->overlapFirst(parts.box, parts.boxAt, filter));
    return best;
}

// The angle is 0 because turning a circle about its centre changes nothing; boxCast has to pass a
// real one.
Hit Physics::circleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    b2CircleShape c = circleShape(radius);
    return world_->shapeCastFirst(c, xfAt(origin, 0), direction, distance, filter);
}

std::vector<Hit> Physics::circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<Hit> out;
    b2CircleShape c = circleShape(radius);
    world_->shapeCast(c, xfAt(origin, 0), direction, distance, filter, out);
    return out;
}

Hit Physics::boxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, QueryFilter filter) {
    b2PolygonShape box = boxShape(size);
    return world_->shapeCastFirst(box, xfAt(origin, angleDeg), direction, distance, filter);
}

// The box keeps angleDeg as its starting rotation, and the direction is separate from it, so a
// tilted box can be swept along any line.
std::vector<Hit> Physics::boxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                     QueryFilter filter) {
    std::vector<Hit> out;
    b2PolygonShape box = boxShape(size);
    world_->shapeCast(box, xfAt(origin, angleDeg), direction, distance, filter, out);
    return out;
}

int Physics::bodyCount() const {
    return world_->bodyCount();
}
int Physics::touchingPairCount() const {
    return static_cast<int>(world_->contacts().touchingCount());
}

} // namespace engine

#pragma once
// The 2D physics service: one simulated world per application, stepped at the fixed step, with layer
// filtering, ignored pairs, contact callbacks dispatched after each step, and queries.
#include <memory>
#include <span>
#include <vector>

#include "engine/app/module.hpp"
#include "engine/physics/hit.hpp"
#include "engine/physics/physics3d.hpp"

namespace engine {

class Application;
class Collider;
class Component;
class Object;
namespace detail {
class PhysicsWorld;
struct PhysicsAccess;
} // namespace detail

class Physics : public Module {
public:
    explicit Physics(Application& app);
    ~Physics() override;

    // --- Module hooks ---
    void simulateStep() override;
    void activeChanged(Object& object, bool active) override;
    void objectLeaving(Object& root) override;
    void destroyRequested(Object& object) override;
    void objectDestroying(Object& object) override;
    void parentChanged(Object& object) override;
    void layerChanged(Object& object) override;
    void sceneTeardown() override;

    // --- Settings ---
    Vec2 gravity() const;
    void setGravity(Vec2 g);
    // A dynamic body touching solid support with |v.y| below this gets v.y = 0 after each step.
    float restingSnap() const;
    void setRestingSnap(float s);

    // --- Pairs ---
    // Reversible: on ends a touching pair (its end at the next dispatch); off lets it return next step.
    void ignorePair(Collider& a, Collider& b, bool on = true);
    bool pairIgnored(const Collider& a, const Collider& b) const;
    // Re-reads the project's collision matrix for every collider (after the matrix was changed at run time).
    void refilterAll();

    // --- Queries: current transforms, layer mask, triggers reported unless filtered out ---
    // Nearest hit; a collider containing the origin is never reported. A zero-length ray is a point query.
    Hit rayFirst(Vec2 origin, Vec2 direction, float distance = 1e30f, QueryFilter filter = {});
    Hit lineFirst(Vec2 from, Vec2 to, QueryFilter filter = {});
    // Sorted by distance, ties in creation order.
    std::vector<Hit> rayAll(Vec2 origin, Vec2 direction, float distance = 1e30f, QueryFilter filter = {});
    // The same into a list the caller keeps (emptied first), so that a query every step allocates nothing.
    void rayAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter, std::vector<Hit>& out);
    std::vector<Hit> lineAll(Vec2 from, Vec2 to, QueryFilter filter = {});

    // Overlaps, results in creation order.
    bool circleAny(Vec2 centre, float radius, QueryFilter filter = {});
    Collider* circleFirst(Vec2 centre, float radius, QueryFilter filter = {});
    std::vector<Collider*> circleAll(Vec2 centre, float radius, QueryFilter filter = {});
    // Fills the buffer with the first overlaps in creation order; returns how many.
    int circleInto(Vec2 centre, float radius, QueryFilter filter, std::span<Collider*> buffer);
    Collider* pointFirst(Vec2 point, QueryFilter filter = {});
    std::vector<Collider*> pointAll(Vec2 point, QueryFilter filter = {});
    Collider* boxFirst(Vec2 centre, Vec2 size, float angleDeg = 0, QueryFilter filter = {});
    std::vector<Collider*> boxAll(Vec2 centre, Vec2 size, float angleDeg = 0, QueryFilter filter = {});
    // A capsule of `size` (vertical: width is the diameter).
    std::vector<Collider*> capsuleAll(Vec2 centre, Vec2 size, bool vertical = true, float angleDeg = 0,
                                      QueryFilter filter = {});
    Collider* capsuleFirst(Vec2 centre, Vec2 size, bool vertical = true, float angleDeg = 0, QueryFilter filter = {});

    // Swept shapes: the nearest collider the shape meets moving along direction for distance.
    Hit circleCast(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter = {});
    std::vector<Hit> circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter = {});
    Hit boxCast(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance, QueryFilter filter = {});
    std::vector<Hit> boxCastAll(Vec2 origin, Vec2 size, float angleDeg, Vec2 direction, float distance,
                                QueryFilter filter = {});

    Physics3D& physics3d() { return physics3d_; }

    // Counts for diagnostics and tests.
    int bodyCount() const;
    int touchingPairCount() const;

private:
    // The physics components reach the simulation behind the service; nothing else does.
    friend struct detail::PhysicsAccess;
    detail::PhysicsWorld& impl() { return *world_; }

    std::unique_ptr<detail::PhysicsWorld> world_;
    Physics3D physics3d_;
};

// The physics service of the running application.
Physics& physics();

} // namespace engine

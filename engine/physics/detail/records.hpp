#pragma once
// The simulation's side of bodies, colliders and joints. Private to the physics module.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"

namespace engine {
class Body;
class Collider;
class Joint;
class Object;
class OneWayPlatform;
} // namespace engine

namespace engine::detail {

struct ColliderRecord;

// Where the simulation last put (or found) an object, to notice writes by code.
struct PoseMark {
    uint64_t versions = ~0ull; // sum of transform versions up the parent chain
    Vec3 position{};
    Quat rotation{};
};

struct BodyRecord {
    Body* body = nullptr;
    Object* object = nullptr; // the body's, read by the step without touching the body
    Ref<Body> ref;            // the body, for pairs that outlive the record
    uint64_t seq = 0;         // creation order among the body records
    size_t slot = 0;          // place in the world's list
    bool stale = false;       // listed for the next sync
    bool massListed = false;
    bool steeredListed = false;
    b2Body* b2 = nullptr;
    // The body's settings as last applied (its setters reapply them), read by the step without touching
    // the body or the simulation's copy.
    b2BodyType type = b2_staticBody;
    BodyConstraints constraints = BodyConstraints::None;
    PoseMark mark;
    float lastAngle = 0; // radians, as last written to the object
    std::vector<ColliderRecord*> colliders;
    int depth = 0;
    // Kinematic move-to and turn-to for the next step.
    bool hasMove = false, hasTurn = false;
    b2Vec2 moveTarget{0, 0};
    float turnTarget = 0;
    b2Vec2 savedVelocity{0, 0};
    float savedAngular = 0;
    // Coordinates of frozen axes, taken before each step.
    b2Vec2 frozenPosition{0, 0};
    float frozenAngle = 0;
    bool massDirty = true;
    bool supported = false; // touching solid support in this step (listed once)
};

struct ColliderRecord {
    // Read for every touching pair after each step: kept together at the front.
    Collider* collider = nullptr;
    uint64_t key = 0;           // the collider's order key
    BodyRecord* host = nullptr; // the body it belongs to, or none
    // Whether the collider's object or its body's has a trigger (bit 0) or collision (bit 1) stay hook, as of
    // the stamp (see PhysicsWorld::hookStamp).
    uint64_t hearsAt = ~0ull;
    int8_t hears = 0;
    bool leaving = false; // its object's destruction was requested: it pairs with nothing any more
    bool trigger = false;

    uint64_t seq = 0;            // creation order among the collider records
    size_t slot = 0;             // place in the world's list
    bool stale = false;          // listed for the next sync
    b2Body* ownStatic = nullptr; // the implicit static body of a collider without one
    PoseMark mark;               // of the implicit body
    std::vector<b2Fixture*> fixtures;
    // Geometry the pieces were built from.
    Vec3 scale{1, 1, 1};
    uint64_t relativeVersions = ~0ull; // transform versions between the collider's object and the body's
    Vec3 relPosition{};
    Quat relRotation{};
    float friction = -1, bounce = -1;
    bool dirty = true;
    // The collider's outline as last asked for, in its own coordinates.
    std::vector<ColliderShape> shapes;
    bool shapesKnown = false;
    OneWayPlatform* oneWay = nullptr;

    b2Body* b2() const;
};

// Owned records in creation order. Removal is constant time: it leaves a hole that walks skip, and the
// holes are closed up (keeping the order) once they are as many as the records.
template <class T> class RecordList {
public:
    using Items = std::vector<std::unique_ptr<T>>;
    class iterator {
    public:
        iterator(typename Items::iterator at, typename Items::iterator end) : at_(at), end_(end) { skip(); }
        std::unique_ptr<T>& operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }

    private:
        void skip() {
            while (at_ != end_ && !*at_)
                ++at_;
        }
        typename Items::iterator at_, end_;
    };

    iterator begin() { return {items_.begin(), items_.end()}; }
    iterator end() { return {items_.end(), items_.end()}; }
    size_t size() const { return items_.size() - holes_; }

    T& add(std::unique_ptr<T> r) {
        r->slot = items_.size();
        items_.push_back(std::move(r));
        return *items_.back();
    }
    // Frees the record. Not while a walk over the list is under way.
    void remove(T& r) {
        if (r.slot >= items_.size() || items_[r.slot].get() != &r) return;
        items_[r.slot].reset();
        if (++holes_ < 16 || holes_ * 2 < items_.size()) return;
        size_t n = 0;
        for (auto& p : items_)
            if (p) {
                p->slot = n;
                items_[n++] = std::move(p);
            }
        items_.resize(n);
        holes_ = 0;
    }

private:
    Items items_;
    size_t holes_ = 0;
};

struct JointRecord {
    Joint* joint = nullptr;
    b2Joint* b2 = nullptr;
    BodyRecord* own = nullptr;
    BodyRecord* partner = nullptr;
    bool dirty = true;
};

} // namespace engine::detail

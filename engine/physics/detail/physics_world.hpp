#pragma once
// The Box2D world behind the physics service: records of bodies, colliders and joints, the step with its
// transform sync and write-back, the contact listener and filter, and the queries. Private.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/detail/contact_book.hpp"
#include "engine/physics/detail/records.hpp"
#include "engine/physics/hit.hpp"

namespace engine {
class Application;
class Buoyancy;
class OneWayPlatform;
class SurfaceDrive;
class World;
} // namespace engine

namespace engine::detail {

class PhysicsWorld;

// How the physics components reach the simulation behind their application's physics service.
struct PhysicsAccess {
    static PhysicsWorld& of(const Component& c);
};

class PhysicsWorld : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld() override;

    Application& app() const { return app_; }
    World& world() const;
    b2World& b2() { return *world_; }
    ContactBook& contacts() { return contacts_; }

    // --- Components entering and leaving ---
    void addBody(Body& body);
    void removeBody(Body& body);
    void bodySettingsChanged(Body& body);
    // A body moved or turned to a target in the next step, or constrained: the step looks at it.
    void bodySteered(BodyRecord& r) {
        if (r.steeredListed) return;
        r.steeredListed = true;
        steered_.push_back(&r);
    }
    // Joints whose partner this body was stay inactive until given a new partner.
    void partnerGone(Body& body);
    void refreshCollider(Collider& c);
    void removeCollider(Collider& c, bool silent);
    void colliderDestroyed(Collider& c);
    void colliderGeometryChanged(Collider& c);
    void colliderTriggerChanged(Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void jointChanged(Joint& j);
    void addEffector(OneWayPlatform& e);
    void removeEffector(OneWayPlatform& e);
    void addEffector(SurfaceDrive& e);
    void removeEffector(SurfaceDrive& e);
    void addEffector(Buoyancy& e);
    void removeEffector(Buoyancy& e);

    // --- Module hooks ---
    void step(float dt);
    void objectActiveChanged(Object& o);
    void objectDestroyRequested(Object& o);
    void objectDestroying(Object& o);
    void objectParentChanged(Object& o);
    void objectLayerChanged(Object& o);
    void teardown();

    // --- Pairs ---
    void ignorePair(Collider& a, Collider& b, bool on);
    bool pairIgnored(const Collider& a, const Collider& b) const;
    bool pairAllowed(const Collider& a, const Collider& b) const;
    void refilterAll();

    // --- Queries ---
    // Brings the simulation up to date with the objects: only records below objects moved since the last
    // sync and colliders whose geometry changed are looked at. The step's sync also picks up material and
    // mass changes made anywhere.
    void syncTransforms(bool forStep = false);
    // The same, skipped when no transform and no collider geometry changed since the last sync.
    void syncForQuery();
    Hit rayFirst(Vec2 origin, Vec2 dir, float dist, const QueryFilter& f);
    void rayAll(Vec2 origin, Vec2 dir, float dist, const QueryFilter& f, std::vector<Hit>& out);
    void overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f, std::vector<Collider*>& out);
    void overlapPoint(Vec2 p, const QueryFilter& f, std::vector<Collider*>& out);
    void shapeCast(const b2Shape& shape, const b2Transform& xf, Vec2 dir, float dist, const QueryFilter& f,
                   std::vector<Hit>& out);
    // Single answers from reused buffers.
    Collider* overlapFirst(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f);
    int overlapInto(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f, std::span<Collider*> out);
    Collider* pointFirst(Vec2 p, const QueryFilter& f);
    Hit shapeCastFirst(const b2Shape& shape, const b2Transform& xf, Vec2 dir, float dist, const QueryFilter& f);

    // --- Reading records ---
    BodyRecord* recordOf(const Body& b) const;
    ColliderRecord* recordOf(const Collider& c) const;
    Body* hostOf(const Collider& c) const;
    Bounds boundsOf(const Collider& c) const;
    bool containsPoint(const Collider& c, Vec2 p) const;
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    Vec2 gravity() const;
    void setGravity(Vec2 g);
    float restingSnap = 1e-3f;

    // --- Box2D callbacks ---
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    static ColliderRecord* colliderOf(const b2Fixture* f) {
        return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }

private:
    friend class engine::detail::ContactBook;

    BodyRecord* findHost(const Collider& c, const Body* excluding) const;
    void attach(ColliderRecord& r, BodyRecord* host);
    void detach(ColliderRecord& r);
    void buildFixtures(ColliderRecord& r);
    void destroyFixtures(ColliderRecord& r);
    void rehostSubtree(Object& root, const Body* excluding);
    void destroyBodyRecord(BodyRecord& r);
    void applyMass(BodyRecord& r);
    void applyBodySettings(BodyRecord& r);
    void applyMaterial(ColliderRecord& r);
    void filterChanged(ColliderRecord& r);
    void markStale(BodyRecord& r);
    void markStale(ColliderRecord& r);
    void markMass(BodyRecord& r);
    // Lists the records below the objects moved since the last look; with below-only, the moved objects'
    // own records are taken as current (the step has just written them).
    void collectMoved(bool belowOnly);
    void syncBody(BodyRecord& r);
    void syncImplicit(ColliderRecord& r);
    void checkColliderPose(ColliderRecord& r);
    void writeBack(BodyRecord& r);
    void gatherTouching();
    void snapResting(BodyRecord& r);
    void updateJoints();
    void createJoint(JointRecord& j);
    void destroyJoint(JointRecord& j);
    void applySurfaceDrives();
    void applyBuoyancy();
    void collectPairs(std::vector<PairState>& out);
    PairState pairOf(ColliderRecord& x, ColliderRecord& y, bool& aFirst);
    void detectLayerPairs(std::vector<PairState>& out);
    void detectLayerPairsOf(ColliderRecord& r, std::vector<PairState>& out);
    void sortBodies();
    enum class Refusal { NonFinite, ZeroLength, TooLarge, Count };
    static bool finite(Vec2 v);
    static bool inRange(Vec2 v);
    // Logs the cause once per world.
    void refuse(Refusal why);
    bool shapeUsable(const b2Shape& shape, const b2Transform& xf);
    bool filterAccepts(const ColliderRecord& r, const QueryFilter& f) const;
    // Changes to any component list or any collider's host: while it stands, cached hook answers hold.
    uint64_t hookStamp() const { return Object::hookChanges() + hostChanges_; }
    // Whether a stay of a pair with this collider would reach a hook on its side (cached in the record).
    bool staysHeard(ColliderRecord& r, bool trigger);
    std::vector<Collider*>& sortedUnique(std::vector<Collider*>& v) const;
    // The checks and sync of a ray query; false when it finds nothing. Clamps the distance.
    bool rayReady(Vec2 origin, Vec2 dir, float& dist, b2Vec2& p1, b2Vec2& p2);
    bool pointReady(Vec2 p);
    // Visits each accepted collider overlapping the shape (once per piece that overlaps), or holding the point.
    template <class F> void eachOverlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f, F&& visit);
    template <class F> void eachHolding(Vec2 p, const QueryFilter& f, F&& visit);
    // Visits each accepted piece the shape meets on its way, with the distance along it.
    template <class F>
    void eachCastHit(const b2Shape& shape, const b2Transform& xf, Vec2 d, float dist, const QueryFilter& f, F&& visit);

    Application& app_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr; // the world end of joints without a partner
    ContactBook contacts_;

    RecordList<BodyRecord> bodies_;      // creation order of the records
    std::vector<BodyRecord*> bodyOrder_; // parents first
    bool bodyOrderDirty_ = true;
    RecordList<ColliderRecord> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    bool jointsDirty_ = false;
    std::vector<OneWayPlatform*> oneWays_;
    std::vector<SurfaceDrive*> drives_;
    std::vector<Buoyancy*> fluids_;
    std::vector<PairKey> ignored_; // sorted

    // Step scratch.
    struct PreSolved {
        b2Contact* contact;
        b2Vec2 relVel; // v(B) − v(A) when the contact began, before the solver
    };
    std::vector<PreSolved> preSolved_;
    std::unordered_map<const b2Contact*, bool> oneWaySolid_; // looked up only, never iterated
    std::vector<PairState> current_;
    struct Touching {
        b2Contact* contact;
        ColliderRecord* a; // of fixture A and B, read while the contact was at hand
        ColliderRecord* b;
        b2Body* bodyA;
        b2Body* bodyB;
        int pointCount;
        b2WorldManifold manifold; // solid contacts only
    };
    std::vector<Touching> touching_;
    std::vector<BodyRecord*> supported_; // dynamic or not, touching solid support in this step
    std::vector<BodyRecord*> steered_;   // bodies with a target or constraints, the others left alone
    bool refusalsLogged_[static_cast<size_t>(Refusal::Count)] = {};
    // Reused by the single-hit queries.
    std::vector<Hit> hitScratch_;
    std::vector<Collider*> colliderScratch_;
    // What the next sync looks at, each listed once (the records' flags).
    bool syncWanted_ = true;
    std::vector<BodyRecord*> staleBodies_;
    std::vector<ColliderRecord*> staleColliders_;
    std::vector<BodyRecord*> massPending_;
    uint64_t nextSeq_ = 1;
    uint64_t hostChanges_ = 0; // colliders attached to a body, or to none
    std::vector<b2Body*> drivenScratch_;
    // Reused by fixture builds.
    std::vector<Vec2> localScratch_, outlineScratch_;
    std::vector<std::vector<Vec2>> piecesScratch_;
    float stepDt_ = 0.02f;
    bool materialsChanged_ = false;
    uint64_t materialChanges_ = ~0ull; // PhysicsMaterial::changes() at the last look
};

} // namespace engine::detail

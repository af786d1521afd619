// Contacts: the layer matrix and ignored pairs, Box2D's buffered callbacks, and the touching pairs after a step.
#include "engine/physics/detail/physics_world.hpp"

#include <algorithm>

#include "engine/core/mathf.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_helpers.hpp"
#include "engine/physics/one_way_platform.hpp"

namespace engine::detail {

// --- Pairs --------------------------------------------------------------------------------------------------

void PhysicsWorld::ignorePair(Collider& a, Collider& b, bool on) {
    if (&a == &b) return;
    PairKey k = keyOf(a, b);
    // ignored_ stays sorted because each key is inserted at its lower bound; pairIgnored's binary
    // search depends on that order.
    auto it = std::lower_bound(ignored_.begin(), ignored_.end(), k);
    bool present = it != ignored_.end() && *it == k;
    if (on == present) return;
    if (on) {
        ignored_.insert(it, k);
        // Takes the pair out of the touching table at once. If it had begun, its end callback is
        // queued for the next dispatch, or for the end of the one now running.
        contacts_.endPair(k);
    } else {
        ignored_.erase(it);
    }
    // A collider outside the simulation has no record to refilter. The key is stored all the same,
    // and pairAllowed finds it by creation order rather than by record.
    if (ColliderRecord* r = a.record_.get()) filterChanged(*r);
    if (ColliderRecord* r = b.record_.get()) filterChanged(*r);
}

bool PhysicsWorld::pairIgnored(const Collider& a, const Collider& b) const {
    if (ignored_.empty()) return false;
    return std::binary_search(ignored_.begin(), ignored_.end(), keyOf(a, b));
}

bool PhysicsWorld::pairAllowed(const Collider& a, const Collider& b) const {
    return Project::current().collide(a.object().layer(), b.object().layer()) && !pairIgnored(a, b);
}

// Box2D's contacts are refiltered through the records, but the touching table is separate and also
// holds pairs that detectLayerPairs found without a Box2D contact. Those that are no longer
// allowed are therefore ended here directly.
void PhysicsWorld::refilterAll() {
    for (auto& r : colliders_)
        filterChanged(*r);
    contacts_.endPairsWhere([&](const PairState& p) { return !pairAllowed(*p.a, *p.b); });
}

// Fixtures without a collider record are left to collide freely. Two colliders that both lack a
// body never pair, and one that is leaving the simulation makes no new contacts.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderRecord* ra = colliderOf(fa);
    ColliderRecord* rb = colliderOf(fb);
    if (!ra || !rb) return true;
    if (!ra->host && !rb->host) return false;
    if (ra->leaving || rb->leaving) return false;
    return pairAllowed(*ra->collider, *rb->collider);
}

// --- Box2D contact callbacks (buffered; game code never runs here) --------------------------------------------

void PhysicsWorld::BeginContact(b2Contact* contact) {
    ColliderRecord* ra = colliderOf(contact->GetFixtureA());
    ColliderRecord* rb = colliderOf(contact->GetFixtureB());
    if (!ra || !rb) return;
    // Contacts begin during collision, before the solver: the impact's velocities are still intact.
    preSolved_.push_back({contact, contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                                       contact->GetFixtureA()->GetBody()->GetLinearVelocity()});
    // If both sides are live one-way platforms, fixture A's platform decides.
    OneWayPlatform* platform = nullptr;
    bool platformIsA = false;
    if (ra->oneWay && ra->oneWay->live()) {
        platform = ra->oneWay;
        platformIsA = true;
    } else if (rb->oneWay && rb->oneWay->live()) {
        platform = rb->oneWay;
    }
    if (!platform || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 n = fromB2(wm.normal);
    if (!platformIsA) n = -n; // from the platform toward the other
    // The decision is taken once, when the contact begins, and kept until it ends, so a body
    // passing through does not turn solid halfway. With an arc of 180 the limit is 90 either side
    // of the platform's direction: a normal 45 away is solid, one 120 away is not. The small
    // margin keeps normals right on the limit solid despite rounding.
    float off = mathf::angle(n, platform->direction());
    oneWaySolid_[contact] = off <= platform->arc() * 0.5f + 1e-3f;
}

// Box2D can reuse a contact's memory, so an entry left behind could hand its decision to an
// unrelated contact at the same address.
void PhysicsWorld::EndContact(b2Contact* contact) {
    if (!oneWaySolid_.empty()) oneWaySolid_.erase(contact);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Materials changed since the contact began reach it here.
    if (materialsChanged_) {
        contact->ResetFriction();
        contact->ResetRestitution();
    }
    // Box2D enables a contact again on each update, so a pass-through contact has to be disabled
    // anew in every step. Contacts without an entry stay solid.
    if (!oneWaySolid_.empty()) {
        auto it = oneWaySolid_.find(contact);
        if (it != oneWaySolid_.end() && !it->second) contact->SetEnabled(false);
    }
}

// --- Pairs after the step ----------------------------------------------------------------------------------

bool PhysicsWorld::staysHeard(ColliderRecord& r, bool trigger) {
    uint64_t stamp = hookStamp();
    // The answer is cached in the record and worked out again only when the hook stamp has moved
    // on.
    if (r.hearsAt != stamp) {
        const Object& own = r.collider->object();
        const Object* host = r.host ? &r.host->body->object() : nullptr;
        r.hears = 0;
        // Bit 0 stands for trigger stays and bit 1 for collision stays. If only the host's object
        // hears collision stays, hears becomes 2, so the mask 2 finds it and the mask 1 does not.
        for (int bit = 0; bit < 2; ++bit)
            if (own.hearsStays(bit == 0) || (host && host != &own && host->hearsStays(bit == 0)))
                r.hears = static_cast<int8_t>(r.hears | (1 << bit));
        r.hearsAt = stamp;
    }
    return (r.hears & (trigger ? 1 : 2)) != 0;
}

// The pair of two touching colliders in key order; aFirst tells whether x is its side a. Reads the records
// only: the colliders, their objects and bodies stay untouched.
PairState PhysicsWorld::pairOf(ColliderRecord& x, ColliderRecord& y, bool& aFirst) {
    aFirst = x.key < y.key;
    ColliderRecord& lo = aFirst ? x : y;
    ColliderRecord& hi = aFirst ? y : x;
    PairState p;
    p.key = {lo.key, hi.key};
    p.a = lo.collider;
    p.b = hi.collider;
    p.aTrigger = lo.trigger;
    p.bTrigger = hi.trigger;
    if (lo.host) p.bodyA = lo.host->ref;
    if (hi.host) p.bodyB = hi.host->ref;
    bool trigger = p.trigger();
    p.heard = staysHeard(lo, trigger) || staysHeard(hi, trigger);
    return p;
}

// Expects to run after the step, with preSolved_ sorted by contact address for the binary search
// below. A collider made of several pieces can touch another through more than one contact, so the
// same key may appear repeatedly; ContactBook::update keeps the first.
void PhysicsWorld::collectPairs(std::vector<PairState>& out) {
    out.clear();
    const size_t count = touching_.size();
    for (size_t at = 0; at < count; ++at) {
        if (at + 8 < count) { // the records lie apart in memory: fetched some pairs ahead
            __builtin_prefetch(touching_[at + 8].a);
            __builtin_prefetch(touching_[at + 8].b);
        }
        const Touching& t = touching_[at];
        b2Contact* c = t.contact;
        ColliderRecord* ra = t.a;
        ColliderRecord* rb = t.b;
        // Equal records mean two pieces of one collider, which is not a contact the game should
        // hear about.
        if (!ra || !rb || ra == rb || ra->leaving || rb->leaving) continue;
        bool aFirst = false;
        PairState p = pairOf(*ra, *rb, aFirst);
        // Trigger pairs skip this block and keep zero points, normal and velocity, since trigger
        // hooks receive only the other collider.
        if (!p.trigger()) {
            const b2WorldManifold& wm = t.manifold;
            int n = std::min(t.pointCount, 2);
            p.pointCount = static_cast<uint8_t>(n);
            for (int i = 0; i < n; ++i)
                p.points[i] = fromB2(wm.points[i]);
            // Box2D's normal points from fixture A to B; ours from b toward a.
            Vec2 normal = fromB2(wm.normal);
            // For example, a crate as fixture A resting on ground as fixture B has the Box2D
            // normal (0, -1). If the crate is also side a, the sign flips to (0, 1), pointing from
            // the ground toward the crate.
            p.normal = aFirst ? -normal : normal;
            auto it = preSolved_.empty()
                          ? preSolved_.end()
                          : std::lower_bound(preSolved_.begin(), preSolved_.end(), c,
                                             [](const PreSolved& s, const b2Contact* k) { return s.contact < k; });
            b2Vec2 rel;
            // A contact that began in this step uses the velocities saved before the solver
            // changed them. One without a saved entry uses the bodies' present velocities.
            if (it != preSolved_.end() && it->contact == c) {
                rel = it->relVel;
            } else {
                rel = t.bodyB->GetLinearVelocity() - t.bodyA->GetLinearVelocity();
            }
            // rel is B minus A, which is already b minus a when fixture A's collider has the lower
            // key; otherwise it is negated.
            p.relVel = aFirst ? fromB2(rel) : -fromB2(rel);
        }
        out.push_back(std::move(p));
    }
    detectLayerPairs(out);
}

void PhysicsWorld::detectLayerPairs(std::vector<PairState>& out) {
    // Box2D pairs only what involves a dynamic body; triggers and flagged kinematic bodies between
    // non-dynamic bodies are found here. Only colliders on static or kinematic bodies look: a map's plain
    // blocks have no body, and its many dynamic bodies pair through Box2D.
    for (auto& bp : bodies_) {
        if (bp->type == b2_dynamicBody) continue;
        for (ColliderRecord* rp : bp->colliders)
            detectLayerPairsOf(*rp, out);
    }
}

// Looks up fixtures near the collider's combined box, then tests the real shapes. Two non-dynamic
// colliders may each find the other, and a neighbour with several fixtures may be found several
// times; these duplicates are also dropped in ContactBook::update.
void PhysicsWorld::detectLayerPairsOf(ColliderRecord& r, std::vector<PairState>& out) {
    auto kinematicFlag = [](const ColliderRecord& x) {
        return x.host && x.host->type == b2_kinematicBody && x.host->body->kinematicContacts_;
    };
    // Without fixtures the box would stay at the origin and the query would look in the wrong
    // place.
    if (r.fixtures.empty() || r.leaving) return;
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    for (b2Fixture* f : r.fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (first)
                box = f->GetAABB(i);
            else
                box.Combine(f->GetAABB(i));
            first = false;
        }
    // Returning true keeps the query going, so each rejected fixture only skips itself.
    auto cb = queryFn([&](b2Fixture* f2) {
        ColliderRecord* r2 = colliderOf(f2);
        if (!r2 || r2 == &r || r2->host == r.host || r2->leaving) return true;
        if (f2->GetBody()->GetType() == b2_dynamicBody) return true;
        // At least one side must be a trigger or a kinematic body with kinematicContacts_ set; two
        // plain static or kinematic colliders touch without a pair.
        if (!(r.trigger || r2->trigger || kinematicFlag(r) || kinematicFlag(*r2))) return true;
        if (!pairAllowed(*r.collider, *r2->collider)) return true;
        bool touching = false;
        for (b2Fixture* f : r.fixtures) {
            for (int i = 0; i < f->GetShape()->GetChildCount() && !touching; ++i)
                for (int j = 0; j < f2->GetShape()->GetChildCount() && !touching; ++j)
                    touching = b2TestOverlap(f->GetShape(), i, f2->GetShape(), j, f->GetBody()->GetTransform(),
                                             f2->GetBody()->GetTransform());
            if (touching) break;
        }
        if (!touching) return true;
        bool aFirst = false;
        PairState p = pairOf(r, *r2, aFirst);
        ColliderRecord* lo = aFirst ? &r : r2;
        ColliderRecord* hi = aFirst ? r2 : &r;
        // There is no manifold here, so the contact is estimated from the bounds. With a spanning
        // x 0 to 2 and b spanning 1 to 3 at the same height, the overlap is 1 to 2, the point lies
        // at x = 1.5 and the normal is (-1, 0), from b toward a.
        Bounds ba = boundsOf(*p.a), bb = boundsOf(*p.b);
        Vec2 mn{std::max(ba.min.x, bb.min.x), std::max(ba.min.y, bb.min.y)};
        Vec2 mx{std::min(ba.max.x, bb.max.x), std::min(ba.max.y, bb.max.y)};
        p.pointCount = 1;
        p.points[0] = (mn + mx) * 0.5f;
        p.normal = (ba.centre() - bb.centre()).normalised();
        // A side without a body counts as standing still.
        Vec2 va = lo->host ? fromB2(lo->host->b2->GetLinearVelocity()) : Vec2{};
        Vec2 vb = hi->host ? fromB2(hi->host->b2->GetLinearVelocity()) : Vec2{};
        p.relVel = vb - va;
        out.push_back(std::move(p));
        return true;
    });
    world_->QueryAABB(&cb, box);
}

} // namespace engine::detail

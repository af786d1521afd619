// Effectors acting through their object's colliders: one-way platforms, surface drives, buoyancy.
#include "engine/physics/detail/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/shape_geometry.hpp"
#include "engine/physics/detail/world_helpers.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/surface_drive.hpp"

namespace engine::detail {

// --- Effectors ------------------------------------------------------------------------------------------

void PhysicsWorld::addEffector(OneWayPlatform& e) {
    // Adding the same platform again keeps one list entry, but the loop below still runs and
    // points the object's colliders at it once more. Colliders recorded later look the platform up
    // themselves in refreshCollider.
    if (std::find(oneWays_.begin(), oneWays_.end(), &e) == oneWays_.end()) oneWays_.push_back(&e);
    for (auto& r : colliders_)
        if (&r->collider->object() == &e.object()) r->oneWay = &e;
}
void PhysicsWorld::removeEffector(OneWayPlatform& e) {
    eraseValue(oneWays_, &e);
    // Only records that still name this platform are cleared; a collider already pointed at
    // another one keeps it.
    for (auto& r : colliders_)
        if (r->oneWay == &e) r->oneWay = nullptr;
}
void PhysicsWorld::addEffector(SurfaceDrive& e) {
    if (std::find(drives_.begin(), drives_.end(), &e) == drives_.end()) drives_.push_back(&e);
}
void PhysicsWorld::removeEffector(SurfaceDrive& e) {
    eraseValue(drives_, &e);
}
void PhysicsWorld::addEffector(Buoyancy& e) {
    if (std::find(fluids_.begin(), fluids_.end(), &e) == fluids_.end()) fluids_.push_back(&e);
}
void PhysicsWorld::removeEffector(Buoyancy& e) {
    eraseValue(fluids_, &e);
}

void PhysicsWorld::applySurfaceDrives() {
    for (SurfaceDrive* d : drives_) {
        if (!d->live()) continue;
        // The drive acts along the object's right axis flattened into the xy plane. Normalize
        // returns the length it had, so an axis pointing almost straight along z leaves no usable
        // direction and the drive is skipped.
        Vec3 right3 = d->object().right();
        b2Vec2 t{right3.x, right3.y};
        if (t.Normalize() < 1e-6f) continue;
        // Emptied for each drive: a body resting on several pieces of one drive gets a single
        // impulse, while two drives may each push the same body.
        drivenScratch_.clear();
        for (auto& r : colliders_) {
            if (&r->collider->object() != &d->object() || r->trigger) continue;
            for (b2Fixture* f : r->fixtures) {
                // The contact list belongs to the whole body, which may carry fixtures of other
                // colliders too, so each contact is matched against f before it counts.
                for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
                    b2Contact* c = e->contact;
                    b2Fixture* other = nullptr;
                    if (c->GetFixtureA() == f)
                        other = c->GetFixtureB();
                    else if (c->GetFixtureB() == f)
                        other = c->GetFixtureA();
                    // This runs before the world steps, so the touching and enabled flags are
                    // those left by the previous step.
                    if (!other || other->IsSensor() || !c->IsTouching() || !c->IsEnabled()) continue;
                    b2Body* ob = other->GetBody();
                    if (ob->GetType() != b2_dynamicBody) continue;
                    if (std::find(drivenScratch_.begin(), drivenScratch_.end(), ob) != drivenScratch_.end()) continue;
                    drivenScratch_.push_back(ob);
                    float vt = b2Dot(ob->GetLinearVelocity(), t);
                    // Closes only a fraction of the speed gap along t and leaves the motion across
                    // it alone. With speed 4, vt 1 and fraction 0.5, dv is 1.5 and the body goes
                    // on at 2.5. A body faster than the drive gets a negative dv and is slowed.
                    float dv = (d->speed() - vt) * d->driveFraction();
                    ob->ApplyLinearImpulseToCenter(ob->GetMass() * dv * t, true);
                }
            }
        }
    }
}

namespace {

// Segments of a capsule cap's outer half disc when its submerged part is measured.
constexpr int kCapSegments = 16;

// A capsule's end circle overlaps its middle box by half: only the half beyond the box is its own. The
// direction from the other end circle's centre to this one's, when `f` is such an end circle.
bool capsuleCapDirection(const b2Fixture* f, const b2Transform& xf, b2Vec2& away) {
    const ColliderRecord* rec = PhysicsWorld::colliderOf(f);
    // The caller must pass a circle fixture, as the shape is cast unchecked below. A capsule that
    // ended up with other than three fixtures has no box between two circles, and its circle is
    // then measured as a whole disc.
    if (!rec || rec->fixtures.size() != 3 || !dynamic_cast<const CapsuleCollider*>(rec->collider)) return false;
    const auto* own = static_cast<const b2CircleShape*>(f->GetShape());
    for (const b2Fixture* o : rec->fixtures) {
        if (o == f || o->GetType() != b2Shape::e_circle) continue;
        const auto* other = static_cast<const b2CircleShape*>(o->GetShape());
        // Only the rotation is applied: the body's position would cancel out in the difference of
        // two centres.
        away = b2Mul(xf.q, own->m_p - other->m_p);
        return away.Normalize() > 1e-6f;
    }
    return false;
}

// The outer half disc of a cap as a convex outline, counter-clockwise.
void halfDisc(Vec2 centre, float radius, b2Vec2 away, std::vector<Vec2>& out) {
    out.clear();
    // Starts a quarter turn clockwise from away and sweeps half a turn. For away (0, 1) the angles
    // run from 0 to pi, the upper half. The edge that closes the outline is the circle's diameter.
    const float start = std::atan2(away.y, away.x) - b2_pi * 0.5f;
    for (int i = 0; i <= kCapSegments; ++i) {
        const float a = start + b2_pi * static_cast<float>(i) / kCapSegments;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

} // namespace

void PhysicsWorld::applyBuoyancy() {
    if (fluids_.empty()) return;
    b2Vec2 g = world_->GetGravity();
    float gLen = g.Length();
    // Without gravity the direction is only a placeholder: gLen is 0, so the lift is zero, while
    // drag and flow still act.
    b2Vec2 up = gLen > 0 ? (-1.0f / gLen) * g : b2Vec2(0, 1);
    for (Buoyancy* fl : fluids_) {
        if (!fl->live()) continue;
        float level = fl->surfaceY();
        drivenScratch_.clear();
        // The pair table was last updated at the end of the previous step, so a body entering the
        // fluid feels it one step later.
        for (const PairState& p : contacts_.pairs()) {
            const Collider* mine = nullptr;
            const Collider* other = nullptr;
            if (&p.a->object() == &fl->object() && p.aTrigger) {
                mine = p.a;
                other = p.b;
            } else if (&p.b->object() == &fl->object() && p.bTrigger) {
                mine = p.b;
                other = p.a;
            }
            if (!mine || other->isTrigger()) continue;
            ColliderRecord* orr = other->record_.get();
            if (!orr || !orr->host || orr->host->b2->GetType() != b2_dynamicBody) continue;
            b2Body* ob = orr->host->b2;
            // A body may meet the fluid through several colliders, but all its solid fixtures are
            // summed below, so it must be handled once per fluid.
            if (std::find(drivenScratch_.begin(), drivenScratch_.end(), ob) != drivenScratch_.end()) continue;
            drivenScratch_.push_back(ob);
            float submerged = 0, total = 0;
            b2Vec2 centroidSum{0, 0};
            const b2Transform& xf = ob->GetTransform();
            for (b2Fixture* f = ob->GetFixtureList(); f; f = f->GetNext()) {
                if (f->IsSensor()) continue;
                Vec2 c;
                float a = 0, full = 0;
                if (f->GetType() == b2Shape::e_circle) {
                    auto* cs = static_cast<b2CircleShape*>(f->GetShape());
                    b2Vec2 wc = b2Mul(xf, cs->m_p);
                    b2Vec2 away;
                    if (capsuleCapDirection(f, xf, away)) {
                        static std::vector<Vec2> cap;
                        halfDisc(fromB2(wc), cs->m_radius, away, cap);
                        a = areaBelow(cap, level, c);
                        // The exact half disc, while the submerged area comes from a 16-segment
                        // outline: a cap fully under measures about 1.561 r² against 1.571 r².
                        full = 0.5f * b2_pi * cs->m_radius * cs->m_radius;
                    } else {
                        a = discAreaBelow(fromB2(wc), cs->m_radius, level, c);
                        full = b2_pi * cs->m_radius * cs->m_radius;
                    }
                } else if (f->GetType() == b2Shape::e_polygon) {
                    auto* ps = static_cast<b2PolygonShape*>(f->GetShape());
                    std::vector<Vec2> world;
                    for (int i = 0; i < ps->m_count; ++i)
                        world.push_back(fromB2(b2Mul(xf, ps->m_vertices[i])));
                    a = areaBelow(world, level, c);
                    full = std::abs(signedArea2(world)) * 0.5f;
                } else {
                    // Other shapes, such as edges, enclose no area. A body made of them alone ends
                    // with total 0 and gets no force at all.
                    continue;
                }
                total += full;
                submerged += a;
                centroidSum += a * toB2(c);
            }
            if (submerged <= 1e-9f || total <= 0) continue;
            // The mean of the pieces' centroids weighted by submerged area: area 1 at x = 0 and
            // area 3 at x = 4 give x = 3.
            b2Vec2 centroid = (1.0f / submerged) * centroidSum;
            float fraction = std::min(1.0f, submerged / total);
            // The lift is the weight of the displaced fluid, applied at the submerged centroid, so
            // a body lying unevenly in the fluid is also turned.
            if (fl->density() > 0) ob->ApplyForce((fl->density() * submerged * gLen) * up, centroid, true);
            b2Vec2 v = ob->GetLinearVelocity();
            // Multiplying by mass here, and by inertia below, makes the slowing independent of how
            // heavy the body is. The flow force has no such factor, so it moves heavy bodies less.
            ob->ApplyForceToCenter((-fl->linearDrag() * fraction * ob->GetMass()) * v, true);
            ob->ApplyTorque(-fl->angularDrag() * fraction * ob->GetInertia() * ob->GetAngularVelocity(), true);
            if (fl->flowMagnitude() != 0) {
                float fa = fl->flowAngle() * mathf::deg2rad;
                ob->ApplyForceToCenter((fl->flowMagnitude() * fraction) * b2Vec2(std::cos(fa), std::sin(fa)), true);
            }
        }
    }
}

} // namespace engine::detail

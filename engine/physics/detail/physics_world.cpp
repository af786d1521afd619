// The physics world: records of bodies, colliders and joints, object notifications, the step.
#include "engine/physics/detail/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/shape_geometry.hpp"
#include "engine/physics/detail/world_helpers.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/physics/weld.hpp"
#include "engine/scene/world.hpp"

namespace engine::detail {

b2Body* ColliderRecord::b2() const {
    // A collider's fixtures sit either on its host's body or on a static body of its own. Before
    // the first attach both are null, and so is the result.
    return host ? host->b2 : ownStatic;
}

PhysicsWorld::PhysicsWorld(Application& app) : app_(app), contacts_(*this) {
    const Project& p = Project::current();
    world_ = std::make_unique<b2World>(b2Vec2(0, p.gravityY));
    // Sleeping is off here and again for each body, so drives, fluids and changed settings never
    // have to wake one.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    restingSnap = p.restingSnap;
    b2BodyDef def;
    // A static body at the origin, which stands in as the other end of joints that have no
    // partner.
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The components can outlive this world, so their links to its records are cleared before the
    // records go.
    for (auto& r : colliders_)
        r->collider->record_.set(nullptr);
    for (auto& r : bodies_)
        r->body->record_.set(nullptr);
    for (auto& j : joints_)
        j->joint->record_.set(nullptr);
    // The listeners are detached first, so destroying the Box2D world cannot call back into
    // records that are being taken down.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

World& PhysicsWorld::world() const {
    return app_.world();
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
}

// --- Records ---------------------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::recordOf(const Body& b) const {
    return b.record_.get();
}
ColliderRecord* PhysicsWorld::recordOf(const Collider& c) const {
    return c.record_.get();
}

Body* PhysicsWorld::hostOf(const Collider& c) const {
    ColliderRecord* r = c.record_.get();
    return r && r->host ? r->host->body : nullptr;
}

BodyRecord* PhysicsWorld::findHost(const Collider& c, const Body* excluding) const {
    // The search starts at the collider's own object and climbs, so the nearest body wins. Bodies
    // without a record do not count. excluding passes over a body that is about to go but still
    // has its record.
    for (const Object* o = &c.object(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* b = dynamic_cast<Body*>(comp.get()); b && b != excluding && b->record_) return b->record_.get();
    return nullptr;
}

// --- Bodies ------------------------------------------------------------------------------------------------

void PhysicsWorld::addBody(Body& body) {
    if (body.record_ || !simulated(body)) return;
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& r = *rec;
    r.body = &body;
    r.object = &body.object();
    r.ref = Ref<Body>(&body);
    // The creation number later fixes the order in which stale bodies are passed to Box2D.
    r.seq = nextSeq_++;
    Object& o = body.object();
    Vec3 pos = o.position();
    Quat rot = o.rotation();
    b2BodyDef def;
    def.type = toB2(body.type_);
    def.position = {pos.x, pos.y};
    def.angle = angleOf(rot);
    def.linearVelocity = toB2(body.velocity_);
    // Components hold angular velocity in degrees, Box2D in radians; removeBody converts it back.
    def.angularVelocity = body.angularVelocity_ * mathf::deg2rad;
    def.allowSleep = false;
    // gatherTouching finds the record again through this pointer. It stays valid because the
    // record lives on the heap and only its owning pointer is moved into bodies_.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.b2 = world_->CreateBody(&def);
    r.lastAngle = def.angle;
    // The pose Box2D has just been given is noted as known, so the next sync does not take it for
    // a move.
    r.mark = {chainVersions(o), pos, rot};
    body.record_.set(&r);
    bodies_.add(std::move(rec));
    bodyOrderDirty_ = true;
    jointsDirty_ = true;
    applyBodySettings(r);
    // findHost accepts only bodies with a record, so the record had to be set before colliders
    // below can move to this body. Mass comes last, once their fixtures are in place.
    rehostSubtree(o, nullptr);
    applyMass(r);
}

void PhysicsWorld::removeBody(Body& body) {
    BodyRecord* r = body.record_.get();
    if (!r) return;
    // Keep what the simulation had, for a later return.
    body.velocity_ = fromB2(r->b2->GetLinearVelocity());
    body.angularVelocity_ = r->b2->GetAngularVelocity() * mathf::rad2deg;
    // A copy, because removeCollider and attach both take entries out of the record's own list
    // while this loop runs.
    std::vector<ColliderRecord*> hosted = r->colliders;
    for (ColliderRecord* c : hosted) {
        Collider& col = *c->collider;
        if (!simulated(col)) {
            removeCollider(col, false);
            continue;
        }
        // The body still has its record here, so it is excluded by hand; the collider goes to the
        // next body up or gets a static body of its own.
        attach(*c, findHost(col, &body));
    }
    destroyBodyRecord(*r);
}

void PhysicsWorld::destroyBodyRecord(BodyRecord& r) {
    // Joints are taken down before the Box2D body they hang on. Their records stay and are marked
    // dirty, so updateJoints can build them again if a body returns.
    for (auto& j : joints_) {
        if (j->own != &r && j->partner != &r) continue;
        destroyJoint(*j);
        j->dirty = true;
    }
    // Colliders still listed lose their fixtures while the body exists; destroying the body first
    // would leave their fixture pointers dangling. When removeBody calls, the list is already
    // empty.
    for (ColliderRecord* c : r.colliders) {
        destroyFixtures(*c);
        c->host = nullptr;
    }
    if (!r.colliders.empty()) ++hostChanges_;
    r.colliders.clear();
    // These work lists hold plain pointers, so the record must leave each one before it is freed.
    if (r.stale) eraseValue(staleBodies_, &r);
    if (r.massListed) eraseValue(massPending_, &r);
    if (r.steeredListed) eraseValue(steered_, &r);
    world_->DestroyBody(r.b2);
    r.body->record_.set(nullptr);
    // The order is made again before its next use.
    bodyOrder_.clear();
    bodyOrderDirty_ = true;
    jointsDirty_ = true;
    // This frees the record, so r must not be used after it.
    bodies_.remove(r);
}

void PhysicsWorld::applyBodySettings(BodyRecord& r) {
    Body& b = *r.body;
    b2BodyType t = toB2(b.type_);
    // Changing the type makes Box2D compute mass from the fixtures again, so the body's own mass
    // has to be put back. SetFixedRotation below has the same effect.
    if (r.b2->GetType() != t) {
        r.b2->SetType(t);
        r.massDirty = true;
    }
    r.type = t;
    r.constraints = b.constraints_;
    // Constraints are enforced only for bodies on the steered list, which step walks before the
    // solver.
    if (r.constraints != BodyConstraints::None) bodySteered(r);
    r.b2->SetGravityScale(b.gravityScale_);
    r.b2->SetLinearDamping(b.linearDamping_);
    r.b2->SetAngularDamping(b.angularDamping_);
    if (r.b2->IsFixedRotation() != b.frozenRotation()) {
        r.b2->SetFixedRotation(b.frozenRotation());
        r.massDirty = true;
    }
    r.b2->SetSleepingAllowed(false);
    r.b2->SetAwake(true);
    if (r.massDirty) applyMass(r);
}

void PhysicsWorld::bodySettingsChanged(Body& body) {
    if (BodyRecord* r = body.record_.get()) applyBodySettings(*r);
}

void PhysicsWorld::partnerGone(Body& body) {
    for (auto& j : joints_)
        if (j->joint->partner_.get() == &body) {
            // The flag matters because a joint with no partner is tied to the ground: without it,
            // a joint whose partner was destroyed would be rebuilt against the world.
            j->joint->partnerLost_ = true;
            j->dirty = true;
            jointsDirty_ = true;
        }
}

void PhysicsWorld::applyMass(BodyRecord& r) {
    r.massDirty = false;
    // Static and kinematic bodies have no mass in Box2D, so only the flag is cleared.
    if (r.b2->GetType() != b2_dynamicBody) return;
    // Every fixture has density 1, so after this the Box2D mass equals the total fixture area, and
    // centre and inertia follow from the outline.
    r.b2->ResetMassData();
    b2MassData md;
    r.b2->GetMassData(&md);
    // A tiny floor keeps a mass of zero or less from reaching Box2D.
    float m = std::max(r.body->mass_, 1e-6f);
    if (md.mass > 0) {
        float cc = b2Dot(md.center, md.center);
        // Box2D gives inertia about the body's origin. The part about the centre of mass scales
        // with mass, then the offset is added with the new mass. With area mass 4, I 8 and the
        // centre 1 away, the central part is 4; for mass 2 the result is 4 * 0.5 + 2 * 1 = 4.
        float centroidal = md.I - md.mass * cc;
        md.I = centroidal * (m / md.mass) + m * cc;
    } else {
        // With no area, as for a body of edges only or without colliders, there is no shape to
        // derive inertia from. A small positive value in proportion to mass still lets it turn.
        md.center = {0, 0};
        md.I = m * 0.1f;
    }
    md.mass = m;
    r.b2->SetMassData(&md);
}

void PhysicsWorld::sortBodies() {
    if (!bodyOrderDirty_) return;
    bodyOrder_.clear();
    for (auto& r : bodies_) {
        // Parents come before children, because writing a parent's pose also moves what hangs
        // below it. A child body written afterwards ends at its own simulated pose.
        r->depth = depthOf(r->body->object());
        bodyOrder_.push_back(r.get());
    }
    std::stable_sort(bodyOrder_.begin(), bodyOrder_.end(), [](const BodyRecord* a, const BodyRecord* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->body->orderKey() < b->body->orderKey();
    });
    bodyOrderDirty_ = false;
}

// --- Colliders ----------------------------------------------------------------------------------------------

void PhysicsWorld::refreshCollider(Collider& c) {
    // Decides whether the collider should have a record at all: it removes, creates or rehosts as
    // the present state asks, so it can be called after any change and repeated without harm.
    if (!simulated(c)) {
        removeCollider(c, false);
        return;
    }
    ColliderRecord* r = c.record_.get();
    if (!r) {
        auto rec = std::make_unique<ColliderRecord>();
        r = rec.get();
        r->collider = &c;
        r->key = c.orderKey();
        r->leaving = c.object().pendingDestroy();
        r->seq = nextSeq_++;
        r->trigger = c.isTrigger_;
        // Needed when the platform was registered before this collider had a record; addEffector
        // handles the opposite order.
        r->oneWay = c.object().get<OneWayPlatform>();
        c.record_.set(r);
        colliders_.add(std::move(rec));
        attach(*r, findHost(c, nullptr));
        return;
    }
    BodyRecord* host = findHost(c, nullptr);
    // Fixtures are rebuilt only if the host changed, or if there is neither a host nor a static
    // body yet to carry them.
    if (host != r->host || (!host && !r->ownStatic)) attach(*r, host);
}

void PhysicsWorld::attach(ColliderRecord& r, BodyRecord* host) {
    ++hostChanges_;
    // b2() finds the body through host and ownStatic, so the old fixtures must be destroyed before
    // either of them changes.
    destroyFixtures(r);
    if (r.host && r.host != host) {
        eraseValue(r.host->colliders, &r);
        // The former host has lost area, so its mass data must be worked out again.
        markMass(*r.host);
    }
    if (host && r.ownStatic) {
        // With a host the static body is no longer needed; its fixtures are already gone.
        world_->DestroyBody(r.ownStatic);
        r.ownStatic = nullptr;
    }
    if (host && r.host != host) host->colliders.push_back(&r);
    r.host = host;
    // A collider without a body above it stands on a static body of its own. That body has no
    // record pointer, so the resting snap passes over it.
    if (!host && !r.ownStatic) {
        Object& o = r.collider->object();
        Vec3 pos = o.position();
        Quat rot = o.rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {pos.x, pos.y};
        def.angle = angleOf(rot);
        r.ownStatic = world_->CreateBody(&def);
        r.mark = {chainVersions(o), pos, rot};
    }
    buildFixtures(r);
    if (host) markMass(*host);
}

void PhysicsWorld::destroyFixtures(ColliderRecord& r) {
    b2Body* b = r.b2();
    if (b)
        for (b2Fixture* f : r.fixtures)
            b->DestroyFixture(f);
    r.fixtures.clear();
}

void PhysicsWorld::buildFixtures(ColliderRecord& r) {
    destroyFixtures(r);
    // The collider's outline changes only through its setters (which mark it dirty); a rebuild for a new
    // scale, place or host reuses the one it has.
    bool outlineChanged = r.dirty || !r.shapesKnown;
    r.dirty = false;
    Collider& c = *r.collider;
    Object& o = c.object();
    // Outlines are turned into the body's local frame below, so the body must stand at its
    // object's current pose first. Otherwise a move not yet synced would be baked into the shape
    // as an offset.
    if (r.host)
        syncBody(*r.host);
    else if (r.ownStatic)
        syncImplicit(r);
    b2Body* body = r.b2();
    if (!body) return;
    // Scale is baked into the fixtures; the value kept here lets checkColliderPose notice when it
    // changes.
    r.scale = o.lossyScale();
    // For a collider below its host's object the relative pose is baked in as well, and it is
    // remembered so that moving both together needs no rebuild.
    if (r.host && &r.host->body->object() != &o) {
        const Object* hostObj = &r.host->body->object();
        r.relativeVersions = versionsBetween(o, hostObj);
        Quat hr = hostObj->rotation().inverse();
        r.relPosition = hr * (o.position() - hostObj->position());
        r.relRotation = hr * o.rotation();
    }
    b2Transform xf = body->GetTransform();
    // Goes from the collider's space to the world, scale included, and back into the body's frame.
    // With an unturned body at (10, 0) and an object at (10, 2) with scale 2, the point (1, 0)
    // becomes (12, 2) in the world and (2, 2) on the body.
    auto toLocal = [&](Vec2 p) {
        Vec3 w = o.transformPoint(Vec3{p.x, p.y, 0});
        return b2MulT(xf, b2Vec2(w.x, w.y));
    };
    // Circles stay round under uneven scale by using the larger axis: scale (2, -3) turns radius
    // 0.5 into 1.5.
    float scaleMax = std::max(std::abs(r.scale.x), std::abs(r.scale.y));
    if (outlineChanged) {
        r.shapes.clear();
        c.shapes(r.shapes);
        r.shapesKnown = true;
    }
    const std::vector<ColliderShape>& shapes = r.shapes;
    b2FixtureDef def;
    // Density 1 makes mass equal area, which applyMass relies on when it rescales to the body's
    // own mass.
    def.density = 1;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.trigger = c.isTrigger_;
    // Points closer together than half of Box2D's linear slop are treated as one.
    const float weld = 0.5f * b2_linearSlop;
    // Pieces Box2D cannot take (its asserts would end the program) are left out as degenerate.
    auto sane = [](b2Vec2 p) { return std::abs(p.x) <= Collider::maxExtent && std::abs(p.y) <= Collider::maxExtent; };
    bool degenerate = false;
    for (const ColliderShape& s : shapes) {
        switch (s.kind) {
        case ColliderShape::Kind::Circle: {
            float rad = s.radius * scaleMax;
            b2Vec2 centre = toLocal(s.centre);
            // Written as negated comparisons so that a NaN radius is caught too. The break leaves
            // only the switch: the collider's other parts are still built.
            if (!(rad > 1e-5f) || !(rad <= Collider::maxExtent) || !sane(centre)) {
                degenerate = true;
                break;
            }
            b2CircleShape circle;
            circle.m_p = centre;
            circle.m_radius = rad;
            // Box2D copies the shape when it creates the fixture, so a local variable is enough.
            def.shape = &circle;
            r.fixtures.push_back(body->CreateFixture(&def));
            break;
        }
        case ColliderShape::Kind::Polygon: {
            std::vector<Vec2>& local = localScratch_;
            local.clear();
            for (Vec2 p : s.points)
                local.push_back(fromB2(toLocal(p)));
            // One point out of range drops the whole polygon, since cutting it off would change
            // the outline.
            if (!std::all_of(local.begin(), local.end(), [&](Vec2 p) { return sane(toB2(p)); })) {
                degenerate = true;
                break;
            }
            // An outline may be concave or have more corners than a Box2D polygon allows, so it is
            // split. Only the first count entries of the scratch list belong to this outline.
            size_t count = convexPieces(local, b2_maxPolygonVertices, weld, piecesScratch_, outlineScratch_);
            if (count == 0) degenerate = true;
            for (size_t k = 0; k < count; ++k) {
                const std::vector<Vec2>& piece = piecesScratch_[k];
                b2Vec2 v[b2_maxPolygonVertices];
                int n = static_cast<int>(std::min<size_t>(piece.size(), b2_maxPolygonVertices));
                for (int i = 0; i < n; ++i)
                    v[i] = toB2(piece[static_cast<size_t>(i)]);
                b2PolygonShape poly;
                poly.Set(v, n);
                def.shape = &poly;
                r.fixtures.push_back(body->CreateFixture(&def));
            }
            break;
        }
        case ColliderShape::Kind::Edges: {
            if (s.points.size() < 2) degenerate = true;
            // An open chain: four points give three edges, with no edge from the last point back
            // to the first.
            for (size_t i = 0; i + 1 < s.points.size(); ++i) {
                b2Vec2 a = toLocal(s.points[i]), b = toLocal(s.points[i + 1]);
                if (!sane(a) || !sane(b)) {
                    degenerate = true;
                    continue;
                }
                // Repeated or nearly equal points are skipped without a warning, since the chain
                // loses nothing visible by it.
                if (b2DistanceSquared(a, b) < weld * weld) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                def.shape = &edge;
                r.fixtures.push_back(body->CreateFixture(&def));
            }
            break;
        }
        }
    }
    if (degenerate) log::warning("Collider " + c.typeName() + " on '" + o.path() + "' has a degenerate shape part");
    // Resets the stored value so that applyMaterial does not return early: the new fixtures have
    // Box2D's defaults, even if the material is the same as before.
    r.friction = -1;
    applyMaterial(r);
    // Adding fixtures made Box2D compute the mass from area again.
    if (r.host) markMass(*r.host);
}

void PhysicsWorld::removeCollider(Collider& c, bool silent) {
    ColliderRecord* r = c.record_.get();
    if (!r) return;
    // Pairs are ended while the collider still has its record; silent is handed on to the contact
    // table and changes nothing else here.
    contacts_.removeCollider(c, silent);
    destroyFixtures(*r);
    if (r->host) {
        eraseValue(r->host->colliders, r);
        markMass(*r->host);
        // Box2D has just put the area-based mass back: restore the body's own at once, so that an impulse
        // in the same step (a strike on an enemy whose outline its death switched off) meets the right mass.
        applyMass(*r->host);
    }
    // The stale list holds a plain pointer, which must go before the record is freed below.
    if (r->stale) eraseValue(staleColliders_, r);
    if (r->ownStatic) world_->DestroyBody(r->ownStatic);
    c.record_.set(nullptr);
    colliders_.remove(*r);
}

void PhysicsWorld::colliderDestroyed(Collider& c) {
    removeCollider(c, false);
    contacts_.colliderLeaving(c);
    uint64_t k = c.orderKey();
    // Ignored pairs are stored by order key, so each entry naming this collider on either side is
    // dropped with it.
    std::erase_if(ignored_, [k](const PairKey& p) { return p.lo == k || p.hi == k; });
}

void PhysicsWorld::colliderGeometryChanged(Collider& c) {
    if (ColliderRecord* r = c.record_.get()) {
        // The rebuild waits for the next sync, so several setter calls in a row cost one.
        // syncWanted_ makes the next query sync even if no object has moved.
        r->dirty = true;
        markStale(*r);
        syncWanted_ = true;
    }
}

void PhysicsWorld::colliderTriggerChanged(Collider& c) {
    ColliderRecord* r = c.record_.get();
    if (!r || r->trigger == c.isTrigger_) return;
    // Current pairs end before the kind changes, so a solid touch is never carried on as a trigger
    // overlap or the reverse; they can begin again afterwards as the new kind.
    contacts_.removeCollider(c, false);
    r->trigger = c.isTrigger_;
    for (b2Fixture* f : r->fixtures)
        f->SetSensor(r->trigger);
}

void PhysicsWorld::applyMaterial(ColliderRecord& r) {
    // The collider's own material comes first, then its host body's, then the defaults.
    const PhysicsMaterial* m = r.collider->material_.get();
    if (!m && r.host) m = r.host->body->material_.get();
    float fr = m ? m->friction() : PhysicsMaterial::defaultFriction;
    float bo = m ? m->bounce() : PhysicsMaterial::defaultBounce;
    // Most calls stop here when the step visits every collider after a material change.
    if (fr == r.friction && bo == r.bounce) return;
    materialsChanged_ = true;
    r.friction = fr;
    r.bounce = bo;
    for (b2Fixture* f : r.fixtures) {
        f->SetFriction(fr);
        f->SetRestitution(bo);
        // Contacts that already exist, touching or not yet, mix the new values from now on.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* contact = e->contact;
            // The list covers the whole body, so contacts of its other fixtures are left alone.
            if (contact->GetFixtureA() != f && contact->GetFixtureB() != f) continue;
            contact->ResetFriction();
            contact->ResetRestitution();
        }
    }
}

void PhysicsWorld::rehostSubtree(Object& root, const Body* excluding) {
    // Brings each collider below root in line with the present tree: new records where they are
    // now wanted, removal where not, and a rebuild only where the host has changed.
    root.walk([&](Object& o) {
        for (size_t i = 0; i < o.components().size(); ++i)
            if (auto* c = dynamic_cast<Collider*>(o.components()[i].get())) {
                ColliderRecord* r = c->record_.get();
                if (!r) {
                    if (simulated(*c)) refreshCollider(*c);
                    continue;
                }
                if (!simulated(*c)) {
                    removeCollider(*c, false);
                    continue;
                }
                BodyRecord* host = findHost(*c, excluding);
                if (host != r->host) attach(*r, host);
                // A version that is not expected to match makes the next pose check compare the
                // real relative pose, even when the collider kept its host.
                r->relativeVersions = ~0ull;
            }
    });
}

void PhysicsWorld::filterChanged(ColliderRecord& r) {
    // Asks Box2D to test the existing contacts of the fixture against the filter again.
    for (b2Fixture* f : r.fixtures)
        f->Refilter();
    // A same-place teleport makes Box2D look for the pairs a filter now allows at the next step, not one later.
    if (b2Body* b = r.b2(); b && !r.fixtures.empty()) b->SetTransform(b->GetPosition(), b->GetAngle());
}

// --- Joints -----------------------------------------------------------------------------------------------

void PhysicsWorld::addJoint(Joint& j) {
    if (j.record_ || !simulated(j)) return;
    auto rec = std::make_unique<JointRecord>();
    rec->joint = &j;
    j.record_.set(rec.get());
    joints_.push_back(std::move(rec));
    // Only the record is made here. The Box2D joint waits for updateJoints, when poses and masses
    // are settled and a partner added later may already have its body.
    jointsDirty_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
    JointRecord* r = j.record_.get();
    if (!r) return;
    destroyJoint(*r);
    j.record_.set(nullptr);
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& p) { return p.get() == r; });
    if (it != joints_.end()) joints_.erase(it);
}

void PhysicsWorld::jointChanged(Joint& j) {
    if (JointRecord* r = j.record_.get()) {
        r->dirty = true;
        jointsDirty_ = true;
    }
}

void PhysicsWorld::destroyJoint(JointRecord& j) {
    if (j.b2) {
        j.b2->GetUserData().pointer = 0;
        world_->DestroyJoint(j.b2);
    }
    j.b2 = nullptr;
    // The body records may be freed later, so they are forgotten here; the comparison in
    // updateJoints must not match an old address.
    j.own = nullptr;
    j.partner = nullptr;
}

void PhysicsWorld::updateJoints() {
    if (!jointsDirty_) return;
    jointsDirty_ = false;
    for (auto& jr : joints_) {
        JointRecord& j = *jr;
        Joint& joint = *j.joint;
        BodyRecord* own = nullptr;
        // A joint belongs to the nearest body at or above its object, so it may sit on a child
        // without a body.
        for (const Object* o = &joint.object(); o && !own; o = o->parent())
            for (const auto& comp : o->components())
                if (auto* b = dynamic_cast<Body*>(comp.get()); b && b->record_) {
                    own = b->record_.get();
                    break;
                }
        BodyRecord* partner = nullptr;
        // A joint needs a body of its own, a partner that is not lost and, if a partner is named,
        // that partner in the simulation and different from its own body. Naming no partner is
        // fine and means the ground.
        bool usable = own != nullptr && !joint.partnerLost_;
        if (Body* p = joint.partner_.get()) {
            partner = p->record_.get();
            if (!partner) usable = false;
        }
        if (partner == own) usable = false;
        if (!usable) {
            // Only the Box2D joint goes. The record stays and is tried again whenever jointsDirty_
            // is set.
            if (j.b2) destroyJoint(j);
            continue;
        }
        // An unchanged joint is left alone, because a rebuild would take its reference angle from
        // the present pose and so shift hinge limits and the angle a weld holds.
        if (j.b2 && !j.dirty && j.own == own && j.partner == partner) continue;
        destroyJoint(j);
        j.own = own;
        j.partner = partner;
        createJoint(j);
        j.dirty = false;
    }
}

void PhysicsWorld::createJoint(JointRecord& j) {
    Joint& joint = *j.joint;
    b2Body* own = j.own->b2;
    b2Body* other = j.partner ? j.partner->b2 : ground_;
    Vec3 anchorWorld = joint.object().transformPoint(Vec3{joint.ownAnchor_.x, joint.ownAnchor_.y, 0});
    b2Vec2 wa{anchorWorld.x, anchorWorld.y};
    b2Vec2 wb = wa;
    Object* partnerObj = j.partner ? &j.partner->body->object() : nullptr;
    // The partner's anchor is placed where the own anchor is now and stored on the joint: for an
    // unturned, unscaled partner at (3, 0) and an anchor at (5, 1) it becomes (2, 1). Without a
    // partner it is the world point itself.
    if (joint.autoPartnerAnchor_) {
        Vec3 local = partnerObj ? partnerObj->inverseTransformPoint(anchorWorld) : anchorWorld;
        joint.partnerAnchor_ = {local.x, local.y};
    } else {
        Vec3 w = partnerObj ? partnerObj->transformPoint(Vec3{joint.partnerAnchor_.x, joint.partnerAnchor_.y, 0})
                            : Vec3{joint.partnerAnchor_.x, joint.partnerAnchor_.y, 0};
        // A given anchor may lie away from the own one; the solver then pulls the two points
        // together.
        wb = {w.x, w.y};
    }
    b2JointDef* def = nullptr;
    b2RevoluteJointDef rev;
    b2WeldJointDef weld;
    // The partner is body A, so the joint angle and motor speak of the own body's turn.
    if (auto* h = dynamic_cast<Hinge*>(&joint)) {
        rev.bodyA = other;
        rev.bodyB = own;
        rev.localAnchorA = other->GetLocalPoint(wb);
        rev.localAnchorB = own->GetLocalPoint(wa);
        // The present difference counts as angle zero, so limits are measured from the pose at
        // creation. An own body at 30 degrees and a partner at 10 give a reference of 20 degrees,
        // held in radians.
        rev.referenceAngle = own->GetAngle() - other->GetAngle();
        rev.enableLimit = h->useLimits_;
        rev.lowerAngle = h->lowerAngle() * mathf::deg2rad;
        rev.upperAngle = h->upperAngle() * mathf::deg2rad;
        rev.enableMotor = h->useMotor_;
        rev.motorSpeed = h->motorSpeed_ * mathf::deg2rad;
        rev.maxMotorTorque = h->maxMotorTorque_;
        def = &rev;
    } else if (auto* w = dynamic_cast<Weld*>(&joint)) {
        weld.bodyA = other;
        weld.bodyB = own;
        weld.localAnchorA = other->GetLocalPoint(wb);
        weld.localAnchorB = own->GetLocalPoint(wa);
        weld.referenceAngle = own->GetAngle() - other->GetAngle();
        // Without a frequency the stiffness stays 0, which Box2D takes as a rigid weld. The
        // conversion reads the bodies' inertias, which is one reason why masses are applied before
        // joints are built.
        if (w->frequency_ > 0)
            b2AngularStiffness(weld.stiffness, weld.damping, w->frequency_, w->dampingRatio_, other, own);
        def = &weld;
    } else {
        return;
    }
    def->collideConnected = joint.collideConnected_;
    def->userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.b2 = world_->CreateJoint(def);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // Box2D calls this when it removes a joint by itself along with a body. The joint is already
    // going, so only the pointer is dropped and a rebuild requested.
    if (auto* j = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) {
        j->b2 = nullptr;
        j->dirty = true;
        jointsDirty_ = true;
    }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    // Likewise for a fixture that goes with its body: the record must not keep a pointer to it.
    if (ColliderRecord* r = colliderOf(fixture)) eraseValue(r->fixtures, fixture);
}

// --- Object notifications ------------------------------------------------------------------------------------

void PhysicsWorld::objectActiveChanged(Object&) {
    jointsDirty_ = true;
}

void PhysicsWorld::objectDestroyRequested(Object& o) {
    // The object stays in the simulation until the destroy phase (queries see it, its body moves, its joints
    // hold), but from the request its touching pairs end for its partners and it touches nothing any more.
    for (size_t i = 0; i < o.components().size(); ++i)
        if (auto* col = dynamic_cast<Collider*>(o.components()[i].get())) {
            contacts_.removeCollider(*col, false);
            if (ColliderRecord* r = col->record_.get()) {
                r->leaving = true;
                // Comes after the flag is set, so that the filter is asked again with the collider
                // already leaving.
                filterChanged(*r);
            }
        }
}

void PhysicsWorld::objectDestroying(Object& o) {
    // An object destroyed by request ends its pairs in the normal way. One that goes without a
    // request has its pairs discarded first and its colliders removed silently, and its joint
    // partners are not told.
    bool requested = o.pendingDestroy();
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (auto* col = dynamic_cast<Collider*>(c)) {
            if (requested) {
                removeCollider(*col, false);
                contacts_.colliderLeaving(*col);
            } else {
                const Collider* cp = col;
                contacts_.discardWhere([cp](const PairState& p) { return p.a == cp || p.b == cp; });
                removeCollider(*col, true);
            }
            uint64_t k = col->orderKey();
            std::erase_if(ignored_, [k](const PairKey& p) { return p.lo == k || p.hi == k; });
        } else if (auto* j = dynamic_cast<Joint*>(c)) {
            removeJoint(*j);
        } else if (auto* e1 = dynamic_cast<OneWayPlatform*>(c)) {
            removeEffector(*e1);
        } else if (auto* e2 = dynamic_cast<SurfaceDrive*>(c)) {
            removeEffector(*e2);
        } else if (auto* e3 = dynamic_cast<Buoyancy*>(c)) {
            removeEffector(*e3);
        }
    }
    // Bodies go in a second pass. Colliders and joints of the same object are gone by then, so
    // removeBody does not move them to another host just before they are removed.
    for (size_t i = 0; i < o.components().size(); ++i)
        if (auto* b = dynamic_cast<Body*>(o.components()[i].get())) {
            // Must come before the body goes, because it finds the joints through their reference
            // to this body.
            if (requested) partnerGone(*b);
            removeBody(*b);
        }
}

void PhysicsWorld::objectParentChanged(Object& root) {
    jointsDirty_ = true;
    syncWanted_ = true;
    bodyOrderDirty_ = true;
    // A new parent changes which ancestors make up a version, so old version marks mean nothing;
    // they are overwritten to force a real pose comparison.
    root.walk([&](Object& o) {
        for (size_t i = 0; i < o.components().size(); ++i)
            if (auto* b = dynamic_cast<Body*>(o.components()[i].get()))
                if (BodyRecord* r = b->record_.get()) r->mark.versions = ~0ull;
    });
    rehostSubtree(root, nullptr);
}

void PhysicsWorld::objectLayerChanged(Object& o) {
    for (size_t i = 0; i < o.components().size(); ++i) {
        auto* c = dynamic_cast<Collider*>(o.components()[i].get());
        if (!c || !c->record_) continue;
        filterChanged(*c->record_.get());
        // Pairs that the new layer forbids end right away instead of at the next step.
        contacts_.endPairsWhere([&](const PairState& p) { return (p.a == c || p.b == c) && !pairAllowed(*p.a, *p.b); });
    }
}

void PhysicsWorld::teardown() {
    // A pair survives only if both its objects are kept.
    contacts_.discardWhere([](const PairState& p) { return !p.a->object().kept() || !p.b->object().kept(); });
}

// --- Step ---------------------------------------------------------------------------------------------------

void PhysicsWorld::syncBody(BodyRecord& r) {
    Object& o = r.body->object();
    uint64_t v = chainVersions(o);
    // The version covers the object and its ancestors, so an equal value means nothing above or at
    // the object has changed and no pose needs computing.
    if (v == r.mark.versions) return;
    Vec3 pos = o.position();
    Quat rot = o.rotation();
    // Depth is left out: a move along z alone does not disturb the Box2D body.
    bool moved = pos.x != r.mark.position.x || pos.y != r.mark.position.y;
    bool turned = !sameQuat(rot, r.mark.rotation);
    if (moved || turned) {
        // For a pure move Box2D's own angle is kept, as reading it back from the quaternion could
        // lose full turns and add rounding.
        float angle = turned ? angleOf(rot) : r.b2->GetAngle();
        r.b2->SetTransform({pos.x, pos.y}, angle);
        r.lastAngle = angle;
    }
    // Stored even when nothing moved, so that the same version is not examined again.
    r.mark = {v, pos, rot};
}

void PhysicsWorld::syncImplicit(ColliderRecord& r) {
    Object& o = r.collider->object();
    uint64_t v = chainVersions(o);
    if (v == r.mark.versions) return;
    Vec3 pos = o.position();
    Quat rot = o.rotation();
    if (!sameVec(pos, r.mark.position) || !sameQuat(rot, r.mark.rotation))
        r.ownStatic->SetTransform({pos.x, pos.y}, angleOf(rot));
    r.mark = {v, pos, rot};
}

void PhysicsWorld::checkColliderPose(ColliderRecord& r) {
    Object& o = r.collider->object();
    // The tests run from cheap to costly: a changed outline, a changed scale, then a changed place
    // relative to the host.
    bool rebuild = r.dirty;
    if (!rebuild && !sameVec(o.lossyScale(), r.scale)) rebuild = true;
    if (!rebuild && r.host) {
        const Object* hostObj = &r.host->body->object();
        if (hostObj != &o) {
            uint64_t v = versionsBetween(o, hostObj);
            if (v != r.relativeVersions) {
                Quat hr = hostObj->rotation().inverse();
                // Must be computed just as in buildFixtures, because the results are compared
                // directly. A differing version only says that something between the two changed,
                // perhaps there and back.
                Vec3 rp = hr * (o.position() - hostObj->position());
                Quat rq = hr * o.rotation();
                r.relativeVersions = v;
                if (!(rp == r.relPosition) || !(rq == r.relRotation)) rebuild = true;
            }
        }
    }
    if (rebuild) buildFixtures(r);
}

void PhysicsWorld::markStale(BodyRecord& r) {
    // The flag keeps a record from being listed twice without searching the list.
    if (r.stale) return;
    r.stale = true;
    staleBodies_.push_back(&r);
}

void PhysicsWorld::markStale(ColliderRecord& r) {
    if (r.stale) return;
    r.stale = true;
    staleColliders_.push_back(&r);
}

void PhysicsWorld::markMass(BodyRecord& r) {
    // Set even if the body is already listed, since applyMass may have cleared it in between.
    r.massDirty = true;
    if (r.massListed) return;
    r.massListed = true;
    massPending_.push_back(&r);
}

void PhysicsWorld::collectMoved(bool belowOnly) {
    auto mark = [&](Object& o) {
        for (const auto& comp : o.components()) {
            Component* c = comp.get();
            if (auto* b = dynamic_cast<Body*>(c)) {
                if (BodyRecord* r = b->record_.get()) markStale(*r);
            } else if (auto* col = dynamic_cast<Collider*>(c)) {
                if (ColliderRecord* r = col->record_.get()) markStale(*r);
            }
        }
    };
    world().takeMoved([&](Object& moved) {
        // A moved object takes its whole subtree along, so each body and collider below it is
        // marked. With belowOnly the moved object itself is passed over and only its descendants
        // are marked.
        if (!belowOnly) {
            moved.walk(mark);
            return;
        }
        for (Object* child : moved.children())
            child->walk(mark);
    });
}

void PhysicsWorld::syncForQuery() {
    // Queries between steps mostly find nothing moved since the last look.
    if (!syncWanted_ && !world().anyMoved()) return;
    syncTransforms();
}

void PhysicsWorld::syncTransforms(bool forStep) {
    syncWanted_ = false;
    collectMoved(false);
    // Bodies first, then colliders, each in creation order: Box2D sees the moves in the same order however
    // they were found.
    std::sort(staleBodies_.begin(), staleBodies_.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->seq < b->seq; });
    for (size_t i = 0; i < staleBodies_.size(); ++i) {
        staleBodies_[i]->stale = false;
        syncBody(*staleBodies_[i]);
    }
    staleBodies_.clear();
    std::sort(staleColliders_.begin(), staleColliders_.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->seq < b->seq; });
    for (size_t i = 0; i < staleColliders_.size(); ++i) {
        ColliderRecord& r = *staleColliders_[i];
        r.stale = false;
        // The static body must be at its place before the fixtures are checked, because a rebuild
        // expresses them in that body's frame.
        if (r.ownStatic) syncImplicit(r);
        checkColliderPose(r);
    }
    staleColliders_.clear();
    // Comparing one counter avoids visiting all colliders each step. Queries skip this and leave
    // the counter as it was, so the next step still sees the change.
    if (forStep && materialChanges_ != PhysicsMaterial::changes()) {
        // A shared material may have been changed anywhere; its values matter only to the solver.
        materialChanges_ = PhysicsMaterial::changes();
        for (auto& r : colliders_)
            applyMaterial(*r);
    }
    std::sort(massPending_.begin(), massPending_.end(),
              [](const BodyRecord* a, const BodyRecord* b) { return a->seq < b->seq; });
    for (BodyRecord* r : massPending_) {
        r->massListed = false;
        // removeCollider or applyBodySettings may have applied the mass already; the entry then
        // has nothing left to do.
        if (r->massDirty) applyMass(*r);
    }
    massPending_.clear();
    // A step also catches a body whose flag is set without it being on the list.
    if (forStep)
        for (auto& r : bodies_)
            if (r->massDirty) applyMass(*r);
    // Joints come last: anchors and reference angles need the synced poses, and weld stiffness
    // needs the final inertias.
    updateJoints();
}

void PhysicsWorld::step(float dt) {
    stepDt_ = dt;
    // Has to precede the steering below, which measures from the Box2D positions to the targets.
    syncTransforms(true);
    // With dt 0 a target gives velocity 0 instead of a division by zero.
    const float inv = dt > 0 ? 1.0f / dt : 0.0f;
    for (BodyRecord* rp : steered_) {
        BodyRecord& r = *rp;
        if (r.type == b2_staticBody) continue;
        Body& b = *r.body;
        if (r.hasMove) {
            // A move is made as a velocity that reaches the target in one step, so the body meets
            // obstacles on its way. From 1 to 3 with dt 0.02 that is 2 * 50 = 100. The real
            // velocity is saved and put back after the step.
            r.savedVelocity = r.b2->GetLinearVelocity();
            r.b2->SetLinearVelocity(inv * (r.moveTarget - r.b2->GetPosition()));
        }
        if (r.hasTurn) {
            r.savedAngular = r.b2->GetAngularVelocity();
            r.b2->SetAngularVelocity(inv * (r.turnTarget - r.b2->GetAngle()));
        }
        if (r.constraints != BodyConstraints::None) {
            b2Vec2 v = r.b2->GetLinearVelocity();
            // The pose is saved as well as the velocity cleared, because contacts can still push
            // the body along a frozen axis during the solver run.
            r.frozenPosition = r.b2->GetPosition();
            r.frozenAngle = r.b2->GetAngle();
            if (b.frozenX()) v.x = 0;
            if (b.frozenY()) v.y = 0;
            r.b2->SetLinearVelocity(v);
            if (b.frozenRotation()) r.b2->SetAngularVelocity(0);
        }
    }
    // Drives and fluids come after steering, so they see the velocities set above, and before
    // Step, so that it uses up their forces.
    applySurfaceDrives();
    applyBuoyancy();

    // Emptied just before Step so that it holds entries of this step only.
    preSolved_.clear();
    world_->Step(dt, 8, 3);
    materialsChanged_ = false;
    // A contact begins at most once in a step: the keys are unique, and an unstable sort needs no buffer.
    std::sort(preSolved_.begin(), preSolved_.end(),
              [](const PreSolved& a, const PreSolved& b) { return a.contact < b.contact; });

    sortBodies();
    // Memory bound on large maps: the records, their simulation bodies and objects lie apart in memory, so
    // they are fetched a few bodies ahead.
    const size_t count = bodyOrder_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(bodyOrder_[i + 8]);
        if (i + 4 < count) {
            const BodyRecord& ahead = *bodyOrder_[i + 4];
            __builtin_prefetch(ahead.b2);
            __builtin_prefetch(ahead.object);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.object) + 63); // the pose may cross a line
        }
        BodyRecord& r = *bodyOrder_[i];
        if (r.type == b2_staticBody) {
            // A target given to a static body is dropped, so it cannot take effect after a later
            // change of type.
            r.hasMove = r.hasTurn = false;
            continue;
        }
        bool kinematic = r.type == b2_kinematicBody;
        if (r.hasMove) {
            // A kinematic body is put exactly on its target, removing the rounding of velocity
            // times dt. A dynamic one stays where the solver left it, perhaps stopped by an
            // obstacle.
            if (kinematic) r.b2->SetTransform(r.moveTarget, r.b2->GetAngle());
            r.b2->SetLinearVelocity(r.savedVelocity);
            r.hasMove = false;
        }
        if (r.hasTurn) {
            if (kinematic) r.b2->SetTransform(r.b2->GetPosition(), r.turnTarget);
            r.b2->SetAngularVelocity(r.savedAngular);
            r.hasTurn = false;
        }
        if (r.constraints != BodyConstraints::None) {
            const Body& b = *r.body;
            b2Vec2 p = r.b2->GetPosition();
            b2Vec2 v = r.b2->GetLinearVelocity();
            float a = r.b2->GetAngle();
            if (b.frozenX()) {
                p.x = r.frozenPosition.x;
                v.x = 0;
            }
            if (b.frozenY()) {
                p.y = r.frozenPosition.y;
                v.y = 0;
            }
            if (b.frozenRotation()) {
                a = r.frozenAngle;
                r.b2->SetAngularVelocity(0);
            }
            // SetTransform makes Box2D update its broad phase, so it is called only if the solver
            // really moved a frozen axis.
            if (p.x != r.b2->GetPosition().x || p.y != r.b2->GetPosition().y || a != r.b2->GetAngle())
                r.b2->SetTransform(p, a);
            r.b2->SetLinearVelocity(v);
        }
        // Runs after all corrections, so the object gets the final pose.
        writeBack(r);
    }
    // Targets were used up; constraints hold until they change.
    std::erase_if(steered_, [](BodyRecord* r) {
        r->steeredListed = r->constraints != BodyConstraints::None;
        return !r->steeredListed;
    });
    gatherTouching();
    for (BodyRecord* r : supported_) {
        snapResting(*r);
        r->supported = false;
    }
    supported_.clear();
    // Poses written back are what the simulation has: not changes for the next query. What hangs below a moved
    // body (a static body, say) waits for the next sync.
    collectMoved(true);

    // Pairs are collected last, once poses, resting velocities and object transforms are final.
    collectPairs(current_);
    contacts_.update(current_);
}

void PhysicsWorld::writeBack(BodyRecord& r) {
    Object& o = *r.object;
    b2Vec2 p = r.b2->GetPosition();
    float a = r.b2->GetAngle();
    Vec3 cur = o.position();
    // Written only on a real change, so that a resting body does not count as moved. The object's
    // own depth is kept.
    if (cur.x != p.x || cur.y != p.y) o.setPosition({p.x, p.y, cur.z});
    if (a != r.lastAngle) {
        // Only the turn since the last write is added about z, so a tilt about other axes
        // survives. From 0.5 to 0.6 radians the object turns by about 5.73 degrees.
        o.setRotation(Quat::aboutZ((a - r.lastAngle) * mathf::rad2deg) * o.rotation());
        r.lastAngle = a;
    }
    // Read after the writes above, so syncBody takes this pose as known and does not send it back
    // to Box2D.
    r.mark = {chainVersions(o), o.position(), o.rotation()};
}

void PhysicsWorld::gatherTouching() {
    // Each touching contact's world manifold is computed once, for the resting snap and the pair table.
    touching_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        __builtin_prefetch(c->GetNext()); // a list through memory: the next one is on its way meanwhile
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Touching t{c, colliderOf(fa), colliderOf(fb), fa->GetBody(), fb->GetBody(), c->GetManifold()->pointCount, {}};
        bool sensor = fa->IsSensor() || fb->IsSensor();
        // Sensor contacts have no contact points, so their manifold stays at its defaults.
        if (!sensor) c->GetWorldManifold(&t.manifold);
        touching_.push_back(t);
        // Keeps contacts whose normal lies within about 45 degrees of the vertical. The sign is
        // ignored because the normal runs from A to B and either body may be the upper one.
        if (sensor || !c->IsEnabled() || std::abs(t.manifold.normal.y) < 0.7f) continue;
        // The flag lists a body once however many contacts it has; step clears it after the snap.
        for (b2Body* b : {t.bodyA, t.bodyB})
            if (auto* br = reinterpret_cast<BodyRecord*>(b->GetUserData().pointer); br && !br->supported) {
                br->supported = true;
                supported_.push_back(br);
            }
    }
}

void PhysicsWorld::snapResting(BodyRecord& r) {
    if (r.type != b2_dynamicBody) return;
    b2Vec2 v = r.b2->GetLinearVelocity();
    // Removes the small vertical jitter of a body at rest: with restingSnap 0.05 a speed of 0.01
    // becomes 0, while 0.05 itself is left. Horizontal speed is untouched, so sliding goes on.
    if (v.y == 0 || std::abs(v.y) >= restingSnap) return;
    v.y = 0;
    r.b2->SetLinearVelocity(v);
}

} // namespace engine::detail

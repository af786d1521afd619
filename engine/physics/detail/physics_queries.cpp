// Queries: bounds, point tests, rays, overlaps and shape casts.
#include "engine/physics/detail/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_helpers.hpp"

namespace engine::detail {

// --- Reading ------------------------------------------------------------------------------------------------

Bounds PhysicsWorld::boundsOf(const Collider& c) const {
    ColliderRecord* r = c.record_.get();
    // A collider with no record or no fixtures answers with an empty box at its object's position.
    if (!r || r->fixtures.empty()) {
        Vec3 p = c.object().position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first piece replaces the zeroed box instead of joining it; otherwise a piece from 5 to 6
    // would give bounds from 0 to 6, stretched to the world origin.
    bool first = true;
    for (b2Fixture* f : r->fixtures)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    return {fromB2(box.lowerBound), fromB2(box.upperBound)};
}

bool PhysicsWorld::containsPoint(const Collider& c, Vec2 p) const {
    ColliderRecord* r = c.record_.get();
    if (!r) return false;
    // One piece holding the point is enough. Box2D edges never contain a point, so a collider made
    // only of edges answers false.
    for (b2Fixture* f : r->fixtures)
        if (f->TestPoint(toB2(p))) return true;
    return false;
}

// --- Queries ------------------------------------------------------------------------------------------------

// --- Checks before anything reaches Box2D, whose asserts end the program -----------------------------------

bool PhysicsWorld::finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool PhysicsWorld::inRange(Vec2 v) {
    // The limit itself is allowed. A NaN fails both comparisons and so counts as out of range,
    // though callers test finiteness first to log the right cause.
    return std::abs(v.x) <= Collider::maxExtent && std::abs(v.y) <= Collider::maxExtent;
}

void PhysicsWorld::refuse(Refusal why) {
    auto i = static_cast<size_t>(why);
    // Each cause is logged once and then stays silent, so a query repeated every frame does not
    // flood the log. The enumerator's value indexes both arrays, so the order of the texts must
    // follow the enum.
    if (refusalsLogged_[i]) return;
    refusalsLogged_[i] = true;
    static const char* const causes[] = {"a non-finite point, direction, size or distance",
                                         "a ray too short to have a direction at its place",
                                         "a point or size beyond the physical range of 1000000"};
    log::warning(std::string("Physics query with ") + causes[i] + " finds nothing");
}

bool PhysicsWorld::shapeUsable(const b2Shape& shape, const b2Transform& xf) {
    Vec2 p = fromB2(xf.p);
    if (!finite(p) || !std::isfinite(xf.q.s) || !std::isfinite(xf.q.c) || !std::isfinite(shape.m_radius)) {
        refuse(Refusal::NonFinite);
        return false;
    }
    b2AABB box;
    // The box is taken with the rotation but at the origin, so place and size are each held to the
    // range on their own. It also catches bad vertices, which the checks above do not read.
    shape.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), xf.q), 0);
    Vec2 lo = fromB2(box.lowerBound), hi = fromB2(box.upperBound);
    if (!finite(lo) || !finite(hi)) {
        refuse(Refusal::NonFinite);
        return false;
    }
    if (!inRange(p) || !inRange(lo) || !inRange(hi)) {
        refuse(Refusal::TooLarge);
        return false;
    }
    return true;
}

bool PhysicsWorld::filterAccepts(const ColliderRecord& r, const QueryFilter& f) const {
    // The object's current layer is read at each query, so a layer change counts at once.
    if (!f.mask.contains(r.collider->object().layer())) return false;
    if (r.trigger && !f.includeTriggers) return false;
    return true;
}

std::vector<Collider*>& PhysicsWorld::sortedUnique(std::vector<Collider*>& v) const {
    // Sorting puts repeats of a collider side by side, which std::unique needs, and makes the
    // answer follow order keys rather than the order in which Box2D met the fixtures. It relies on
    // different colliders having different keys.
    std::sort(v.begin(), v.end(), [](const Collider* a, const Collider* b) { return a->orderKey() < b->orderKey(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

namespace {
// The order of answers: nearer first, then the earlier collider.
bool nearer(float distance, const Collider& c, const Hit& best) {
    // Distances are compared exactly; only a true tie falls through to the order key, which keeps
    // the answer independent of the order of traversal.
    if (distance != best.distance) return distance < best.distance;
    return c.orderKey() < best.collider->orderKey();
}
} // namespace

bool PhysicsWorld::rayReady(Vec2 origin, Vec2 dir, float& dist, b2Vec2& p1, b2Vec2& p2) {
    // The world is synced even when the ray is then refused. An infinite dist passes the check
    // below and is cut to 1e6; only NaN is refused.
    syncForQuery();
    if (!finite(origin) || !finite(dir) || std::isnan(dist)) {
        refuse(Refusal::NonFinite);
        return false;
    }
    if (!inRange(origin)) {
        refuse(Refusal::TooLarge);
        return false;
    }
    Vec2 d = dir.normalised();
    // A zero direction or a length that is not positive is an ordinary empty answer, so nothing is
    // logged.
    if (d.sqrLength() == 0 || !(dist > 0)) return false;
    // dist is the caller's own variable: callers multiply it by the hit fraction, so it must be
    // the same clamped length that p2 is built from.
    dist = std::min(dist, 1e6f);
    p1 = toB2(origin);
    p2 = toB2(origin + d * dist);
    // At x = 1000000 neighbouring floats are 0.0625 apart, so a ray of length 0.01 has equal end
    // points there, which Box2D's ray cast does not accept.
    if (!(b2DistanceSquared(p1, p2) > 0)) { // far out, a short ray ends where it starts in float arithmetic
        refuse(Refusal::ZeroLength);
        return false;
    }
    return true;
}

void PhysicsWorld::rayAll(Vec2 origin, Vec2 dir, float dist, const QueryFilter& f, std::vector<Hit>& out) {
    out.clear();
    b2Vec2 p1, p2;
    if (!rayReady(origin, dir, dist, p1, p2)) return;
    // Returning -1 makes Box2D ignore the fixture and 1 goes on with the full ray. Returning frac
    // would shorten the ray and lose the colliders farther on.
    auto cb = rayFn([&](b2Fixture* fx, const b2Vec2& p, const b2Vec2& n, float frac) -> float {
        ColliderRecord* r = colliderOf(fx);
        if (!r || !filterAccepts(*r, f)) return -1.0f;
        // One hit per collider: a later piece only replaces the stored values when it is nearer,
        // since Box2D reports fixtures in no particular order.
        for (Hit& h : out)
            if (h.collider == r->collider) {
                if (frac < h.fraction) {
                    h.fraction = frac;
                    h.distance = frac * dist;
                    h.point = fromB2(p);
                    h.normal = fromB2(n);
                }
                return 1.0f;
            }
        Hit h;
        h.collider = r->collider;
        h.object = &r->collider->object();
        h.body = r->host ? r->host->body : nullptr;
        h.point = fromB2(p);
        h.normal = fromB2(n);
        h.fraction = frac;
        h.distance = frac * dist;
        h.isTrigger = r->trigger;
        out.push_back(h);
        return 1.0f;
    });
    world_->RayCast(&cb, p1, p2);
    // A collider holding the origin is never reported, even through another of its pieces.
    std::erase_if(out, [&](const Hit& h) { return containsPoint(*h.collider, origin); });
    std::sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->orderKey() < b.collider->orderKey();
    });
}

Hit PhysicsWorld::rayFirst(Vec2 origin, Vec2 dir, float dist, const QueryFilter& f) {
    // With no length or no direction this becomes a point test at the origin, where rayAll would
    // return nothing. The hit lies at the origin itself, and the trigger flag comes from the
    // collider rather than its record.
    if (!(dist > 0) || dir.sqrLength() == 0) {
        Collider* found = pointFirst(origin, f);
        if (!found) return {};
        Hit h;
        h.collider = found;
        h.object = &h.collider->object();
        h.body = hostOf(*h.collider);
        h.point = origin;
        h.normal = -dir.normalised();
        h.isTrigger = h.collider->isTrigger();
        return h;
    }
    b2Vec2 p1, p2;
    if (!rayReady(origin, dir, dist, p1, p2)) return {};
    // The first answer of rayAll, kept as the ray goes: the nearest piece of each collider counts, and a
    // collider holding the origin is never the answer.
    Hit best;
    auto cb = rayFn([&](b2Fixture* fx, const b2Vec2& p, const b2Vec2& n, float frac) -> float {
        ColliderRecord* r = colliderOf(fx);
        if (!r || !filterAccepts(*r, f)) return -1.0f;
        float distance = frac * dist;
        // This collider has already passed the origin test, so a nearer piece of it only updates
        // the numbers.
        if (best.collider == r->collider) {
            if (frac < best.fraction) {
                best.fraction = frac;
                best.distance = distance;
                best.point = fromB2(p);
                best.normal = fromB2(n);
            }
            return 1.0f;
        }
        // The cheap comparison comes first, so the origin test runs only for hits that would win.
        // The ray keeps its full length, so a collider at exactly the same distance can still win
        // by its order key.
        if (best.collider && !nearer(distance, *r->collider, best)) return 1.0f;
        // Must be tested before best is replaced: a collider holding the origin would otherwise
        // push out a valid hit that no later callback brings back.
        if (containsPoint(*r->collider, origin)) return 1.0f;
        best.collider = r->collider;
        best.object = &r->collider->object();
        best.body = r->host ? r->host->body : nullptr;
        best.point = fromB2(p);
        best.normal = fromB2(n);
        best.fraction = frac;
        best.distance = distance;
        best.isTrigger = r->trigger;
        return 1.0f;
    });
    world_->RayCast(&cb, p1, p2);
    return best;
}

// The box query finds candidates and b2TestOverlap decides. A collider with several overlapping
// fixtures is visited several times, so visit must cope with repeats. Callers check the shape and
// sync the world first.
template <class F>
void PhysicsWorld::eachOverlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f, F&& visit) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    auto cb = queryFn([&](b2Fixture* fx) {
        ColliderRecord* r = colliderOf(fx);
        // True means go on with the next fixture; false would end the whole query.
        if (!r || !filterAccepts(*r, f)) return true;
        for (int i = 0; i < fx->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, fx->GetShape(), i, xf, fx->GetBody()->GetTransform())) {
                visit(r->collider);
                break;
            }
        return true;
    });
    world_->QueryAABB(&cb, box);
}

void PhysicsWorld::overlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f,
                           std::vector<Collider*>& out) {
    out.clear();
    if (!shapeUsable(shape, xf)) return;
    syncForQuery();
    // Repeats are collected freely here and dropped by sortedUnique.
    eachOverlap(shape, xf, f, [&](Collider* c) { out.push_back(c); });
    sortedUnique(out);
}

bool PhysicsWorld::pointReady(Vec2 p) {
    if (!finite(p)) {
        refuse(Refusal::NonFinite);
        return false;
    }
    if (!inRange(p)) {
        refuse(Refusal::TooLarge);
        return false;
    }
    // Syncing comes after the checks, so a refused point costs no sync. On true the world is up to
    // date and eachHolding may run.
    syncForQuery();
    return true;
}

// The small box only picks candidates, and TestPoint decides on the exact point. As in
// eachOverlap, a collider may be visited once per piece.
template <class F> void PhysicsWorld::eachHolding(Vec2 p, const QueryFilter& f, F&& visit) {
    b2AABB box;
    box.lowerBound = toB2(p) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = toB2(p) + b2Vec2(1e-4f, 1e-4f);
    auto cb = queryFn([&](b2Fixture* fx) {
        ColliderRecord* r = colliderOf(fx);
        if (r && filterAccepts(*r, f) && fx->TestPoint(toB2(p))) visit(r->collider);
        return true;
    });
    world_->QueryAABB(&cb, box);
}

void PhysicsWorld::overlapPoint(Vec2 p, const QueryFilter& f, std::vector<Collider*>& out) {
    out.clear();
    if (!pointReady(p)) return;
    eachHolding(p, f, [&](Collider* c) { out.push_back(c); });
    sortedUnique(out);
}

// d must be a unit vector and dist finite, as the callers ensure. Each fixture that is hit is
// visited, so a collider with several pieces can come more than once and in no order of distance.
template <class F>
void PhysicsWorld::eachCastHit(const b2Shape& shape, const b2Transform& xf, Vec2 d, float dist, const QueryFilter& f,
                               F&& visit) {
    b2Vec2 translation = toB2(d * dist);
    b2AABB a, b;
    shape.ComputeAABB(&a, xf, 0);
    b2Transform moved = xf;
    moved.p += translation;
    shape.ComputeAABB(&b, moved, 0);
    // The shape moves without turning, so the boxes at its start and end joined together cover the
    // whole path.
    a.Combine(b);
    b2DistanceProxy self;
    self.Set(&shape, 0);
    auto cb = queryFn([&](b2Fixture* fx) {
        ColliderRecord* r = colliderOf(fx);
        if (!r || !filterAccepts(*r, f)) return true;
        for (int i = 0; i < fx->GetShape()->GetChildCount(); ++i) {
            b2ShapeCastInput in;
            // The fixture is proxy A and stands still; the cast shape is proxy B and carries all
            // the motion. The fraction and normal of the result are read in that sense.
            in.proxyA.Set(fx->GetShape(), i);
            in.proxyB = self;
            in.transformA = fx->GetBody()->GetTransform();
            in.transformB = xf;
            in.translationB = translation;
            b2ShapeCastOutput res;
            if (!b2ShapeCast(&res, &in)) continue;
            // lambda is the part of the path travelled: 0.25 of a cast of 8 is a distance of 2.
            float distance = res.lambda * dist;
            Vec2 n = fromB2(res.normal);
            // The reported normal is made to face against the motion: for d (1, 0), a normal (1,
            // 0) becomes (-1, 0).
            if (Vec2::dot(n, d) > 0) n = -n;
            visit(*r, res, distance, n);
        }
        return true;
    });
    world_->QueryAABB(&cb, a);
}

void PhysicsWorld::shapeCast(const b2Shape& shape, const b2Transform& xf, Vec2 dir, float dist, const QueryFilter& f,
                             std::vector<Hit>& out) {
    out.clear();
    if (!finite(dir) || std::isnan(dist)) {
        refuse(Refusal::NonFinite);
        return;
    }
    if (!shapeUsable(shape, xf)) return;
    syncForQuery();
    Vec2 d = dir.normalised();
    // Unlike a ray, a cast of length 0 is let through; a negative length or a missing direction
    // quietly gives no hits.
    if (d.sqrLength() == 0 || !(dist >= 0)) return;
    dist = std::min(dist, 1e6f);
    eachCastHit(
        shape, xf, d, dist, f, [&](const ColliderRecord& r, const b2ShapeCastOutput& res, float distance, Vec2 n) {
            auto it = std::find_if(out.begin(), out.end(), [&](const Hit& h) { return h.collider == r.collider; });
            if (it != out.end()) {
                // For a collider already listed only a strictly nearer piece counts, so of equal
                // pieces the first one met stays.
                if (distance < it->distance) {
                    it->distance = distance;
                    it->fraction = res.lambda;
                    it->point = fromB2(res.point);
                    it->normal = n;
                }
                return;
            }
            Hit h;
            h.collider = r.collider;
            h.object = &r.collider->object();
            h.body = r.host ? r.host->body : nullptr;
            h.point = fromB2(res.point);
            h.normal = n;
            h.fraction = res.lambda;
            h.distance = distance;
            h.isTrigger = r.trigger;
            out.push_back(h);
        });
    std::sort(out.begin(), out.end(), [](const Hit& x, const Hit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->orderKey() < y.collider->orderKey();
    });
}

Collider* PhysicsWorld::overlapFirst(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f) {
    if (!shapeUsable(shape, xf)) return nullptr;
    syncForQuery();
    Collider* best = nullptr;
    // Keeps the smallest order key, which is what overlap would put first, without building a
    // list; repeated visits of a collider change nothing.
    eachOverlap(shape, xf, f, [&](Collider* c) {
        if (!best || c->orderKey() < best->orderKey()) best = c;
    });
    return best;
}

int PhysicsWorld::overlapInto(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f,
                              std::span<Collider*> out) {
    // The list is sorted before it is cut, so a short span gets the colliders with the smallest
    // keys. With five found and room for three the result is 3, which does not tell that there
    // were more.
    overlap(shape, xf, f, colliderScratch_);
    size_t n = std::min(colliderScratch_.size(), out.size());
    std::copy_n(colliderScratch_.begin(), n, out.begin());
    return static_cast<int>(n);
}

Collider* PhysicsWorld::pointFirst(Vec2 p, const QueryFilter& f) {
    if (!pointReady(p)) return nullptr;
    Collider* best = nullptr;
    // The same choice as the first entry of overlapPoint, made while visiting.
    eachHolding(p, f, [&](Collider* c) {
        if (!best || c->orderKey() < best->orderKey()) best = c;
    });
    return best;
}

Hit PhysicsWorld::shapeCastFirst(const b2Shape& shape, const b2Transform& xf, Vec2 dir, float dist,
                                 const QueryFilter& f) {
    if (!finite(dir) || std::isnan(dist)) {
        refuse(Refusal::NonFinite);
        return {};
    }
    if (!shapeUsable(shape, xf)) return {};
    syncForQuery();
    Vec2 d = dir.normalised();
    if (d.sqrLength() == 0 || !(dist >= 0)) return {};
    dist = std::min(dist, 1e6f);
    // The first answer of shapeCast, kept as the pieces are met.
    Hit best;
    eachCastHit(shape, xf, d, dist, f,
                [&](const ColliderRecord& r, const b2ShapeCastOutput& res, float distance, Vec2 n) {
                    if (best.collider == r.collider) {
                        // Another piece of the current best must be strictly nearer; calling
                        // nearer for it would compare a key with itself.
                        if (!(distance < best.distance)) return;
                    } else if (best.collider && !nearer(distance, *r.collider, best)) {
                        return;
                    }
                    best.collider = r.collider;
                    best.object = &r.collider->object();
                    best.body = r.host ? r.host->body : nullptr;
                    best.point = fromB2(res.point);
                    best.normal = n;
                    best.fraction = res.lambda;
                    best.distance = distance;
                    best.isTrigger = r.trigger;
                });
    return best;
}

} // namespace engine::detail

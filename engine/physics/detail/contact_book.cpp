#include "engine/physics/detail/contact_book.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/scene/world.hpp"

namespace engine::detail {
namespace {
bool byKey(const PairState& a, const PairState& b) {
    return a.key < b.key;
}
} // namespace

PairKey keyOf(const Collider& a, const Collider& b) {
    uint64_t x = a.orderKey(), y = b.orderKey();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

const PairState* ContactBook::find(PairKey key) const {
    auto it =
        std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const PairState& p, PairKey k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

PairState* ContactBook::findMutable(PairKey key) {
    return const_cast<PairState*>(find(key));
}

void ContactBook::removeCollider(const Collider& c, bool silent) {
    if (silent) {
        std::erase_if(pairs_, [&](const PairState& p) { return p.a == &c || p.b == &c; });
        return;
    }
    endPairsWhere([&](const PairState& p) { return p.a == &c || p.b == &c; });
}

void ContactBook::endPair(PairKey key) {
    endPairsWhere([&](const PairState& p) { return p.key == key; });
}

void ContactBook::flushEndsOf(const Collider& c) {
    std::vector<PairState> mine;
    for (size_t i = 0; i < queued_.size();) {
        if (queued_[i].a == &c || queued_[i].b == &c) {
            mine.push_back(std::move(queued_[i]));
            queued_.erase(queued_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (mine.empty()) return;
    bool was = dispatching_;
    dispatching_ = true;
    deliverEnds(mine);
    dispatching_ = was;
}

void ContactBook::update(std::vector<PairState>& current) {
    std::stable_sort(current.begin(), current.end(), byKey);
    current.erase(std::unique(current.begin(), current.end(),
                              [](const PairState& a, const PairState& b) { return a.key == b.key; }),
                  current.end());
    next_.clear();
    ends_.clear();
    begins_.clear();
    stays_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && pairs_[i].key < current[j].key)) {
            if (pairs_[i].begun) ends_.push_back(pairs_[i]);
            ++i;
        } else if (i == pairs_.size() || current[j].key < pairs_[i].key) {
            current[j].begun = false;
            begins_.push_back(current[j]);
            next_.push_back(std::move(current[j]));
            ++j;
        } else {
            current[j].begun = pairs_[i].begun;
            if (current[j].begun)
                stays_.push_back(current[j]);
            else
                begins_.push_back(current[j]);
            next_.push_back(std::move(current[j]));
            ++i;
            ++j;
        }
    }
    pairs_.swap(next_);

    dispatching_ = true;
    batch_.swap(queued_);
    queued_.clear();
    deliverEnds(batch_);
    deliverEnds(ends_);
    for (const PairState& p : begins_) {
        PairState* t = findMutable(p.key);
        if (!t) continue;
        if (!stillValid(*t)) {
            // Never begun, so it ends silently; it may begin in a later step.
            pairs_.erase(pairs_.begin() + (t - pairs_.data()));
            continue;
        }
        t->begun = true;
        PairState copy = *t;
        deliver(copy, Kind::Begin);
    }
    for (const PairState& p : stays_) {
        const PairState* t = find(p.key);
        if (!t || !t->begun || !stillValid(*t)) continue;
        PairState copy = *t;
        deliver(copy, Kind::Stay);
    }
    drainQueue();
    dispatching_ = false;
}

void ContactBook::drainQueue() {
    while (!queued_.empty()) {
        batch_.swap(queued_);
        queued_.clear();
        deliverEnds(batch_);
    }
}

void ContactBook::deliverEnds(std::vector<PairState>& batch) {
    std::stable_sort(batch.begin(), batch.end(), byKey);
    for (const PairState& p : batch)
        deliver(p, Kind::End);
    batch.clear();
}

bool ContactBook::stillValid(const PairState& p) const {
    if (!owner_.recordOf(*p.a) || !owner_.recordOf(*p.b)) return false;
    const Object& oa = p.a->object();
    const Object& ob = p.b->object();
    if (!oa.activeInTree() || !ob.activeInTree() || oa.pendingDestroy() || ob.pendingDestroy()) return false;
    if (!p.a->enabled() || !p.b->enabled()) return false;
    if (p.a->isTrigger() != p.aTrigger || p.b->isTrigger() != p.bTrigger) return false;
    return owner_.pairAllowed(*p.a, *p.b);
}

void ContactBook::deliver(const PairState& p, Kind kind) {
    deliverSide(p, kind, true);
    deliverSide(p, kind, false);
}

void ContactBook::deliverSide(const PairState& p, Kind kind, bool sideA) {
    Collider* own = sideA ? p.a : p.b;
    Collider* other = sideA ? p.b : p.a;
    Body* ownBody = owner_.hostOf(*own);
    if (!ownBody && !owner_.recordOf(*own)) ownBody = (sideA ? p.bodyA : p.bodyB).get();
    Body* otherBody = owner_.hostOf(*other);
    if (!otherBody && !owner_.recordOf(*other)) otherBody = (sideA ? p.bodyB : p.bodyA).get();
    Object* recipients[2] = {&own->object(), nullptr};
    if (ownBody && &ownBody->object() != &own->object()) recipients[1] = &ownBody->object();

    Collision col;
    bool trigger = p.trigger();
    if (!trigger) {
        col.own = own;
        col.other = other;
        col.otherBody = otherBody;
        col.otherObject = otherBody ? &otherBody->object() : &other->object();
        col.pointCount = p.pointCount;
        col.points = {p.points[0], p.points[1]};
        col.normal = sideA ? p.normal : -p.normal;
        col.velocityDelta = sideA ? p.relVel : -p.relVel;
    }
    World& world = owner_.world();
    for (Object* o : recipients) {
        if (!o) continue;
        size_t n = o->components().size();
        for (size_t i = 0; i < n && i < o->components().size(); ++i) {
            // Each call may deactivate or destroy the recipient: test again before every one.
            if (!o->activeInTree() || o->pendingDestroy()) break;
            Component* c = o->components()[i].get();
            if (c->isDestroyed()) continue;
            if (trigger) {
                switch (kind) {
                case Kind::Begin:
                    world.guarded(*c, "triggerBegin", [&] { c->triggerBegin(*other); });
                    break;
                case Kind::Stay:
                    world.guarded(*c, "triggerStay", [&] { c->triggerStay(*other); });
                    break;
                case Kind::End:
                    world.guarded(*c, "triggerEnd", [&] { c->triggerEnd(*other); });
                    break;
                }
            } else {
                switch (kind) {
                case Kind::Begin:
                    world.guarded(*c, "collisionBegin", [&] { c->collisionBegin(col); });
                    break;
                case Kind::Stay:
                    world.guarded(*c, "collisionStay", [&] { c->collisionStay(col); });
                    break;
                case Kind::End:
                    world.guarded(*c, "collisionEnd", [&] { c->collisionEnd(col); });
                    break;
                }
            }
        }
    }
}

} // namespace engine::detail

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
// What is left of a freed collider for the ends still to be delivered: no pieces, never simulated.
class DepartedCollider final : public Collider {
public:
    explicit DepartedCollider(bool trigger) { isTrigger_ = trigger; }
    void shapes(std::vector<ColliderShape>&) const override {}
};
} // namespace

PairKey keyOf(const Collider& a, const Collider& b) {
    uint64_t x = a.orderKey(), y = b.orderKey();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

ContactBook::~ContactBook() = default;

const PairState* ContactBook::find(PairKey key) const {
    auto it =
        std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const PairState& p, PairKey k) { return p.key < k; });
    return it != pairs_.end() && it->key == key && !it->ended ? &*it : nullptr;
}

size_t ContactBook::touchingCount() const {
    if (!dispatching_) return pairs_.size();
    return static_cast<size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [](const PairState& p) { return !p.ended; }));
}

void ContactBook::removeAt(size_t i) {
    if (dispatching_)
        pairs_[i].ended = true;
    else
        pairs_.erase(pairs_.begin() + static_cast<long>(i));
}

void ContactBook::removeCollider(const Collider& c, bool silent) {
    if (silent) {
        discardWhere([&](const PairState& p) { return p.a == &c || p.b == &c; });
        return;
    }
    endPairsWhere([&](const PairState& p) { return p.a == &c || p.b == &c; });
}

void ContactBook::endPair(PairKey key) {
    endPairsWhere([&](const PairState& p) { return p.key == key; });
}

void ContactBook::colliderLeaving(const Collider& c) {
    Collider* standIn = nullptr;
    for (PairState& p : queued_) {
        if (p.a != &c && p.b != &c) continue;
        if (!standIn) {
            auto departed = std::make_unique<DepartedCollider>(c.isTrigger());
            standIn = departed.get();
            departed_.push_back(c.object().detachedStandIn(std::move(departed), c.orderKey()));
        }
        (p.a == &c ? p.a : p.b) = standIn;
    }
}

void ContactBook::update(std::vector<PairState>& current) {
    collectedAt_ = owner_.hookStamp(); // nothing ran since the pairs were collected
    // Sort small keys, not the pair records. The touching pairs mostly come in the same order as in the step
    // before: the last order is kept when it still sorts them (the sorted order is unique).
    auto before = [](const Order& x, const Order& y) { return x.key < y.key || (x.key == y.key && x.index < y.index); };
    bool sorted = order_.size() == current.size();
    for (size_t j = 0; sorted && j < order_.size(); ++j) {
        order_[j].key = current[order_[j].index].key;
        sorted = j == 0 || before(order_[j - 1], order_[j]);
    }
    if (!sorted) {
        order_.clear();
        for (size_t k = 0; k < current.size(); ++k)
            order_.push_back({current[k].key, static_cast<uint32_t>(k)});
        std::sort(order_.begin(), order_.end(), before);
    }
    next_.clear();
    ends_.clear();
    begins_.clear();
    stays_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < order_.size()) {
        if (j < order_.size() && j > 0 && order_[j].key == order_[j - 1].key) {
            ++j; // a duplicate: the first one found stands
            continue;
        }
        if (j == order_.size() || (i < pairs_.size() && pairs_[i].key < order_[j].key)) {
            if (pairs_[i].begun) ends_.push_back(std::move(pairs_[i]));
            ++i;
            continue;
        }
        PairState& cur = current[order_[j].index];
        if (i == pairs_.size() || order_[j].key < pairs_[i].key) {
            cur.begun = false;
            begins_.push_back(static_cast<uint32_t>(next_.size()));
        } else {
            cur.begun = pairs_[i].begun;
            (cur.begun ? stays_ : begins_).push_back(static_cast<uint32_t>(next_.size()));
            ++i;
        }
        cur.ended = false;
        next_.push_back(std::move(cur));
        ++j;
    }
    pairs_.swap(next_);

    dispatching_ = true;
    batch_.swap(queued_);
    queued_.clear();
    deliverEnds(batch_);
    deliverEnds(ends_);
    // Pairs ended by a callback are only marked until the dispatch is over, so indices and references hold.
    for (uint32_t k : begins_) {
        PairState& t = pairs_[k];
        if (t.ended) continue;
        if (!stillValid(t)) {
            // Never begun, so it ends silently; it may begin in a later step.
            t.ended = true;
            continue;
        }
        t.begun = true;
        deliver(t, Kind::Begin);
    }
    for (uint32_t k : stays_) {
        const PairState& t = pairs_[k];
        if (t.ended || !t.begun || !staysHeard(t) || !stillValid(t)) continue;
        deliver(t, Kind::Stay);
    }
    drainQueue();
    dispatching_ = false;
    std::erase_if(pairs_, [](const PairState& p) { return p.ended; });
    departed_.clear();
}

void ContactBook::drainQueue() {
    while (!queued_.empty()) {
        batch_.swap(queued_);
        queued_.clear();
        deliverEnds(batch_);
    }
}

void ContactBook::deliverEnds(std::vector<PairState>& batch) {
    // By key, equal keys in the order they ended; the keys are sorted in a reused buffer.
    endOrder_.clear();
    for (size_t k = 0; k < batch.size(); ++k)
        endOrder_.push_back({batch[k].key, static_cast<uint32_t>(k)});
    std::sort(endOrder_.begin(), endOrder_.end(),
              [](const Order& x, const Order& y) { return x.key < y.key || (x.key == y.key && x.index < y.index); });
    for (const Order& o : endOrder_)
        deliver(batch[o.index], Kind::End);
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

bool ContactBook::staysHeard(const PairState& p) const {
    // Most touching pairs have no stay hook on either side: the check costs less than a delivery to nobody.
    // The answer found when the pair was collected holds while no component list and no host changed.
    if (collectedAt_ == owner_.hookStamp()) return p.heard;
    bool trigger = p.trigger();
    for (const Collider* side : {p.a, p.b}) {
        // A collider out of the simulation has no body to hear for it (and is never delivered to: stillValid).
        if (ColliderRecord* r = owner_.recordOf(*side)) {
            if (owner_.staysHeard(*r, trigger)) return true;
        } else if (side->object().hearsStays(trigger)) {
            return true;
        }
    }
    return false;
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
    Object* recipients[2] = {&own->object(), nullptr};
    if (ownBody && &ownBody->object() != &own->object()) recipients[1] = &ownBody->object();

    bool trigger = p.trigger();
    bool built = false;
    Collision col;
    World& world = owner_.world();
    for (Object* o : recipients) {
        if (!o) continue;
        size_t n = o->components().size();
        for (size_t i = 0; i < n && i < o->components().size(); ++i) {
            // Each call may deactivate or destroy the recipient: test again before every one. A stand-in of
            // a freed collider is never active, so a side that is gone hears nothing.
            if (!o->activeInTree() || o->pendingDestroy()) break;
            Component* c = o->components()[i].get();
            if (c->isDestroyed()) continue;
            if (kind == Kind::Stay && !(trigger ? c->typeInfo().triggerStayHook : c->typeInfo().collisionStayHook))
                continue;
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
                continue;
            }
            if (!built) {
                built = true;
                Body* otherBody = owner_.hostOf(*other);
                if (!otherBody && !owner_.recordOf(*other)) otherBody = (sideA ? p.bodyB : p.bodyA).get();
                col.own = own;
                col.other = other;
                col.otherBody = otherBody;
                col.otherObject = otherBody ? &otherBody->object() : &other->object();
                col.pointCount = p.pointCount;
                col.points = {p.points[0], p.points[1]};
                col.normal = sideA ? p.normal : -p.normal;
                col.velocityDelta = sideA ? p.relVel : -p.relVel;
            }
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

} // namespace engine::detail

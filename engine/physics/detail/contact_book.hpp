#pragma once
// The table of touching collider pairs, and the dispatch of begin, stay and end callbacks after each
// step with the ordering and checks the game relies on.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class Collider;
class World;
struct Collision;
} // namespace engine

namespace engine::detail {

class PhysicsWorld;

struct PairKey {
    uint64_t lo = 0, hi = 0;
    auto operator<=>(const PairKey&) const = default;
    bool operator==(const PairKey&) const = default;
};

struct PairState {
    PairKey key;
    Collider* a = nullptr; // the lower creation order
    Collider* b = nullptr;
    Ref<Body> bodyA, bodyB;
    // Contact data in a→b terms: normal points from b toward a; relVel = v(b) − v(a).
    Vec2 points[2]{};
    Vec2 normal{};
    Vec2 relVel{};
    uint8_t pointCount = 0;
    bool aTrigger = false, bTrigger = false;
    bool begun = false;
    bool ended = false; // removed during a dispatch, erased after it
    bool heard = false; // whether a stay would reach a hook, as things stood when the pair was collected
    bool trigger() const { return aTrigger || bTrigger; }
};

PairKey keyOf(const Collider& a, const Collider& b);

class ContactBook {
public:
    explicit ContactBook(PhysicsWorld& owner) : owner_(owner) {}
    ~ContactBook();

    // The pairs touching after this step (any order, duplicates allowed): diffs and dispatches.
    void update(std::vector<PairState>& current);

    // A collider leaves the simulation: its pairs end (queued), or vanish silently.
    void removeCollider(const Collider& c, bool silent);
    // Ends the pairs the predicate selects; their ends wait for the next dispatch (or the end of this one).
    template <class Pred> void endPairsWhere(Pred&& shouldEnd) {
        for (size_t i = 0; i < pairs_.size();) {
            PairState& p = pairs_[i];
            if (p.ended || !shouldEnd(p)) {
                ++i;
                continue;
            }
            if (p.begun) queued_.push_back(p);
            removeAt(i);
            if (dispatching_) ++i; // marked, not erased: the dispatch walks by index
        }
    }
    void endPair(PairKey key);
    // The collider is about to be freed: ends of its pairs still waiting for a dispatch keep a stand-in
    // of it (its identity, object name, tag and layer), so they can be delivered at the next dispatch.
    void colliderLeaving(const Collider& c);
    // Forgets every pair and queued end the predicate selects, without callbacks.
    template <class Pred> void discardWhere(Pred&& pred) {
        for (size_t i = 0; i < pairs_.size();) {
            if (!pairs_[i].ended && pred(pairs_[i])) {
                removeAt(i);
                if (dispatching_) ++i;
            } else {
                ++i;
            }
        }
        std::erase_if(queued_, pred);
        if (queued_.empty()) departed_.clear();
    }
    // Sorted by key; during a dispatch, ended pairs may still be listed with `ended` set.
    const std::vector<PairState>& pairs() const { return pairs_; }
    size_t touchingCount() const;
    const PairState* find(PairKey key) const;
    bool dispatching() const { return dispatching_; }

private:
    enum class Kind { Begin, Stay, End };
    struct Order {
        PairKey key;
        uint32_t index;
    };
    void removeAt(size_t i);
    void deliverEnds(std::vector<PairState>& batch);
    void deliver(const PairState& p, Kind kind);
    void deliverSide(const PairState& p, Kind kind, bool sideA);
    bool stillValid(const PairState& p) const;
    // Whether a stay of the pair would reach any hook.
    bool staysHeard(const PairState& p) const;
    void drainQueue();

    PhysicsWorld& owner_;
    std::vector<PairState> pairs_;  // sorted by key
    std::vector<PairState> queued_; // ends waiting for a dispatch
    std::vector<PairState> next_, ends_, batch_;
    std::vector<Order> order_;                      // this step's pairs by key, into the current list
    std::vector<Order> endOrder_;                   // a batch of ends by key
    std::vector<uint32_t> begins_, stays_;          // into pairs_ after the merge
    std::vector<std::unique_ptr<Object>> departed_; // stand-ins of freed colliders' objects
    bool dispatching_ = false;
    uint64_t collectedAt_ = ~0ull; // the owner's hook stamp when this step's pairs were collected
};

} // namespace engine::detail

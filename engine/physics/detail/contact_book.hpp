#pragma once
// The table of touching collider pairs, and the dispatch of begin, stay and end callbacks after each
// step with the ordering and checks the game relies on.
#include <cstdint>
#include <vector>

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
    bool aTrigger = false, bTrigger = false;
    bool begun = false;
    Ref<Body> bodyA, bodyB;
    // Contact data in a→b terms: normal points from b toward a; relVel = v(b) − v(a).
    Vec2 points[2]{};
    int pointCount = 0;
    Vec2 normal{};
    Vec2 relVel{};
    bool trigger() const { return aTrigger || bTrigger; }
};

PairKey keyOf(const Collider& a, const Collider& b);

class ContactBook {
public:
    explicit ContactBook(PhysicsWorld& owner) : owner_(owner) {}

    // The pairs touching after this step (any order, duplicates allowed): diffs and dispatches.
    void update(std::vector<PairState>& current);

    // A collider leaves the simulation: its pairs end (queued), or vanish silently.
    void removeCollider(const Collider& c, bool silent);
    // Ends the pairs of the collider the predicate rejects.
    template <class Pred> void endPairsWhere(Pred&& shouldEnd) {
        for (size_t i = 0; i < pairs_.size();) {
            if (shouldEnd(pairs_[i])) {
                if (pairs_[i].begun) queued_.push_back(pairs_[i]);
                pairs_.erase(pairs_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    void endPair(PairKey key);
    // Delivers now the queued ends that involve the collider (it is about to be freed).
    void flushEndsOf(const Collider& c);
    // Forgets every pair and queued end the predicate selects, without callbacks.
    template <class Pred> void discardWhere(Pred&& pred) {
        std::erase_if(pairs_, pred);
        std::erase_if(queued_, pred);
    }
    const std::vector<PairState>& pairs() const { return pairs_; }
    const PairState* find(PairKey key) const;
    bool dispatching() const { return dispatching_; }

private:
    enum class Kind { Begin, Stay, End };
    void deliverEnds(std::vector<PairState>& batch);
    void deliver(const PairState& p, Kind kind);
    void deliverSide(const PairState& p, Kind kind, bool sideA);
    bool stillValid(const PairState& p) const;
    PairState* findMutable(PairKey key);
    void drainQueue();

    PhysicsWorld& owner_;
    std::vector<PairState> pairs_;  // sorted by key
    std::vector<PairState> queued_; // ends waiting for a dispatch
    std::vector<PairState> next_, ends_, begins_, stays_, batch_;
    bool dispatching_ = false;
};

} // namespace engine::detail

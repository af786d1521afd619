#pragma once
// The seedable random source of the game: PCG32 with our own mapping to ranges, so every standard
// library gives the same run. Tests queue values to force branches.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    Random() { seed(kDefaultSeed); }
    explicit Random(uint64_t s, uint64_t stream = kDefaultStream) { seed(s, stream); }

    // The one instance the game draws from.
    static Random& global();

    void seed(uint64_t s, uint64_t stream = kDefaultStream);
    uint32_t next();

    // [lo, hi); hi ≤ lo gives lo without drawing. Unbiased.
    int integer(int lo, int hi);
    // [lo, hi], both ends reachable.
    float real(float lo, float hi);
    // [0, 1].
    float unit();
    // [0, 1).
    float unitBelowOne();
    int index(int n) { return integer(0, n); }
    // Uniform over the closed unit disc; always drawn from the generator.
    Vec2 insideUnitCircle();

    // Values returned, clamped into the asked range, by the next integer()/index() calls, respectively
    // real()/unit()/unitBelowOne() calls, before the generator is used again.
    void scriptIntegers(const std::vector<int>& values);
    void scriptReals(const std::vector<float>& values);
    void clearScript();
    bool scripted() const { return !scriptedInts_.empty() || !scriptedReals_.empty(); }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedReals_;
};

} // namespace engine

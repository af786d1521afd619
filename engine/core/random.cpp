/*
 * Produces repeatable random numbers from a PCG32 generator and maps them to integer, real and
 * disc ranges. Each range method first takes a queued scripted value, if there is one, and clamps
 * it to the range; otherwise it draws through next(), which advances the state. insideUnitCircle
 * and next() bypass the queues. Seeding resets the generator but leaves queued values in place.
 */
#include "engine/core/random.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Random& Random::global() {
    static Random instance;
    return instance;
}

void Random::seed(uint64_t s, uint64_t stream) {
    // The reference PCG32 seeding, so known sequences can be checked.
    state_ = 0;
    // The generator needs an odd increment for its full period; the shift drops the stream's top
    // bit.
    inc_ = (stream << 1u) | 1u;
    next();
    state_ += s;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Masking with 31 turns a rotation of 0 into a shift by 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

int Random::integer(int lo, int hi) {
    // Returns before the queue is looked at, so an empty range uses up no scripted value.
    if (hi <= lo) return lo;
    if (!scriptedInts_.empty()) {
        int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        return std::clamp(v, lo, hi - 1);
    }
    // Widened first, because hi - lo can overflow int.
    auto range = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    // Reject the low values that would make some results one draw more likely.
    uint32_t threshold = (0u - range) % range;
    // For a range of 6 the threshold is 4: draws 0 to 3 are rejected, and the 4294967292 left
    // divide evenly by 6.
    uint32_t r;
    do {
        r = next();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(lo) + r % range);
}

float Random::real(float lo, float hi) {
    float a = std::min(lo, hi);
    float b = std::max(lo, hi);
    if (!scriptedReals_.empty()) {
        float v = scriptedReals_.front();
        scriptedReals_.pop_front();
        // std::clamp would let a NaN through.
        if (std::isnan(v)) v = a;
        return std::clamp(v, a, b);
    }
    // Dividing by 2^32 - 1 lets u reach exactly 1, so hi can be returned.
    double u = static_cast<double>(next()) / 4294967295.0;
    auto v = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * u);
    return std::clamp(v, a, b);
}

float Random::unit() {
    return real(0.0f, 1.0f);
}

float Random::unitBelowOne() {
    if (!scriptedReals_.empty()) {
        float v = scriptedReals_.front();
        scriptedReals_.pop_front();
        if (std::isnan(v)) v = 0.0f;
        return std::clamp(v, 0.0f, std::nextafter(1.0f, 0.0f));
    }
    // 24 bits fill a float mantissa exactly, so the result can never round up to 1.
    return static_cast<float>(next() >> 8u) * (1.0f / 16777216.0f);
}

Vec2 Random::insideUnitCircle() {
    auto coord = [this] { return static_cast<float>(static_cast<double>(next()) / 4294967295.0 * 2.0 - 1.0); };
    for (;;) {
        // Braces fix the evaluation order, so x is drawn before y on each compiler. Points outside
        // the disc are redrawn, about 21% of them, so the number of draws varies.
        Vec2 p{coord(), coord()};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

void Random::scriptIntegers(const std::vector<int>& values) {
    // Appends, so earlier queued values are used first.
    scriptedInts_.insert(scriptedInts_.end(), values.begin(), values.end());
}

void Random::scriptReals(const std::vector<float>& values) {
    scriptedReals_.insert(scriptedReals_.end(), values.begin(), values.end());
}

void Random::clearScript() {
    scriptedInts_.clear();
    scriptedReals_.clear();
}

} // namespace engine

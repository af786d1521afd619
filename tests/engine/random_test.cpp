/*
 * Pins down the random generator: the raw sequence for a seed, the ranges of its integer and real
 * draws, and the scripted values that tests can queue ahead of real draws. Several tests run a
 * second generator with the same seed beside the first. If both still give the same next value,
 * the calls in between used up no raw draws.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, MatchesTheReferencePcg32Sequence) {
    // Published output of the reference generator seeded with state 42, stream 54.
    Random r(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected)
        EXPECT_EQ(r.next(), e);
}

TEST(Random, SameSeedGivesIdenticalSequences) {
    Random a, b;
    a.seed(1234);
    b.seed(1234);
    // Mixing the three kinds of draw also shows that each consumes the same amount of raw output
    // in both generators.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.integer(-50, 50), b.integer(-50, 50));
        ASSERT_EQ(a.real(0, 10), b.real(0, 10));
        ASSERT_EQ(a.next(), b.next());
    }
    Random c;
    c.seed(1235);
    Random d;
    d.seed(1234);
    int differences = 0;
    for (int i = 0; i < 20; ++i)
        differences += c.next() != d.next();
    // Neighbouring seeds may agree by chance on a few of the 20 draws, so the test does not demand
    // that all differ.
    EXPECT_GT(differences, 15);
    // A default-constructed generator starts from the fixed default seed.
    Random e, f;
    f.seed(Random::kDefaultSeed);
    EXPECT_EQ(e.next(), f.next());
}

TEST(Random, GlobalIsOneInstance) {
    EXPECT_EQ(&Random::global(), &Random::global());
}

TEST(Random, IntegerStaysInHalfOpenRangeAndCoversIt) {
    struct Case {
        int lo, hi;
    };
    // {10, 11} holds a single value. The last case starts at the smallest int, written as a
    // subtraction because 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {{0, 3}, {-5, 5}, {10, 11}, {0, 100}, {-2147483647 - 1, 2147483647}};
    Random r(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = r.integer(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Widened before subtracting, since the full range is 4294967295 wide and would overflow
        // int. Coverage is checked up to width 100, where 5000 draws are ample.
        long long width = static_cast<long long>(c.hi) - c.lo;
        if (width <= 100) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesLoWithoutDrawing) {
    Random r(9), reference(9);
    EXPECT_EQ(r.integer(4, 4), 4);
    EXPECT_EQ(r.integer(4, 1), 4);
    EXPECT_EQ(r.index(0), 0);
    EXPECT_EQ(r.next(), reference.next());
}

TEST(Random, IntegerIsRoughlyUniform) {
    Random r(11);
    std::vector<int> counts(3, 0);
    const int draws = 30000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<size_t>(r.integer(0, 3))];
    // Expects 10000 per value, give or take 1000.
    for (int c : counts)
        EXPECT_NEAR(c, draws / 3, draws / 30);
}

TEST(Random, RealsStayInTheirRanges) {
    Random r(3);
    for (int i = 0; i < 5000; ++i) {
        float v = r.real(1, 3);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.0f);
        // Reversed bounds still give a value between them, unlike integer(), which returns lo.
        float rev = r.real(3, 1);
        ASSERT_GE(rev, 1.0f);
        ASSERT_LE(rev, 3.0f);
        float u = r.unitBelowOne();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        Vec2 p = r.insideUnitCircle();
        ASSERT_LE(p.sqrLength(), 1.0f);
    }
    EXPECT_EQ(r.real(2, 2), 2.0f);
}

TEST(Random, ScriptedValuesComeFirstClampedIntoTheAskedRange) {
    Random r(5);
    // For the range 1 to 3, -10 becomes 1 and 10 becomes 3. unit() then clamps 2.5 to 1.
    r.scriptReals({-10, 10, 2.5f});
    EXPECT_EQ(r.real(1, 3), 1.0f);
    EXPECT_EQ(r.real(1, 3), 3.0f);
    EXPECT_EQ(r.unit(), 1.0f);
    // unitBelowOne() excludes 1, so a scripted 1 has to come out slightly smaller.
    r.scriptReals({1, 0.25f});
    EXPECT_LT(r.unitBelowOne(), 1.0f);
    EXPECT_EQ(r.unitBelowOne(), 0.25f);

    // The upper bound is exclusive: 3 becomes 2 in [0, 3), and -1 becomes 0. index() takes from
    // the same queue.
    r.scriptIntegers({2, 3, -1, 7});
    EXPECT_EQ(r.integer(0, 3), 2);
    EXPECT_EQ(r.integer(0, 3), 2);
    EXPECT_EQ(r.integer(0, 3), 0);
    EXPECT_EQ(r.index(10), 7);
    EXPECT_FALSE(r.scripted());

    // Once the queue is empty the generator carries on exactly where it was.
    Random reference(5);
    EXPECT_EQ(r.next(), reference.next());

    r.scriptIntegers({1});
    r.scriptReals({0.5f});
    EXPECT_TRUE(r.scripted());
    // Drops both queues. Each generator has made one raw draw by now, so they are still in step
    // for the last check.
    r.clearScript();
    EXPECT_FALSE(r.scripted());
    EXPECT_EQ(r.integer(0, 1000), reference.integer(0, 1000));
}

TEST(Random, RealReachesBothEndsOfTheClosedRange) {
    // The mapping divides by 2^32 − 1, so the extreme draws map onto the ends themselves.
    Random r;
    r.scriptReals({1, 3});
    std::set<float> seen = {r.real(1, 3), r.real(1, 3)};
    EXPECT_EQ(seen, (std::set<float>{1.0f, 3.0f}));
}

} // namespace
} // namespace engine

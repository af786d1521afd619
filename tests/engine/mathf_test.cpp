/*
 * Checks scalar, vector, angle, colour and rotation helpers against values worked out by hand.
 * Pure functions are mostly tested from tables, and helpers that move towards a target are called
 * in loops that feed each result back in. dampTowards also needs its velocity carried from call to
 * call, which the caller keeps. EXPECT_EQ is used mainly where a helper must land on an end value,
 * and EXPECT_NEAR where rounding is expected.
 */
#include "engine/core/mathf.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using namespace mathf;

constexpr float kEps = 1e-4f;

// One row of the table below. Lambdas without captures convert to the plain function pointer, and
// all take three floats so that helpers with fewer arguments fit the same type; unused places hold
// 0.
struct ScalarCase {
    const char* name;
    float (*fn)(float, float, float);
    float a, b, c;
    float expected;
};

TEST(Mathf, ScalarHelpersMatchTheirDefinitions) {
    // Some rows worked out: inverseLerp of 5 between 2 and 6 is 3/4, and equal ends give 0 instead
    // of dividing by zero. smoothstep(0.25) is 3 * 0.0625 - 2 * 0.015625 = 0.15625. A triangle
    // wave of length 2 repeats every 4, so 3.5 gives 4 - 3.5 = 0.5. repeat(-1, 3) is 2, where fmod
    // would give -1. deltaAngle answers a half turn with +180 in both directions, and sign(0)
    // counts as positive.
    const std::vector<ScalarCase> cases = {
        {"lerp mid", [](float a, float b, float t) { return lerp(a, b, t); }, 2, 6, 0.25f, 3},
        {"lerp clamps above", [](float a, float b, float t) { return lerp(a, b, t); }, 2, 6, 3, 6},
        {"lerp clamps below", [](float a, float b, float t) { return lerp(a, b, t); }, 2, 6, -1, 2},
        {"inverseLerp", [](float a, float b, float v) { return inverseLerp(a, b, v); }, 2, 6, 5, 0.75f},
        {"inverseLerp clamps", [](float a, float b, float v) { return inverseLerp(a, b, v); }, 2, 6, 9, 1},
        {"inverseLerp equal ends", [](float a, float b, float v) { return inverseLerp(a, b, v); }, 3, 3, 3, 0},
        {"smoothstep half", [](float f, float, float) { return smoothstep(f); }, 0.5f, 0, 0, 0.5f},
        {"smoothstep quarter", [](float f, float, float) { return smoothstep(f); }, 0.25f, 0, 0, 0.15625f},
        {"smoothstep saturates", [](float f, float, float) { return smoothstep(f); }, 2, 0, 0, 1},
        {"saturate", [](float f, float, float) { return saturate(f); }, -0.5f, 0, 0, 0},
        {"triangle rising", [](float t, float l, float) { return triangleWave(t, l); }, 0.5f, 2, 0, 0.5f},
        {"triangle peak", [](float t, float l, float) { return triangleWave(t, l); }, 2, 2, 0, 2},
        {"triangle falling", [](float t, float l, float) { return triangleWave(t, l); }, 3.5f, 2, 0, 0.5f},
        {"triangle period", [](float t, float l, float) { return triangleWave(t, l); }, 4.5f, 2, 0, 0.5f},
        {"triangle negative t", [](float t, float l, float) { return triangleWave(t, l); }, -0.5f, 2, 0, 0.5f},
        {"repeat negative", [](float t, float l, float) { return repeat(t, l); }, -1, 3, 0, 2},
        {"repeat exact multiple", [](float t, float l, float) { return repeat(t, l); }, 6, 3, 0, 0},
        {"approach up", [](float c, float t, float d) { return approach(c, t, d); }, 0, 10, 3, 3},
        {"approach down", [](float c, float t, float d) { return approach(c, t, d); }, 0, -10, 3, -3},
        {"approach stops at target", [](float c, float t, float d) { return approach(c, t, d); }, 9, 10, 3, 10},
        {"approach negative delta stays", [](float c, float t, float d) { return approach(c, t, d); }, 5, 10, -3, 5},
        {"deltaAngle wraps", [](float a, float b, float) { return deltaAngle(a, b); }, 350, 10, 0, 20},
        {"deltaAngle backwards", [](float a, float b, float) { return deltaAngle(a, b); }, 10, 350, 0, -20},
        {"deltaAngle half turn is positive", [](float a, float b, float) { return deltaAngle(a, b); }, 0, 180, 0, 180},
        {"deltaAngle minus half turn", [](float a, float b, float) { return deltaAngle(a, b); }, 180, 0, 0, 180},
        {"approachAngle across 0", [](float c, float t, float d) { return approachAngle(c, t, d); }, 350, 10, 5, 355},
        {"approachAngle across 360", [](float c, float t, float d) { return approachAngle(c, t, d); }, 10, 350, 5, 5},
        {"approachAngle reaches", [](float c, float t, float d) { return approachAngle(c, t, d); }, 350, 10, 30, 10},
        {"atan2Deg", [](float y, float x, float) { return atan2Deg(y, x); }, 1, -1, 0, 135},
        {"sign zero", [](float f, float, float) { return sign(f); }, 0, 0, 0, 1},
        {"sign negative", [](float f, float, float) { return sign(f); }, -0.001f, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.fn(c.a, c.b, c.c), c.expected, kEps) << c.name;
}

TEST(Mathf, RoundHalfEvenPicksTheEvenNeighbourOnHalves) {
    struct Case {
        float in;
        int expected;
    };
    // Exact halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and negative
    // values mirror this. Other values go to the nearest integer.
    const std::vector<Case> cases = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                                     {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {-0.4f, 0},  {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.in), c.expected) << c.in;
        // The float version must agree. A result of -0.0 for -0.4 would pass too, since it
        // compares equal to 0.
        EXPECT_EQ(roundHalfEvenFloat(c.in), static_cast<float>(c.expected)) << c.in;
    }
    // Converting NaN or an out-of-range float to int is undefined in C++, so these results are
    // fixed: 0 for NaN and the nearest int limit for values too large.
    EXPECT_EQ(roundHalfEven(NAN), 0);
    EXPECT_EQ(roundHalfEven(1e20f), INT_MAX);
    EXPECT_EQ(roundHalfEven(-1e20f), INT_MIN);
}

TEST(Mathf, ApproachNeverOvershootsOverManySteps) {
    struct Case {
        float from, to, step;
    };
    // Covers a step that does not divide the distance, a move downwards, a step larger than the
    // distance, and a start already on the target. The longest way, 7 at 0.7 per call, needs about
    // ten calls, well below the 50 made.
    const std::vector<Case> cases = {{0, 1, 0.3f}, {5, -2, 0.7f}, {0, 0.1f, 1}, {-3, -3, 0.5f}};
    for (const auto& c : cases) {
        float v = c.from;
        for (int i = 0; i < 50; ++i) {
            float next = approach(v, c.to, c.step);
            // The small allowance is for float rounding in the subtraction, not for a longer step.
            EXPECT_LE(std::fabs(next - v), c.step + 1e-6f);
            EXPECT_LE(std::fabs(c.to - next), std::fabs(c.to - v));
            v = next;
        }
        // Exact, since the last step must return the target itself and not a sum that comes close
        // to it.
        EXPECT_EQ(v, c.to);
    }
    Vec2 p{0, 0};
    // The distance is 5, so steps of 0.4 arrive on the 13th call; the remaining calls must leave
    // the point where it is.
    for (int i = 0; i < 20; ++i)
        p = approach(p, Vec2{3, 4}, 0.4f);
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 4.0f);
    Vec3 q = approach(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 2);
    EXPECT_NEAR(q.z, 2, kEps);
}

TEST(Mathf, ApproachAngleTakesTheShortWayAndLandsOnTarget) {
    float a = 350;
    // From 350 to 20 is 30 degrees forward across 0, which takes eight steps of 4, the last one
    // shorter.
    for (int i = 0; i < 10; ++i) {
        float next = approachAngle(a, 20, 4);
        // Every step turns forward by at most 4 degrees, never the long way back through 180.
        float turned = deltaAngle(a, next);
        EXPECT_GE(turned, 0.0f);
        EXPECT_LE(turned, 4.0f + 1e-4f);
        a = next;
    }
    // The result is 20 itself and not an equal angle such as 380.
    EXPECT_EQ(a, 20.0f);
}

TEST(Mathf, DampTowardsConvergesWithoutOvershootAndCarriesVelocity) {
    float v = 0, vel = 0;
    float previous = v;
    for (int i = 0; i < 300; ++i) {
        // `vel` is both read and updated, so the same variable has to be passed in every call. 300
        // calls of 1/60 make five seconds, long enough to settle within 0.001 of the target.
        v = dampTowards(v, 10, vel, 0.3f, 1.0f / 60);
        EXPECT_LE(v, 10.0f);
        EXPECT_GE(v, previous);
        previous = v;
    }
    EXPECT_NEAR(v, 10, 1e-3f);

    // The carried velocity makes the second call move further than a fresh start would.
    float carried = 0;
    float first = dampTowards(0, 10, carried, 0.3f, 0.02f);
    float second = dampTowards(first, 10, carried, 0.3f, 0.02f);
    float freshVel = 0;
    // Starts from the same position as the second call but with zero velocity, so any difference
    // in distance comes from the carried velocity alone.
    float fresh = dampTowards(first, 10, freshVel, 0.3f, 0.02f);
    EXPECT_GT(carried, 0.0f);
    EXPECT_GT(second - first, fresh - first);

    // A max speed caps the change rate.
    float capVel = 0;
    // The last argument limits the speed: at 5 units per second, 0.02 seconds allow a move of 0.1,
    // however far away the target is.
    float capped = dampTowards(0, 100, capVel, 0.1f, 0.02f, 5);
    EXPECT_LE(capped, 5 * 0.02f + 1e-4f);

    float zeroDtVel = 1;
    // With no time passing the value stays at 3, even though the velocity is not zero.
    EXPECT_EQ(dampTowards(3, 10, zeroDtVel, 0.3f, 0), 3.0f);

    Vec2 p{0, 0}, pv{0, 0};
    // Both components must settle, with one velocity vector carried for the pair.
    for (int i = 0; i < 300; ++i)
        p = dampTowards(p, Vec2{3, -4}, pv, 0.2f, 1.0f / 60);
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_NEAR(p.y, -4, 1e-3f);
    Vec3 r{0, 0, 0}, rv{0, 0, 0};
    r = dampTowards(r, Vec3{1, 0, 0}, rv, 0.2f, 0.02f);
    EXPECT_GT(r.x, 0.0f);
    EXPECT_GT(rv.x, 0.0f);
}

TEST(Mathf, AnglesBetweenVectors) {
    struct Case {
        Vec2 a, b;
        float unsignedDeg, signedDeg;
    };
    // The signed angle is positive counterclockwise, so turning from (1, 0) to (0, -1) gives -90,
    // while opposite vectors give +180. A zero or extremely short vector has no usable direction,
    // and the angle is then 0.
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, 90, 90}, {{1, 0}, {0, -1}, 90, -90},     {{1, 0}, {-1, 0}, 180, 180}, {{2, 2}, {3, 3}, 0, 0},
        {{0, 0}, {1, 0}, 0, 0},   {{1e-9f, 0}, {0, 1e-9f}, 0, 0}, {{1, 0}, {1, 1}, 45, 45},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(angle(c.a, c.b), c.unsignedDeg, 1e-3f) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        EXPECT_NEAR(signedAngle(c.a, c.b), c.signedDeg, 1e-3f);
    }
    // Nearly parallel vectors must not produce NaN from acos of a value just above 1.
    EXPECT_FALSE(std::isnan(angle(Vec3{1, 1e-4f, 0}, Vec3{1, 1e-4f, 0})));
    EXPECT_NEAR(angle(Vec3{0, 0, 1}, Vec3{1, 0, 0}), 90, 1e-3f);
}

TEST(Mathf, TinyVectorsNormaliseToZero) {
    // Below some small length the result is the zero vector; plain division would have given (1,
    // 0).
    EXPECT_EQ(Vec2(1e-6f, 0).normalised().sqrLength(), 0.0f);
}

TEST(Mathf, ApproxEqualIsRelative) {
    // The tolerance grows with the values: a gap of 0.5 at a million is a relative 5e-7 and
    // passes, while 0.0001 at 1 does not. Next to 0 almost nothing is left of it, so even 1e-9
    // counts as different.
    EXPECT_TRUE(approxEqual(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(approxEqual(1.0f, 1.0001f));
    EXPECT_TRUE(approxEqual(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(approxEqual(0.0f, 0.0f));
    EXPECT_FALSE(approxEqual(0.0f, 1e-9f));
}

TEST(Mathf, GammaCurvesRoundTripAndKeepHdr) {
    struct Case {
        float linear, gamma;
    };
    // The curve has a straight part near black, which the 0.002 row covers: 12.92 * 0.002 =
    // 0.02584. The rows at 0.5 and 0.214041 lie on the power part.
    const std::vector<Case> cases = {{0, 0}, {1, 1}, {0.5f, 0.735357f}, {0.002f, 0.02584f}, {0.214041f, 0.5f}};
    for (const auto& c : cases) {
        Color g = linearToGamma({c.linear, c.linear, c.linear, 0.3f});
        EXPECT_NEAR(g.r, c.gamma, 1e-4f) << c.linear;
        // Alpha is not a light value and passes through unchanged.
        EXPECT_EQ(g.a, 0.3f);
        EXPECT_NEAR(gammaToLinear(g).g, c.linear, 1e-4f);
    }
    Color hdr = linearToGamma({4, 1, 0});
    // Values above 1 follow the same power curve instead of being cut off: 4 becomes about 1.825,
    // and the way back must return 4.
    EXPECT_NEAR(hdr.r, 1.055f * std::pow(4.0f, 1 / 2.4f) - 0.055f, 1e-4f);
    EXPECT_GT(hdr.r, 1.0f);
    EXPECT_NEAR(gammaToLinear(hdr).r, 4, 1e-3f);
}

TEST(Mathf, ColorAndVectorLerpClamp) {
    // A factor of 2 is clamped to 1, so the end colour comes back and no channel runs past it.
    Color c = lerp(Color{0, 0, 0, 0}, Color{1, 0.5f, 0.2f, 1}, 2);
    EXPECT_EQ(c, (Color{1, 0.5f, 0.2f, 1}));
    Vec3 v = lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 0.5f);
    EXPECT_EQ(v, (Vec3{1, 2, 3}));
}

TEST(Mathf, FromToRotationMapsDirections) {
    struct Case {
        Vec3 from, to;
    };
    // The opposite pairs are the hard ones: their cross product is zero and gives no rotation
    // axis, so one has to be chosen. The pair with lengths 2 and 3 shows that only direction
    // counts.
    const std::vector<Case> cases = {{{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 2, 0}, {0, -3, 0}},
                                     {{1, 1, 0}, {1, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{0, 0, 1}, {0, 0, -1}}};
    for (const auto& c : cases) {
        Quat q = fromToRotation(c.from, c.to);
        // Both sides are normalised because a rotation keeps length and could not turn 2 into 3.
        EXPECT_EQ(q * c.from.normalised(), c.to.normalised()) << c.from.x << c.from.y << c.from.z;
    }
    // A reversal in the plane stays a rotation about z, so the z axis is untouched.
    EXPECT_EQ((fromToRotation({1, 0, 0}, {-1, 0, 0}) * Vec3{0, 0, 1}), (Vec3{0, 0, 1}));
    // A zero vector has no direction to turn from, so the result is no rotation.
    EXPECT_EQ(fromToRotation({0, 0, 0}, {1, 0, 0}), Quat::identity());
}

TEST(Mathf, RotationStepsAndAxes) {
    Quat a = Quat::aboutZ(10), b = Quat::aboutZ(100);
    EXPECT_NEAR(angleBetween(a, b), 90, 1e-2f);
    // 30 of the 90 degrees between them, counted from 10, gives 40.
    EXPECT_NEAR(rotateTowards(a, b, 30).eulerZ(), 40, 1e-2f);
    // 200 is more than the 90 degrees left, so the turn stops at b; the negative step below stays
    // at a and does not turn away from it.
    EXPECT_EQ(rotateTowards(a, b, 200), b);
    EXPECT_EQ(rotateTowards(a, b, -5), a);
    // Halfway between 10 and 100 degrees. Factors outside 0 to 1 are clamped to the ends.
    EXPECT_NEAR(slerpClamped(a, b, 0.5f).eulerZ(), 55, 1e-2f);
    EXPECT_EQ(slerpClamped(a, b, 3), b);
    EXPECT_EQ(slerpClamped(a, b, -1), a);
    // Slerp takes the short arc even when the quaternions have opposite signs.
    Quat negated{-b.x, -b.y, -b.z, -b.w};
    // Flipping all four signs leaves the rotation the same, so the midpoint must again be 55
    // degrees.
    EXPECT_NEAR(slerpClamped(a, negated, 0.5f).eulerZ(), 55, 1e-2f);

    Quat q = Quat::aboutZ(90);
    // A quarter turn about z carries the x axis onto y, and the y axis onto negative x.
    EXPECT_EQ(right(q), (Vec3{0, 1, 0}));
    EXPECT_EQ(up(q), (Vec3{-1, 0, 0}));
    // A half turn about y also reverses the right direction, here without any turn in the plane.
    EXPECT_EQ(right(Quat::axisAngle({0, 1, 0}, 180)), (Vec3{-1, 0, 0}));
}

} // namespace
} // namespace engine

/*
 * Stateless helpers: results depend on the arguments alone, and the damping functions write only
 * to the velocity passed in. Clamping rests on saturate, and the angle steps rest on repeat
 * through deltaAngle. approach and dampTowards each share one template for Vec2 and Vec3, so both
 * sizes follow the same rules.
 */
#include "engine/core/mathf.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::mathf {

// NaN fails both comparisons and is returned as NaN.
float saturate(float f) {
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * saturate(t);
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * saturate(t);
}
Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * saturate(t);
}
Color lerp(Color a, Color b, float t) {
    t = saturate(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    // Also works for a falling range: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75.
    return saturate((v - a) / (b - a));
}

float smoothstep(float f) {
    f = saturate(f);
    return f * f * (3.0f - 2.0f * f);
}

float repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught too.
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down, so negative input wraps upwards: -30 with length 360 gives -30 + 360 =
    // 330.
    float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the half-open range.
    if (r >= length) r = 0.0f;
    if (r < 0.0f) r = 0.0f;
    return r;
}

float triangleWave(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // With length 2, t = 3 wraps to 3 within 4, and 2 - |3 - 2| = 1, halfway down.
    return length - std::fabs(repeat(t, 2.0f * length) - length);
}

float approach(float current, float target, float maxDelta) {
    maxDelta = std::max(0.0f, maxDelta);
    float delta = target - current;
    if (std::fabs(delta) <= maxDelta) return target;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

namespace {
template <class V> V approachVector(V current, V target, float maxDelta) {
    maxDelta = std::max(0.0f, maxDelta);
    V delta = target - current;
    float dist = delta.length();
    if (dist <= maxDelta || dist == 0.0f) return target;
    // Scales the whole offset, so the step keeps its direction: from (0, 0) towards (3, 4) by 1
    // gives (0.6, 0.8).
    return current + delta * (maxDelta / dist);
}
} // namespace

Vec2 approach(Vec2 current, Vec2 target, float maxDelta) {
    return approachVector(current, target, maxDelta);
}
Vec3 approach(Vec3 current, Vec3 target, float maxDelta) {
    return approachVector(current, target, maxDelta);
}

float deltaAngle(float a, float b) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    // Exactly 180 stays positive.
    float d = repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float approachAngle(float currentDeg, float targetDeg, float maxDelta) {
    maxDelta = std::max(0.0f, maxDelta);
    float delta = deltaAngle(currentDeg, targetDeg);
    if (std::fabs(delta) <= maxDelta) return targetDeg;
    // The result is not wrapped: 350 towards 10 by 15 gives 365, and the next such step returns
    // 10.
    return currentDeg + (delta > 0 ? maxDelta : -maxDelta);
}

namespace {
struct DampTerms {
    float omega;
    float decay;
};

// Exponential decay of a critically damped spring, by its cheap rational approximation.
DampTerms dampTerms(float smoothTime, float dt) {
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // With smoothTime 1 and dt 0.5, x is 1 and decay is 1 / 2.715, about 0.368, close to e^-1.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}
} // namespace

float dampTowards(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    if (!(dt > 0.0f)) return current;
    // Keeps dampTerms from dividing by zero.
    smoothTime = std::max(1e-4f, smoothTime);
    DampTerms k = dampTerms(smoothTime, dt);
    float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + k.omega * change) * dt;
    velocity = (velocity - k.omega * temp) * k.decay;
    float out = goal + (change + temp) * k.decay;
    // The product is positive when out lies beyond the target as seen from current; the result
    // then snaps and the velocity is dropped, so the next call does not carry on past it.
    if ((target - current) * (out - target) > 0.0f) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

namespace {
template <class V> V dampVector(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed) {
    if (!(dt > 0.0f)) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    DampTerms k = dampTerms(smoothTime, dt);
    float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    V change = current - target;
    float len = change.length();
    // Clips the length and not each axis, so a limited move still heads straight for the target.
    if (len > maxChange) change = change * (maxChange / len);
    V goal = current - change;
    V temp = (velocity + change * k.omega) * dt;
    velocity = (velocity - temp * k.omega) * k.decay;
    V out = goal + (change + temp) * k.decay;
    // The vector form of the overshoot test: a positive dot product means out has gone beyond the
    // target along the line of approach.
    if (V::dot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = V{};
    }
    return out;
}
} // namespace

Vec2 dampTowards(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
    return dampVector(current, target, velocity, smoothTime, dt, maxSpeed);
}
Vec3 dampTowards(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    return dampVector(current, target, velocity, smoothTime, dt, maxSpeed);
}

namespace {
float angleFromDot(double dot, double sqrLenA, double sqrLenB) {
    // In double so tiny vectors do not underflow the product before the threshold test.
    double denom = std::sqrt(sqrLenA * sqrLenB);
    if (denom < 1e-15) return 0.0f;
    // Rounding can push the ratio just outside [-1, 1], where acos would give NaN.
    double c = std::clamp(dot / denom, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * (180.0 / std::numbers::pi));
}
} // namespace

float angle(Vec2 a, Vec2 b) {
    double dot = double(a.x) * b.x + double(a.y) * b.y;
    return angleFromDot(dot, double(a.x) * a.x + double(a.y) * a.y, double(b.x) * b.x + double(b.y) * b.y);
}

float angle(Vec3 a, Vec3 b) {
    double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
    double la = double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z;
    double lb = double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z;
    return angleFromDot(dot, la, lb);
}

float signedAngle(Vec2 a, Vec2 b) {
    // The cross product gives the side: (1, 0) to (0, -1) yields -90. Opposite vectors such as (1,
    // 0) and (-1, 0) have a cross product of 0, which sign counts as positive, giving 180.
    return angle(a, b) * sign(a.x * b.y - a.y * b.x);
}

float atan2Deg(float y, float x) {
    return std::atan2(y, x) * rad2deg;
}

float roundHalfEvenFloat(float f) {
    if (!std::isfinite(f)) return f;
    float down = std::floor(f);
    float diff = f - down;
    if (diff > 0.5f) return down + 1.0f;
    if (diff < 0.5f) return down;
    // Only exact halves get here: 2.5 gives 2, 3.5 gives 4, and -2.5 has the odd floor -3, so it
    // gives -2.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int roundHalfEven(float f) {
    if (std::isnan(f)) return 0;
    float r = roundHalfEvenFloat(f);
    // Converting an out-of-range float to int is undefined, so the limits are tested first.
    // INT_MAX has no exact float, hence >= against 2^31; -2^31 is exact and still fits, hence the
    // strict < below.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r < -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

float sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

bool approxEqual(float a, float b) {
    // Without this floor, two zeros would be tested as 0 < 0 and count as different.
    float floor = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), floor);
}

namespace {
float toGamma(float c) {
    // Negative input stays on the linear piece, so pow never sees a negative base, which would
    // give NaN.
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
float toLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
} // namespace

Color linearToGamma(Color c) {
    return {toGamma(c.r), toGamma(c.g), toGamma(c.b), c.a};
}
Color gammaToLinear(Color c) {
    return {toLinear(c.r), toLinear(c.g), toLinear(c.b), c.a};
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 f = from.normalised();
    Vec3 t = to.normalised();
    if (f.sqrLength() == 0.0f || t.sqrLength() == 0.0f) return Quat::identity();
    float d = Vec3::dot(f, t);
    if (d >= 1.0f - 1e-6f) return Quat::identity();
    // Needs its own case because the cross product and 1 + d both vanish here, leaving no axis to
    // normalise.
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any perpendicular axis works; for a direction in the xy plane this picks z,
        // so 2D reversals stay rotations about z.
        Vec3 axis = Vec3::cross(f, {1, 0, 0});
        // A direction along x has no cross product with x, so y serves instead.
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross(f, {0, 1, 0});
        axis = axis.normalised();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vec3 c = Vec3::cross(f, t);
    // Adding 1 to d halves the angle once normalised: x to y gives (0, 0, 1, 1), then (0, 0,
    // 0.707, 0.707), a 90 degree turn about z.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalised();
}

float angleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Angles below roughly 0.16 degrees come out as exactly 0, which rotateTowards tests for.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(std::min(d, 1.0f)) * rad2deg;
}

namespace {
Quat slerpRaw(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b leaves its rotation unchanged but puts it on the near side, so the blend takes
    // the short arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Close to parallel, sin(theta) nears zero and the division below would lose precision.
    if (d > 0.9995f) {
        // Nearly parallel: the arc is a line; normalising below keeps it a rotation.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(d);
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalised();
}
} // namespace

Quat slerpClamped(Quat a, Quat b, float t) {
    return slerpRaw(a, b, saturate(t));
}

Quat rotateTowards(Quat from, Quat to, float maxDeg) {
    float total = angleBetween(from, to);
    // Returning here also avoids dividing by a zero total.
    if (total == 0.0f) return to;
    float t = std::min(1.0f, std::max(0.0f, maxDeg) / total);
    if (t >= 1.0f) return to;
    return slerpRaw(from, to, t);
}

Vec3 right(Quat q) {
    return q * Vec3{1, 0, 0};
}
Vec3 up(Quat q) {
    return q * Vec3{0, 1, 0};
}

} // namespace engine::mathf

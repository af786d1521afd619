/*
 * Builds, applies and reads back rotations held as quaternions, taking and returning degrees but
 * computing in radians. euler() composes three axisAngle() turns and eulerAngles() undoes that
 * order, so the two must change together. Rotating and comparing assume unit length, which
 * normalised() restores.
 */
#include "engine/core/vec.hpp"

#include <numbers>

namespace engine {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
} // namespace

Quat Quat::aboutZ(float degrees) {
    float h = degrees * kDeg2Rad * 0.5f;
    return {0, 0, std::sin(h), std::cos(h)};
}

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalised();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first: z, then x, then y.
    return axisAngle({0, 1, 0}, yDeg) * axisAngle({1, 0, 0}, xDeg) * axisAngle({0, 0, 1}, zDeg);
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

// q and -q are the same turn, hence the absolute value; unit quaternions within about 0.16 degrees
// compare equal.
bool Quat::operator==(Quat o) const {
    float d = x * o.x + y * o.y + z * o.z + w * o.w;
    return std::fabs(d) > 1.0f - 1e-6f;
}

Quat Quat::normalised() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return identity();
    return {x / l, y / l, z / l, w / l};
}

float Quat::eulerZ() const {
    return eulerAngles().z;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): rotation order z, x, y.
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0) r += 360.0f;
        // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must become 0.
        if (r >= 360.0f) r -= 360.0f;
        return r;
    };
    // Rounding can push this sine past 1, where asin would give NaN.
    float sinX = 2.0f * (w * x - y * z);
    float ex;
    if (std::fabs(sinX) >= 1.0f)
        ex = std::copysign(90.0f, sinX);
    else
        ex = std::asin(sinX) * kRad2Deg;
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    return {wrap(ex), wrap(ey), wrap(ez)};
}

} // namespace engine

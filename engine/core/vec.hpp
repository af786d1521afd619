/*
 * Small structs passed by value: the binary operators return new values, while the compound ones
 * change the object in place and return it for chaining. Each vector's length(), equality and
 * normalised() rest on its sqrLength(), so a change there reaches all of them. A Vec2 turns into a
 * Vec3 silently with z 0, but the way back drops z and so has to be asked for through xy() or a
 * cast. Default values are neutral: zero vectors, the identity rotation and opaque white.
 */
#pragma once
// Plain value types of the game's geometry: 2D and 3D vectors, a rotation quaternion, an RGBA colour.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so a caller has to rule out zero first, as normalised() does
    // with its threshold.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Equal within a squared distance of 1e-10.
    bool operator==(Vec2 o) const { return (*this - o).sqrLength() < 1e-10f; }

    // Needs no root, so it suits comparisons against a squared radius: (3, 4) gives 25, where
    // length() gives 5.
    constexpr float sqrLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrLength()); }
    // Zero when the length is at most 1e-5.
    Vec2 normalised() const {
        float l = length();
        // The threshold avoids dividing by a tiny or zero length. A NaN length fails the
        // comparison too and gives the zero vector.
        return l > 1e-5f ? *this / l : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};
// A free function, because the member operator only covers the scalar on the right.
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {} // NOLINT: a 2D point is a 3D point at z 0
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr explicit operator Vec2() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Tolerant, and therefore not transitive: points at x 0, 0.8e-5 and 1.6e-5 match their
    // neighbours, but the first does not match the last. That makes it unsuitable for keys or
    // ordering. A vector holding NaN does not even equal itself.
    bool operator==(Vec3 o) const { return (*this - o).sqrLength() < 1e-10f; }

    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrLength()); }
    Vec3 normalised() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters: x cross y is (0, 0, 1), and swapping them flips the sign.
    // Parallel vectors give zero.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// A rotation. Game code rotates about z; a half turn about y (a facing flip) is representable too.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {}; }
    static Quat aboutZ(float degrees);
    static Quat axisAngle(Vec3 axis, float degrees);
    // Euler angles in degrees, applied z, then x, then y.
    static Quat euler(float xDeg, float yDeg, float zDeg);

    // The Hamilton product, which is not commutative. Two quarter turns about z, each (0, 0,
    // 0.707, 0.707), give z = 1 and w = 0, a half turn.
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const;
    bool operator==(Quat o) const;
    // Flipping the vector part inverts a unit quaternion only; one of another length has to be
    // normalised first.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalised() const;

    // The angle about z in [0, 360).
    float eulerZ() const;
    Vec3 eulerAngles() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Exact comparison of the four channels, unlike the tolerant one of the vectors.
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

} // namespace engine

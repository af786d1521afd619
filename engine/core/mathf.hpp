#pragma once
// Scalar, vector, colour and rotation helpers shared by the engine and the game. Angles are degrees.
#include <limits>
#include <numbers>

#include "engine/core/vec.hpp"

namespace engine::mathf {

inline constexpr float deg2rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float rad2deg = 180.0f / std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

float saturate(float f);

// Interpolation with t clamped to [0, 1].
float lerp(float a, float b, float t);
Vec2 lerp(Vec2 a, Vec2 b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Color lerp(Color a, Color b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);
// f²(3 − 2f) of the saturated f.
float smoothstep(float f);

// t wrapped into [0, length); 0 for a non-positive length.
float repeat(float t, float length);
// Rises from 0 to length and back over 2·length: length − |repeat(t, 2·length) − length|.
float triangleWave(float t, float length);

// Moves at most maxDelta towards target and never past it; a negative maxDelta stays put.
float approach(float current, float target, float maxDelta);
Vec2 approach(Vec2 current, Vec2 target, float maxDelta);
Vec3 approach(Vec3 current, Vec3 target, float maxDelta);
// Shortest signed turn from a to b, in (−180, 180].
float deltaAngle(float a, float b);
// Turns at most maxDelta the shortest way round; lands exactly on target when within reach.
float approachAngle(float currentDeg, float targetDeg, float maxDelta);

// Critically damped follow: velocity is carried between calls by the caller; speed is unlimited
// unless maxSpeed is given. Never ends a call past the target.
float dampTowards(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = infinity);
Vec2 dampTowards(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed = infinity);
Vec3 dampTowards(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = infinity);

// Unsigned angle in [0, 180]; 0 when either vector is (nearly) zero.
float angle(Vec2 a, Vec2 b);
float angle(Vec3 a, Vec3 b);
// Positive when b lies counter-clockwise of a.
float signedAngle(Vec2 a, Vec2 b);
float atan2Deg(float y, float x);

// Rounds halves to the even neighbour; NaN gives 0, out-of-range values saturate.
int roundHalfEven(float f);
float roundHalfEvenFloat(float f);
// 1 for f ≥ 0 (zero included), −1 otherwise.
float sign(float f);
// Equal within a relative 1e-6; the absolute floor is tiny so a test against 0 stays strict.
bool approxEqual(float a, float b);

// sRGB transfer curves on r, g, b (alpha untouched); values above 1 follow the same curve.
Color linearToGamma(Color c);
Color gammaToLinear(Color c);

// Shortest rotation taking the direction from onto the direction to; identity for zero vectors.
Quat fromToRotation(Vec3 from, Vec3 to);
// Turns from towards to by at most maxDeg, never past it.
Quat rotateTowards(Quat from, Quat to, float maxDeg);
// Spherical interpolation along the short arc, t clamped to [0, 1].
Quat slerpClamped(Quat a, Quat b, float t);
// Angle of the rotation taking a to b, in [0, 180].
float angleBetween(Quat a, Quat b);
Vec3 right(Quat q);
Vec3 up(Quat q);

} // namespace engine::mathf

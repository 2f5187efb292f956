#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Yaw a faces (sin a, 0, cos a), and positive
// pitch looks down. Vectors start as zero; quaternions and matrices as the identity.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 left{-1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 down{0, -1, 0};
inline const Vec3 forward{0, 0, 1};
inline const Vec3 back{0, 0, -1};
}  // namespace axis

namespace maths {

inline constexpr float kPi = 3.14159265358979f;
/// A vector shorter than this has no direction.
inline constexpr float kTiny = 1e-5f;

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// False when any part is a NaN or an infinity.
inline bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}
inline bool isFinite(Quat rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

/// Interpolates with `t` clamped to 0..1.
inline float lerp(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Quat slerp(Quat from, Quat to, float t);
float lerpAngle(float from, float to, float t);
/// Where `value` lies between the bounds, clamped to 0..1; 0 when they are equal.
float inverseLerp(float from, float to, float value);

/// Steps towards the target and lands on it exactly.
float moveTowards(float from, float to, float maxStep);
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
/// Turns a vector towards a direction and keeps its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// Follows a target like a critically damped spring; `velocity` carries its state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// `value` wrapped into 0..length.
float repeat(float value, float length);
/// `value` bounced between 0 and length.
float pingPong(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);

/// These saturate at the limits of int, and give 0 for NaN.
int roundHalfEven(double value);
int roundHalfAway(double value);
int truncate(double value);

/// Unit length, or zero for a vector that has no direction.
Vec2 normalised(Vec2 vector);
Vec3 normalised(Vec3 vector);
Vec2 clampLength(Vec2 vector, float longest);
Vec3 clampLength(Vec3 vector, float longest);

inline float squaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// The vector with its height dropped.
inline Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// How far apart two points are over the ground, whatever their heights.
inline float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// Of the segment from `from` to `to`, the share of the way along it to its point nearest `point`: 0..1, and 0 for a
/// segment of no length.
inline float nearestShareOfSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    return lengthSquared > 0 ? glm::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0;
}
/// How far `point` lies from the segment from `from` to `to`.
inline float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    return glm::distance(point, glm::mix(from, to, nearestShareOfSegment(point, from, to)));
}
/// The same over the ground, whatever their heights.
inline float flatDistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    return distanceToSegment({point.x, point.z}, {from.x, from.z}, {to.x, to.z});
}

/// 0..180; 0 when either has no direction.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
/// -180..180, positive for a positive turn about `about`.
float signedAngle(Vec3 from, Vec3 to, Vec3 about);
float yawOf(Vec3 direction);
Vec3 yawDirection(float yaw);

/// The rotation of Euler angles, applied z, then x, then y.
Quat euler(Vec3 angles);
inline Quat euler(float x, float y, float z) {
    return euler({x, y, z});
}
/// Each angle in 0..360, with x in 0..90 or 270..360.
Vec3 eulerAngles(Quat rotation);
Quat angleAxis(float degrees, Vec3 about);
/// The rotation that faces `forward`; the identity when it has no direction.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat fromToRotation(Vec3 from, Vec3 to);

/// The matrix that scales, then rotates, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace maths
}  // namespace engine

/*
 * Vector, angle and rotation helpers built in layers. The templates at the top serve both the
 * scalar and vector overloads, and the rotation functions rest on normalised, angleBetween and
 * turnAxis. A vector too short to have a direction becomes exactly zero in normalised, and callers
 * test for that zero instead of dividing by a tiny length.
 */
#include "engine/core/maths.h"

#include <limits>

namespace engine::maths {
namespace {

template <class V>
V stepTowards(V from, V to, float maxStep) {
    const float distance = glm::length(to - from);
    // The test for zero distance also guards the division when maxStep is negative, which
    // otherwise steps away from the target.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

template <class V>
V unitOrZero(V vector) {
    const float length = glm::length(vector);
    return length < kTiny ? V(0) : vector / length;
}

// Solves the spring exactly for the whole step, so a long deltaTime cannot make it blow up. From 0
// to 10 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and decay 0.368; the result is 10
// - 20 * 0.368 = 2.64 and the velocity 7.36.
template <class V>
V damp(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    const V drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

Vec3 anyPerpendicular(Vec3 unit) {
    // Crossing a nearly vertical vector with up would give almost nothing, so forward stands in
    // there.
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.99f ? axis::up : axis::forward, unit));
}

/// The axis about which `from` turns onto `to`; any that serves when they are in line.
Vec3 turnAxis(Vec3 from, Vec3 to) {
    // Vectors in line have a cross product near zero, which normalised turns into exactly zero.
    const Vec3 about = normalised(glm::cross(from, to));
    return about == Vec3(0) ? glm::cross(from, anyPerpendicular(from)) : about;
}

/// Rounding noise must not turn 0 into 359.99997.
float tidyAngle(double radians) {
    const float degrees = repeat(static_cast<float>(glm::degrees(radians)), 360);
    return degrees > 359.999f ? 0 : degrees;
}

}  // namespace

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float lerpAngle(float from, float to, float t) {
    // Takes the short way and does not wrap the result: halfway from 350 to 10 is 360, not 180.
    return from + deltaAngle(from, to) * clamp01(t);
}

float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return stepTowards(from, to, maxStep);
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : slerp(from, to, maxDegrees / angle);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle == 0) return from;
    // Turning `from` itself, not its unit copy, is what keeps its length.
    return angleAxis(std::min(angle, maxDegrees), turnAxis(normalised(from), normalised(to))) * from;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return damp(from, to, velocity, smoothTime, deltaTime);
}

float repeat(float value, float length) {
    // floor wraps negatives upwards, so -30 in 360 gives 330. The clamp catches rounding that
    // strays outside the range; `length` itself can still come out.
    return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float pingPong(float value, float length) {
    // For 7 and length 5, repeat gives 7 of 10, and 5 - |7 - 5| = 3.
    return length - std::abs(repeat(value, 2 * length) - length);
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. An exact half turn comes out as 180, not
    // -180.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2, where
    // roundHalfAway gives 3.
    return truncate(std::nearbyint(value));
}

int roundHalfAway(double value) {
    return truncate(std::round(value));
}

int truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Vec2 normalised(Vec2 vector) {
    return unitOrZero(vector);
}

Vec3 normalised(Vec3 vector) {
    return unitOrZero(vector);
}

Vec2 clampLength(Vec2 vector, float longest) {
    // A step from zero towards the vector: one within `longest` is reached unchanged, and (3, 4)
    // with 2.5 stops at (1.5, 2).
    return stepTowards(Vec2(0), vector, longest);
}

Vec3 clampLength(Vec3 vector, float longest) {
    return stepTowards(Vec3(0), vector, longest);
}

float angleBetween(Vec3 a, Vec3 b) {
    a = normalised(a);
    b = normalised(b);
    if (a == Vec3(0) || b == Vec3(0)) return 0;
    // atan2 stays accurate near 0 and 180, where an arc cosine loses precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w measures the
    // shorter turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 about) {
    // `about` only chooses the sign. The size is the full angle between the two, not the part of
    // it about that axis.
    return angleBetween(from, to) * (glm::dot(about, glm::cross(from, to)) < 0 ? -1.0f : 1.0f);
}

float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 yawDirection(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

Quat euler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    // The rightmost factor acts first, which gives the order z, x, y that eulerAngles takes apart.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 eulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis, which is the cosine of the pitch. It is
    // never negative, so pitch stays within 90 degrees of level.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = tidyAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-4) return {pitch, tidyAngle(std::atan2(-m[0].z, m[0].x)), 0};
    // Both arguments of each atan2 carry the same cosine of the pitch, which cancels out.
    return {pitch, tidyAngle(std::atan2(m[2].x, m[2].z)), tidyAngle(std::atan2(m[0].y, m[1].y))};
}

Quat angleAxis(float degrees, Vec3 about) {
    about = normalised(about);
    return about == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), about);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalised(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = normalised(glm::cross(up, forward));
    // `forward` lies along `up`, so no sideways axis can be found; the direct turn from +z is used
    // instead.
    if (right == Vec3(0)) return fromToRotation({0, 0, 1}, forward);
    // The upward column is crossed anew because `up` need not be square to `forward`, and a
    // rotation matrix needs perpendicular columns.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const float angle = angleBetween(from, to);
    return angle == 0 ? Quat() : angleAxis(angle, turnAxis(normalised(from), normalised(to)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine::maths

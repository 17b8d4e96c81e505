/*
 * Helpers for angles, vectors and rotations that settle the edge cases of the plain formulas.
 * Callers work in degrees, and radians appear just around trigonometry and GLM calls.
 * Interpolation clamps t to 0 to 1, and a vector too short to have a direction normalizes to zero,
 * which the rotation builders test for.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kShortestVector = 1e-5f;

float clamp01(float t) {
    // Written so that NaN fails both comparisons and gives 0.
    return t > 1 ? 1 : t > 0 ? t : 0;
}

}  // namespace

float wrapAngle(float degrees) {
    // Rounding down makes negative angles work: -30 lies in turn -1 and becomes 330.
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    // A tiny negative angle can round up to exactly 360, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

Vec3 normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestVector ? v / length : Vec3{};
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

bool samePoint(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < kShortestVector * kShortestVector;
}

float lerpClamped(float from, float to, float t) {
    return from + (to - from) * clamp01(t);
}

Vec3 lerpClamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * clamp01(t);
}

Quat slerpClamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

float lerpAngle(float from, float to, float t) {
    // The short way round, without wrapping the result: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    // From 10 to 350 the turn is 340, so -20 is returned. Exactly half a turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, which would otherwise reach the division.
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) / distance * maxStep;
}

int roundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegreesToRadians;
    // Applied right to left: roll about z, then pitch about x, then yaw about y. toEuler relies on
    // this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis, near 0 when it points straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Facing straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * kRadiansToDegrees;
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = normalized(direction);
    if (forward == Vec3{}) return {};
    Vec3 right = normalized(glm::cross(up, forward));
    // If `up` is parallel to the direction, another axis stands in; world up is ruled out when the
    // direction itself is nearly vertical.
    if (right == Vec3{}) right = normalized(glm::cross(std::abs(forward.y) < 0.9f ? kUp : kForward, forward));
    // The passed `up` is just a hint: the real one is rebuilt at right angles to the other two
    // axes.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace platform

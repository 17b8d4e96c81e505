#pragma once

// Single-precision geometry. The world is left-handed: y up, z forward, x to the right.
// Angles are degrees.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// The build makes glm start vectors at zero and rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kForward{0, 0, 1};
inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The left and top edges are inside, the right and bottom ones are not.
    bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    bool operator==(const Rect&) const = default;
};

/// Display values from 0 to 1, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kGray{0.5f, 0.5f, 0.5f}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 0.92f, 0.016f};
inline constexpr Color kCyan{0, 1, 1}, kMagenta{1, 0, 1};
}  // namespace colors

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< unit length
};

/// The unit vector along `v`, or zero when `v` is 1e-5 long or shorter.
Vec3 normalized(Vec3 v);
/// The unsigned angle, 0 to 180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
/// True when the points are less than 1e-5 apart.
bool samePoint(Vec3 a, Vec3 b);

// Every blend clamps `t` to 0..1.
float lerpClamped(float from, float to, float t);
Vec3 lerpClamped(Vec3 from, Vec3 to, float t);
Quat slerpClamped(Quat from, Quat to, float t);
/// Blends two angles along the shorter arc.
float lerpAngle(float from, float to, float t);

/// The same angle, from 0 up to 360.
float wrapAngle(float degrees);
/// The signed turn from one angle to another, -180 to 180.
float deltaAngle(float from, float to);
/// Steps at most `maxStep` towards `to` and lands on it exactly.
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// The nearest whole number; halves go to the even neighbour.
int roundToInt(float value);

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 toEuler(Quat rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is `direction`; the identity for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

}  // namespace platform

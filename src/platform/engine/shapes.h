#pragma once

#include <glm/mat3x3.hpp>
#include <optional>

#include "platform/contacts.h"

namespace platform::engine {

/// A collider in the world: a turned box, or a sphere.
struct Shape {
    Vec3 center;
    glm::mat3 axes;
    Vec3 halfSize;
    bool isSphere = false;  ///< its radius is halfSize.x

    float reach() const { return isSphere ? halfSize.x : glm::length(halfSize); }
};

Shape shapeOf(const Collider& collider);
bool overlap(const Shape& a, const Shape& b);
/// How far along the ray it enters the shape; nothing if it misses or starts inside.
std::optional<float> entryDistance(const Ray& ray, const Shape& shape);

}  // namespace platform::engine

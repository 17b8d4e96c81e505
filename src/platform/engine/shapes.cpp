/*
 * Turns colliders into world-space shapes, tests those shapes against each other and against rays,
 * and fits new colliders to the meshes of their object. shapeOf produces the Shape that overlap
 * and entryDistance work on. Box tests first bring points and directions into the box's own axes
 * by multiplying with the matrix on the right, which relies on the axes being a pure rotation.
 * Fitting happens in onAttached and works in the object's local units.
 */
#include "platform/engine/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/model.h"
#include "platform/rendering.h"

namespace platform {
namespace engine {
namespace {

float longestSide(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}

// Half the length of the box's shadow on the axis, multiplied by the axis's own length.
// boxesOverlap scales the centre distance the same way, so its axes need no normalizing.
float extentAlong(const Shape& box, Vec3 axis) {
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

// Two boxes are apart exactly when some axis separates their shadows, and the face normals and the
// cross products of their edges suffice as candidates. Parallel edges give a cross product near
// zero, which is skipped because rounding noise would decide it. Boxes that just touch count as
// overlapping.
bool boxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](Vec3 axis) {
        return glm::dot(axis, axis) > 1e-8f &&
               std::abs(glm::dot(b.center - a.center, axis)) > extentAlong(a, axis) + extentAlong(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
    return true;
}

bool sphereTouchesBox(const Shape& sphere, const Shape& box) {
    const Vec3 inBox = (sphere.center - box.center) * box.axes;
    // Clamping gives the box's point nearest to the centre. For half sides of 1 and a centre at
    // (3, 0, 0) that is (1, 0, 0), so a radius of 2 just touches.
    return glm::distance(inBox, glm::clamp(inBox, -box.halfSize, box.halfSize)) <= sphere.halfSize.x;
}

void growToMeshes(Node& node, const Mat4& toOwner, std::optional<std::pair<Vec3, Vec3>>& corners) {
    if (const auto renderer = SceneObject(node).get<MeshRenderer>()) {
        const Bounds bounds = transformed(renderer->localBounds(), toOwner * node.worldMatrix());
        const Vec3 low = bounds.center - bounds.size / 2.0f, high = bounds.center + bounds.size / 2.0f;
        corners = corners ? std::pair(glm::min(corners->first, low), glm::max(corners->second, high))
                          : std::pair(low, high);
    }
    for (Node* child : node.children) growToMeshes(*child, toOwner, corners);
}

/// In the object's own units.
std::optional<Bounds> meshBounds(SceneObject object) {
    // The object's own renderer settles the matter alone; descendants are measured only without
    // one.
    if (const auto renderer = object.get<MeshRenderer>()) return renderer->localBounds();
    std::optional<std::pair<Vec3, Vec3>> corners;
    growToMeshes(object.node(), glm::inverse(object.node().worldMatrix()), corners);
    if (!corners) return std::nullopt;
    return Bounds{(corners->first + corners->second) / 2.0f, corners->second - corners->first};
}

}  // namespace

Shape shapeOf(const Collider& collider) {
    const SceneObject object = collider.object();
    const Vec3 scale = glm::abs(object.worldScale());
    Shape shape{.center = object.toWorld(collider.center)};
    // The match is on the exact type, and whatever isn't a SphereCollider is cast to BoxCollider,
    // so a further kind of collider needs its own branch here.
    if (typeid(collider) == typeid(SphereCollider)) {
        shape.isSphere = true;
        // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 with
        // scale (1, 2, 3) becomes 1.5.
        shape.halfSize = Vec3(static_cast<const SphereCollider&>(collider).radius * longestSide(scale));
    } else {
        shape.axes = glm::mat3_cast(object.rotation());
        shape.halfSize = glm::abs(static_cast<const BoxCollider&>(collider).size) * scale / 2.0f;
    }
    return shape;
}

bool overlap(const Shape& a, const Shape& b) {
    // A cheap test of bounding spheres, and already the exact answer for two spheres. Written as a
    // negation so that a distance that is not a number also counts as apart.
    if (!(glm::distance(a.center, b.center) <= a.reach() + b.reach())) return false;
    if (a.isSphere) return b.isSphere || sphereTouchesBox(a, b);
    return b.isSphere ? sphereTouchesBox(b, a) : boxesOverlap(a, b);
}

std::optional<float> entryDistance(const Ray& ray, const Shape& shape) {
    const Vec3 origin = (ray.origin - shape.center) * shape.axes, direction = ray.direction * shape.axes;
    float entry = -INFINITY, exit = INFINITY;
    if (shape.isSphere) {
        // The distance along the ray to its point closest to the centre, which holds for a
        // direction of length one. From 3 units before a sphere of radius 1, nearest is 3,
        // halfChord is 1 and the entry is 2.
        const float nearest = -glm::dot(origin, direction);
        const float halfChord =
            std::sqrt(shape.reach() * shape.reach() - glm::dot(origin, origin) + nearest * nearest);
        entry = nearest - halfChord;  // not a number when the ray passes by
    } else {
        // The ray is inside the box while it is between both faces on all three axes, so the last
        // entry and the first exit count. A zero direction gives infinities that leave the result
        // alone between the faces and rule out a hit beyond them.
        for (int axis = 0; axis < 3; ++axis) {
            const float toward = std::copysign(shape.halfSize[axis], direction[axis]);
            entry = std::max(entry, (-toward - origin[axis]) / direction[axis]);
            exit = std::min(exit, (toward - origin[axis]) / direction[axis]);
        }
    }
    return entry >= 0 && entry <= exit && std::isfinite(entry) ? std::optional(entry) : std::nullopt;
}

}  // namespace engine

Bounds BoxCollider::worldBounds() const {
    return engine::transformed({center, size}, object().node().worldMatrix());
}

void BoxCollider::onAttached() {
    // Fits on the first call alone, so attaching again doesn't overwrite a centre and size set
    // since. Without a mesh they keep their values.
    if (std::exchange(fitted_, true)) return;
    if (const auto bounds = engine::meshBounds(object())) {
        center = bounds->center;
        size = bounds->size;
    }
}

Bounds SphereCollider::worldBounds() const {
    const engine::Shape shape = engine::shapeOf(*this);
    return {shape.center, shape.halfSize * 2.0f};
}

void SphereCollider::onAttached() {
    if (std::exchange(fitted_, true)) return;
    if (const auto bounds = engine::meshBounds(object())) {
        center = bounds->center;
        radius = engine::longestSide(bounds->size) / 2;
    }
}

}  // namespace platform

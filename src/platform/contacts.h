#pragma once

// Overlaps and flying bodies. After every fixed step the collider of each flying body, and of each
// kinematic body with a behaviour, is swept against all other live colliders. Both objects hear of a
// contact once, when it begins.

#include "platform/scene.h"

namespace platform {

inline constexpr float kGravity = 9.81f;

/// A shape in its object's local units, so it turns and scales with the object.
class Collider : public Component {
public:
    static constexpr bool kCopiesFields = true;
    virtual Bounds worldBounds() const = 0;

    Vec3 center;
    bool isTrigger = false;
};

/// Added at run time, it fits the object's mesh, or else the meshes of its children.
class BoxCollider : public Collider {
public:
    Bounds worldBounds() const override;
    Vec3 size{1, 1, 1};

private:
    void onAttached() override;
    bool fitted_ = false;
};

/// Added at run time, it reaches as far as the longest side of the object's mesh.
class SphereCollider : public Collider {
public:
    Bounds worldBounds() const override;
    float radius = 0.5f;

private:
    void onAttached() override;
    bool fitted_ = false;
};

/// Unless kinematic, flies with mass 1 and no drag, and skids along the road when it lands.
/// Bodies do not push each other.
class Body : public Component {
public:
    static constexpr bool kCopiesFields = true;
    void addImpulse(Vec3 impulse) { velocity += impulse; }

    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< radians a second about the world's axes; at most 7 take effect
};

struct RayHit {
    SceneObject object;  ///< empty when nothing was hit
    Vec3 point;
    float distance = 0;
};
/// The nearest live collider along the ray.
RayHit raycast(Ray ray, float maxDistance = 1e30f);

}  // namespace platform

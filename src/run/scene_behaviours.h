#pragma once

// Small behaviours for a scene to attach where it likes.

#include "core/types.h"
#include "platform/animator.h"
#include "platform/behaviour.h"

/// Makes its object's animator do whatever another one does.
class FollowAnim : public platform::Behaviour {
public:
    void start() override;
    void update() override;

    Ref<platform::Animator> source, self;
    platform::AnimatorController rac;  ///< the controller that both play
};

/// Shows the size of its object's mesh in the world.
class GetBounds : public platform::Behaviour {
public:
    void lateUpdate() override;

    float height = 0, width = 0, length = 0;
    Vec3 center;
};

/// A camera that trails behind and above its target. The dampings are rates a second.
class SmoothFollow2 : public platform::Behaviour {
public:
    void lateUpdate() override;

    SceneObject target;
    float distance = 3, height = 3;
    float damping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;
};

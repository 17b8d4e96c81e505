/*
 * Three independent behaviours that copy another animator, measure a mesh and trail a target, each
 * refreshed every frame.
 */
#include "run/scene_behaviours.h"

#include "platform/clock.h"
#include "platform/rendering.h"

void FollowAnim::start() {
    self = object().get<platform::Animator>();
}

void FollowAnim::update() {
    // An animator set as its own source is left alone.
    if (!source || source == self) return;
    rac = source->controller();
    self->mirror(*source);
}

void GetBounds::lateUpdate() {
    const platform::Bounds bounds = object().get<platform::MeshRenderer>()->worldBounds();
    center = bounds.center;
    width = bounds.size.x;
    height = bounds.size.y;
    length = bounds.size.z;
}

void SmoothFollow2::lateUpdate() {
    if (!target) return;
    const SceneObject camera = object();
    const float seconds = platform::frameTime();
    // At damping 5, a frame of 0.02 seconds closes a tenth of the gap.
    camera.setPosition(
        platform::lerpClamped(camera.position(), target.toWorld({0, height, -distance}), seconds * damping));
    const Quat facing = platform::lookRotation(target.position() - camera.position(), target.up());
    // Without smoothing, the share of 1 turns the camera fully at once.
    camera.setRotation(
        platform::slerpClamped(camera.rotation(), facing, smoothRotation ? seconds * rotationDamping : 1));
}

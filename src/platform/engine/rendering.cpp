/*
 * Works out what is needed to show a frame: boxes around meshes, the bones of skins, particles,
 * trails and the matrices of cameras. Emitters and trails are moved on by advance(), while the
 * drawing itself is left to the active canvas. The camera's projection, worldToScreen() and
 * screenToRay() all start from pixelRect(), so that they agree about where a point lies on the
 * screen. Fog, quality and the count of sight changes are shared by the whole game.
 */
#include "platform/rendering.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>
#include <utility>

#include "platform/contacts.h"
#include "platform/engine/gui_pass.h"
#include "platform/engine/model.h"
#include "platform/engine/world.h"
#include "platform/random.h"
#include "platform/system.h"

namespace platform {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kShortestTrailSegment = 0.02f;

Fog currentFog;
int currentQuality = Quality_Best;
int currentSightChanges = 0;
// Effects have their own dice, so that they never change how a run goes.
Random effectDice(7);

// A direction around the z axis. Equal steps in z cover equal areas of a sphere, so drawing z
// evenly spreads the directions evenly too: 0 degrees gives straight ahead, 180 the whole sphere.
Vec3 randomDirection(float spreadDegrees) {
    const float z = effectDice.range(std::cos(spreadDegrees * kDegreesToRadians), 1.0f);
    const float around = effectDice.range(0.0f, kFullTurn), across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(around), across * std::sin(around), z};
}

}  // namespace

Bounds engine::transformed(const Bounds& local, const Mat4& matrix) {
    Vec3 size;
    // Each local axis adds the size of its share to every world axis. A box of 2 by 4 by 6 given a
    // quarter turn about z becomes 4 by 2 by 6; at a slant the result is roomier than the box
    // itself.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis]) * local.size[axis]);
    return {matrix * Vec4(local.center, 1), size};
}

Bounds MeshRenderer::localBounds() const {
    return mesh ? mesh->bounds : Bounds{};
}
Bounds MeshRenderer::worldBounds() const {
    return engine::transformed(localBounds(), object().node().worldMatrix());
}

// Looks the bones up once, below the object's parent if it has one, and remembers them in the
// order of the skin's joints.
const std::vector<SceneObject>& SkinnedMeshRenderer::bones() {
    if (!bones_.empty()) return bones_;
    engine::Node& model = (object().parent() ? object().parent() : object()).node();
    for (const std::string& joint : skin->joints) {
        engine::Node* bone = model.findDescendant(joint);
        // A joint that is not found gets the model's own node, so that the later bones keep their
        // index.
        bones_.emplace_back(bone ? *bone : model);
    }
    return bones_;
}

void ParticleEmitter::play() {
    if (std::exchange(playing_, true)) return;
    elapsed_ = 0;
    // The burst is only owed here, and comes out with the next advance().
    owed_ = static_cast<float>(burst);
}

void ParticleEmitter::advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position, so gravity already counts in the step in which it
        // acts.
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
    // Particles already in the air live on after the emitter stops, so this comes after they have
    // moved.
    if (!playing_) return;

    elapsed_ += seconds;
    // Fractions carry over: 10 a second over 0.25 seconds owes 2.5, so 2 come out and 0.5 stays,
    // and the next such step makes 3. Low quality halves the rate but not the burst.
    owed_ += rate * seconds * (currentQuality == Quality_Low ? 0.5f : 1);
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    // Checked after emitting, so that even an emitter with no duration gets its burst out.
    playing_ = loop || elapsed_ < duration;
}

// Particles start at a place in the world and do not follow the object afterwards. The distance
// from the centre is drawn evenly, which makes them denser near the middle.
void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i)
        particles_.push_back(
            {.position = object().position() + randomDirection(180) * effectDice.range(0.0f, radius),
             .velocity =
                 object().rotation() * randomDirection(spread) * speed * effectDice.range(0.7f, 1.15f),
             .spin = effectDice.range(0.0f, kFullTurn)});
}

void ParticleEmitter::onAttached() {
    onActiveChanged(isLive());
}

// Either change starts from nothing, so an object switched on again shows no particles from
// before. play() ignores an emitter that is still playing, hence stop() first.
void ParticleEmitter::onActiveChanged(bool active) {
    stop();
    clear();
    if (active && playOnStart) play();
}

void Trail::advance(float elapsed) {
    // New points go in at the front, so the oldest is at the back and dropping can end at the
    // first one young enough.
    for (Point& point : points_) point.age += elapsed;
    while (!points_.empty() && points_.back().age > seconds) points_.pop_back();
    const Vec3 here = object().position();
    if (points_.empty() || glm::distance(points_.front().position, here) > kShortestTrailSegment)
        points_.push_front({here});
}

// The first live camera with the tag, in list order, or null.
Ref<Camera> Camera::main() {
    for (Camera* camera : engine::componentList<Camera>())
        if (camera->isLive() && camera->object().tag() == "MainCamera") return camera;
    return nullptr;
}

// The part of the viewport that is on the screen: from 0.5 to 1.5 across 800 pixels gives 400 to
// 800. At least one pixel remains, so the aspect never divides by zero.
Rect Camera::pixelRect() const {
    const Vec2 screen(screenWidth(), screenHeight());
    const Vec2 low = glm::clamp(Vec2(viewport.x, viewport.y), 0.0f, 1.0f) * screen;
    const Vec2 high = glm::clamp(Vec2(viewport.xMax(), viewport.yMax()), 0.0f, 1.0f) * screen;
    return {low.x, low.y, std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
}

// The inverse of the camera's placement, leaving its scale out. The conjugate undoes the rotation
// only while the quaternion has unit length.
Mat4 Camera::viewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    const Rect pixels = pixelRect();
    const float aspect = pixels.width / pixels.height;
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect, nearClip, farClip);
    // orthographicSize is half the height of the view; the width follows from the aspect.
    const float halfWidth = orthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec4 seen = viewMatrix() * Vec4(point, 1);
    const Vec4 clip = projectionMatrix() * seen;
    // Clip space runs from -1 to 1, so 0.5 becomes a share of 0.75. A point level with the camera
    // has no w to divide by in perspective and is put in the middle.
    const Vec2 share = clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w / 2.0f + 0.5f;
    const Rect pixels = pixelRect();
    // The z is the depth in front of the camera, negative behind it. Check it before using x and
    // y, which come out mirrored for points behind a perspective camera.
    return {pixels.x + share.x * pixels.width, pixels.y + share.y * pixels.height, seen.z};
}

Ray Camera::screenToRay(Vec2 pixel) const {
    const Rect pixels = pixelRect();
    const Mat4 projection = projectionMatrix();
    // Undoes the projection: pixel 600 of 800 lies at 0.5, and dividing by the matrix's scale
    // turns that into an offset at depth 1, or in world units when orthographic.
    const Vec2 across = (pixel - pixels.center()) * 2.0f /
                        Vec2(pixels.width * projection[0][0], pixels.height * projection[1][1]);
    const Quat rotation = object().rotation();
    if (orthographic) return {object().position() + rotation * Vec3(across, nearClip), rotation * kForward};
    // Its depth is exactly 1, so multiplying by nearClip lands on the near plane. Normalizing it
    // earlier would start slanted rays short of that plane.
    const Vec3 toUnitDepth = rotation * Vec3(across, 1);
    return {object().position() + toUnitDepth * nearClip, normalized(toUnitDepth)};
}

void Camera::render() {
    // Without an active canvas nothing is drawn.
    if (engine::Canvas* canvas = engine::activeCanvas()) canvas->drawCamera(*this);
}

Fog& fog() {
    return currentFog;
}
void setQualityLevel(int level) {
    // The best level has the lowest number, which is why it is the lower bound.
    currentQuality = std::clamp<int>(level, Quality_Best, Quality_Low);
}
int qualityLevel() {
    return currentQuality;
}

void changeSight() {
    ++currentSightChanges;
}
int sightChanges() {
    return currentSightChanges;
}

}  // namespace platform

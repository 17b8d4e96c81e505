#pragma once

// What is seen of the scene: meshes, effects, cameras and the picture's settings.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/texture.h"

namespace platform {

namespace engine {
struct Mesh;
struct Skin;
}  // namespace engine

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// A plain value: changing one renderer's material changes no other.
struct Material {
    Texture texture;
    /// An alpha below 1 makes an opaque material see-through.
    Color color = colors::kWhite;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool doubleSided = false;
    bool haze = true;
    Vec2 scroll;  ///< texture coordinates a second

    bool operator==(const Material&) const = default;
};

class MeshRenderer : public Component {
public:
    static constexpr bool kCopiesFields = true;

    /// The first slot.
    Material& material() { return materials.at(0); }
    Bounds localBounds() const;
    Bounds worldBounds() const;

    std::shared_ptr<const engine::Mesh> mesh;
    std::vector<Material> materials;  ///< one for each slot of the mesh
    int detail = 0;                   ///< 0 at every quality, 1 not at the lowest, 2 only at the best
    float drawDistance = 0;           ///< 0 is as far as the camera sees
    /// Boxes in the object's space that between them hold all of the mesh, hugging it more closely
    /// than its bounds do; none for a mesh that its bounds hug well. Only occluders look at them.
    std::vector<Bounds> parts;
};

/// A mesh bent by the bones that stand beside it under its parent.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The bones, in the order of the skin's joints.
    const std::vector<SceneObject>& bones();

    std::shared_ptr<const engine::Skin> skin;

private:
    void onAttached() override { bones_.clear(); }
    std::vector<SceneObject> bones_;
};

/// A soft dark spot on the road under the object, or under one of its bones.
class BlobShadow : public Component {
public:
    static constexpr bool kCopiesFields = true;
    float radius = 0.12f;
    std::string follow;
};

class ParticleEmitter : public Component {
public:
    static constexpr bool kCopiesFields = true;

    struct Particle {
        Vec3 position, velocity;  ///< in the world
        float age = 0;
        float spin = 0;  ///< radians
    };

    void play();
    /// Emits no more; the particles in the air live on.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    void advance(float seconds);
    const std::vector<Particle>& particles() const { return particles_; }

    Material material;
    float rate = 30;  ///< particles a second
    int burst = 0;    ///< particles at once on play()
    float lifetime = 1, speed = 0.5f, gravity = 0;
    float spread = 25;  ///< degrees around local +z
    float radius = 0;
    float sizeFrom = 0.1f, sizeTo = 0.1f;
    Color colorFrom = colors::kWhite, colorTo = colors::kWhite.withAlpha(0);
    bool loop = true;
    float duration = 1;
    bool playOnStart = true;  ///< plays whenever its object becomes active

private:
    void onAttached() override;
    void onActiveChanged(bool active) override;
    void emit(int count);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

/// Walls inside solid, opaque scenery, such as the middle of a row of houses. Each hides whatever lies
/// wholly behind it from an eye that stands where its maker knew every sight line into it to cross a
/// drawn face first. The object's scenery must be drawn whenever the object is live.
class Occluder : public Component {
public:
    static constexpr bool kCopiesFields = true;

    struct Wall {
        std::array<Vec3, 4> corners;  ///< a flat, convex quad, in order round it, in the object's space
        /// Planes in the object's space, as (normal, offset): the wall hides only from an eye on the
        /// positive side of every one.
        std::vector<Vec4> eyeSides;
    };
    std::vector<Wall> walls;
};

/// A ribbon that fades along the way the object came.
class Trail : public Component {
public:
    static constexpr bool kCopiesFields = true;

    struct Point {
        Vec3 position;
        float age = 0;
    };

    void advance(float elapsed);
    const std::deque<Point>& points() const { return points_; }  ///< newest first

    Material material;
    float seconds = 0.3f;
    float startWidth = 0.1f, endWidth = 0;

private:
    void onAttached() override { points_.clear(); }
    void onActiveChanged(bool) override { points_.clear(); }
    std::deque<Point> points_;
};

/// Every live camera draws once a frame, lowest depth first, before the GUI.
class Camera : public Component {
public:
    static constexpr bool kCopiesFields = true;
    enum class Clear { Sky, Color, Depth };

    /// The oldest live camera whose object is tagged "MainCamera".
    static Ref<Camera> main();

    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Ray screenToRay(Vec2 pixel) const;
    /// Draws at once, over whatever the repaint pass has drawn so far. Ignored in any other phase.
    void render();

    /// The viewport clipped to the screen, in pixels from the bottom left.
    Rect pixelRect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Clear clear = Clear::Sky;
    Color background = colors::kBlack;
    std::uint32_t layerMask = ~0u;
    float depth = 0;
    Rect viewport{0, 0, 1, 1};  ///< shares of the screen, from the bottom left
    float fieldOfView = 60;     ///< vertical
    bool orthographic = false;
    float orthographicSize = 1;  ///< half the view's height
    float nearClip = 0.05f, farClip = 23;
};

/// Linear fog. While it is off, the scene's own haze hides the far clip.
struct Fog {
    bool enabled = false;
    Color color = colors::kGray;
    float start = 0, end = 300;
    float density = 0.01f;
};
Fog& fog();

/// Counted from the most detail down.
enum QualityLevel : int { Quality_Best, Quality_Medium, Quality_Low };
/// Sets how much detail the scene draws. The smoothing of edges stays as the window opened with.
void setQualityLevel(int level);
int qualityLevel();

/// Says that what is in sight changes all at once, as when a screen with a world of its own opens.
/// Before the next frame draws, the renderer lets go of every picture that neither its cameras show
/// then nor has been drawn since this call, rather than keeping the old sight's beside the new one's
/// for a while. What both sights show stays, and costs nothing; but after any change but the first,
/// the 3D pictures are all taken in again.
void changeSight();
int sightChanges();

}  // namespace platform

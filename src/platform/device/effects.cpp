// The things a camera sees that are made afresh each frame: shadows, particles and trails.

#include <cmath>

#include "platform/device/scene_renderer.h"
#include "platform/engine/environment.h"
#include "platform/engine/world.h"

namespace platform::device {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};

// Paints a white disc whose alpha is 1 out to 0.35 of the half side and falls smoothly to 0 at
// 0.95. Pixel centres are mapped to -1..1: pixel (16, 16) lies 0.04 out and is solid, while (0,
// 16) lies 0.97 out and is clear. Since the whole rim is clear, the quad shows no hard edge.
Texture makeShadowSpot() {
    constexpr int kSide = 32;
    Texture spot(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float outward = glm::length((Vec2(x, y) + 0.5f) * 2.0f / float{kSide} - 1.0f);
            spot.setPixel(x, y, colors::kWhite.withAlpha(1 - glm::smoothstep(0.35f, 0.95f, outward)));
        }
    return spot;
}

// `right` and `up` are half extents. The order, from top left by way of top right, is the one in
// which QuadList::add hands out texture coordinates.
std::array<Vec3, 4> cornersAround(Vec3 center, Vec3 right, Vec3 up) {
    return {center - right + up, center + right + up, center + right - up, center - right - up};
}

Color mix(Color from, Color to, float t) {
    const Vec4 mixed = glm::mix(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}  // namespace

// Gathers the spots of all shadows into one list and draws them together. A caster whose first
// mesh renderer is not live or is on a hidden layer gets none; a caster without a renderer still
// does.
void SceneRenderer::drawShadows(const Sight& sight) {
    constexpr Color kShade{0.08f, 0.08f, 0.2f, 0.45f};
    constexpr float kAboveRoad = 0.004f;
    constexpr float kFadeHeight = 1.5f;
    const float road = engine::environment().groundHeight;
    engine::forEachLive<BlobShadow>([&](const BlobShadow& shadow) {
        const auto body = shadow.object().getInChildren<MeshRenderer>();
        if (body && (!body->isLive() || !sight.showsLayerOf(body->object()))) return;
        engine::Node* bone =
            shadow.follow.empty() ? nullptr : shadow.object().node().findDescendant(shadow.follow);
        const Vec3 caster = (bone ? SceneObject(*bone) : shadow.object()).position();
        const float height = caster.y - road;
        const Vec3 spot(caster.x, road + kAboveRoad, caster.z);
        // The shade weakens with height: at 0.75 above the road, half of kFadeHeight, its alpha is
        // 0.225 instead of 0.45.
        if (height < -shadow.radius || height > kFadeHeight ||
            !sight.reaches({spot, Vec3(shadow.radius * 2)}))
            return;
        quads_.add(cornersAround(spot, kRight * shadow.radius, kForward * shadow.radius), kWholePicture,
                   kShade.withAlpha(lerpClamped(kShade.a, 0, height / kFadeHeight)));
    });
    if (!shadowSpot_) shadowSpot_ = makeShadowSpot();
    drawQuads({.texture = shadowSpot_, .blend = Blend::Alpha});
}

// Each particle is a square turned by its spin in the camera's own plane, then by the camera's
// rotation, so that it faces the viewer. `across` is half a side: at spin 0 and size 2 it is (1,
// 0, 0), and the up vector is (0, 1, 0).
void SceneRenderer::drawParticles(const ParticleEmitter& emitter, const Sight& sight) {
    if (!sight.showsLayerOf(emitter.object())) return;
    for (const ParticleEmitter::Particle& particle : emitter.particles()) {
        const float life = particle.age / emitter.lifetime;
        const float size = lerpClamped(emitter.sizeFrom, emitter.sizeTo, life);
        if (!sight.reaches({particle.position, Vec3(size)})) continue;
        const Vec3 across = Vec3(std::cos(particle.spin), std::sin(particle.spin), 0) * size / 2.0f;
        quads_.add(cornersAround(particle.position, sight.rotation * across,
                                 sight.rotation * Vec3(-across.y, across.x, 0)),
                   kWholePicture, mix(emitter.colorFrom, emitter.colorTo, life));
    }
    drawQuads(emitter.material);
}

// Joins neighbouring points into a ribbon. Each piece is widened at right angles to both its own
// direction and the line to the eye, so it turns its broad side to the camera. Fewer than two
// points draw nothing.
void SceneRenderer::drawTrail(const Trail& trail, const Sight& sight) {
    if (!sight.showsLayerOf(trail.object())) return;
    const auto& points = trail.points();
    const auto lifeAt = [&](std::size_t i) { return points[i].age / trail.seconds; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 head = points[i].position, tail = points[i + 1].position;
        const Vec3 across = normalized(glm::cross(tail - head, sight.eye - head)) / 2.0f;
        const Vec3 headEdge = across * lerpClamped(trail.startWidth, trail.endWidth, lifeAt(i));
        const Vec3 tailEdge = across * lerpClamped(trail.startWidth, trail.endWidth, lifeAt(i + 1));
        // The texture runs along the trail by age, while the alpha is that of the piece's head. In
        // a trail of 2 s, points aged 0.5 and 1 s give u from 0.25 to 0.5 and an alpha of 0.75.
        quads_.add({head + headEdge, tail + tailEdge, tail - tailEdge, head - headEdge},
                   {lifeAt(i), 0, lifeAt(i + 1) - lifeAt(i), 1}, colors::kWhite.withAlpha(1 - lifeAt(i)));
    }
    drawQuads(trail.material);
}

// Draws the gathered quads and empties the list for the next batch. The material is a copy, so the
// changes here do not reach the emitter or trail. The quads carry no normals, hence no lighting,
// and they fade through their tint's alpha, hence blending even for an opaque material.
void SceneRenderer::drawQuads(Material material) {
    if (quads_.indices.empty()) return;
    material.lit = false;
    material.doubleSided = true;
    if (!isSeeThrough(material)) material.blend = Blend::Alpha;
    const Mat4 inWorld;
    shaders_.prepare(material, SurfaceShaders::Geometry::Rigid, {&inWorld, 1});
    effectMesh_.fill(quads_.vertices, quads_.indices, GL_STREAM_DRAW);
    effectMesh_.draw({0, static_cast<int>(quads_.indices.size())});
    quads_.clear();
}

}  // namespace platform::device

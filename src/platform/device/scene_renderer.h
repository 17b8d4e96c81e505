#pragma once

#include "platform/device/occlusion_map.h"
#include "platform/device/surface_shaders.h"

namespace platform::device {

/// What a camera can see.
class Sight {
public:
    explicit Sight(const Camera& camera);

    bool showsLayerOf(SceneObject object) const { return layerMask_ >> object.layer() & 1; }
    bool reaches(const Bounds& bounds) const;
    float distanceTo(const Bounds& bounds) const;

    Vec3 eye;
    Quat rotation;

private:
    std::uint32_t layerMask_;
    std::array<Vec4, 6> planes_;
};

/// Draws the scene into the bound framebuffer.
class SceneRenderer {
public:
    explicit SceneRenderer(Uploads& uploads);
    void draw(const Camera& camera);
    /// Tells the uploads every picture that the camera would draw now.
    void keepInSight(const Camera& camera);

private:
    /// One material slot of one visible mesh.
    struct Piece {
        MeshRenderer* renderer;
        std::size_t slot;
        float distance;

        const Material& material() const { return renderer->materials[slot]; }
        bool canShareDrawWith(const Piece& other) const;
    };

    void gatherPieces(const Sight& sight);
    /// Whether occluding walls hide all of it; `bounds` are its bounds in the world.
    bool isHidden(MeshRenderer& renderer, const Bounds& bounds) const;
    void drawOpaquePieces();
    void drawPieces(std::span<const Piece> alike);
    void drawSky();
    Material skyMaterial() const;

    // effects.cpp
    void drawShadows(const Sight& sight);
    void drawParticles(const ParticleEmitter& emitter, const Sight& sight);
    void drawTrail(const Trail& trail, const Sight& sight);
    void drawQuads(Material material);

    Uploads& uploads_;
    SurfaceShaders shaders_;
    OcclusionMap occlusion_;
    engine::Mesh skyDome_;
    Texture shadowSpot_;
    GlMesh effectMesh_;
    QuadList quads_;
    std::vector<Piece> opaque_, seeThrough_;
    std::vector<Mat4> matrices_;
};

}  // namespace platform::device

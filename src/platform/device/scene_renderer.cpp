/*
 * Draws what one camera sees, and can list the pictures that this would need without drawing.
 * `Sight` holds the camera's planes and layers; `gatherPieces` uses it and the occlusion map to
 * fill `opaque_` and `seeThrough_` afresh. Opaque pieces go first, nearest first and in batches,
 * then sky and shadows, then see-through pieces from the farthest, then trails and particles.
 * `matrices_` is scratch space that `drawPieces` refills for each call.
 */
#include "platform/device/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/environment.h"
#include "platform/engine/world.h"

namespace platform::device {
namespace {

using Geometry = SurfaceShaders::Geometry;

// Matches the exact type only: a class derived from `SkinnedMeshRenderer` would be drawn as rigid.
SkinnedMeshRenderer* asSkinned(MeshRenderer* renderer) {
    return typeid(*renderer) == typeid(SkinnedMeshRenderer) ? static_cast<SkinnedMeshRenderer*>(renderer)
                                                            : nullptr;
}

// A renderer's detail counts up from the least, and the quality levels count down from the most.
bool isDrawnAtThisQuality(const MeshRenderer& renderer) {
    // At `Quality_Low` the right side is 0, so a renderer with detail 1 is left out; one level
    // better lets it in.
    return renderer.detail <= Quality_Low - qualityLevel();
}

Bounds drawnBounds(MeshRenderer& renderer) {
    const Bounds bounds = renderer.worldBounds();
    // The cube's side is one and a half times the box's diagonal: a box of 1 by 2 by 2 has a
    // diagonal of 3, so the cube is 4.5 wide and reaches 2.25 each way. A skinned renderer needs
    // at least one bone here.
    SkinnedMeshRenderer* skinned = asSkinned(&renderer);
    // A pose can reach anywhere around the first bone.
    return skinned ? Bounds{skinned->bones().front().position(), Vec3(glm::length(bounds.size) * 1.5f)}
                   : bounds;
}

// Each ring has 17 vertices for 16 sides: the last repeats the first's place but has u = 1, so the
// clouds do not run backwards across the seam. v is 1 at the horizon and 0 at 45 degrees; beyond
// these it leaves that range, and the sky's sampler clamps it.
engine::Mesh makeSkyDome() {
    constexpr int kSides = 16;
    constexpr float kCloudTop = 45;
    constexpr float kRings[] = {-90, 0, 5, 11, 18, 26, 35, kCloudTop, 90};
    engine::Mesh dome;
    for (float elevation : kRings)
        for (int side = 0; side <= kSides; ++side) {
            const float share = static_cast<float>(side) / kSides;
            dome.vertices.push_back({.position = fromEuler({-elevation, share * 360, 0}) * kForward,
                                     .uv = {share, 1 - elevation / kCloudTop}});
        }
    for (std::uint32_t ring = 0; ring + 1 < std::size(kRings); ++ring)
        for (std::uint32_t side = 0; side < kSides; ++side)
            for (std::uint32_t corner : {0, kSides + 1, kSides + 2, 0, kSides + 2, 1})
                dome.indices.push_back(ring * (kSides + 1) + side + corner);
    dome.slots = {{0, static_cast<int>(dome.indices.size())}};
    return dome;
}

void clearView(const Camera& camera) {
    const Rect area = camera.pixelRect();
    const glm::ivec4 pixels = glm::round(Vec4(area.x, area.y, area.width, area.height));
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    // `glClear` obeys the depth mask, which a see-through material may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.clear != Camera::Clear::Color) return;
    // `glClear` ignores the viewport, so the scissor is what keeps the background colour inside
    // this camera's area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Sight::Sight(const Camera& camera)
    : eye(camera.object().position()), rotation(camera.object().rotation()), layerMask_(camera.layerMask) {
    // A point is in view where -w <= x, y, z <= w in clip space. Each plane is one of those six
    // tests, made of matrix rows; transposing lets the rows be read as columns. The planes are not
    // normalised, so only the sign of a result has meaning.
    const Mat4 rows = glm::transpose(camera.projectionMatrix() * camera.viewMatrix());
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

// Tests the box's farthest corner along each plane's normal. A box is refused only if it lies
// wholly behind one plane, so one near a corner of the view may pass though it is out of sight.
bool Sight::reaches(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) +
                   glm::dot(glm::abs(Vec3(plane)), bounds.size / 2.0f) >=
               0;
    });
}

// Measures to the nearest point of the box, and is 0 inside it. With the eye 10 away along x from
// the centre of a box 4 wide, the gap is 10 - 2 = 8.
float Sight::distanceTo(const Bounds& bounds) const {
    return glm::length(glm::max(glm::abs(eye - bounds.center) - bounds.size / 2.0f, 0.0f));
}

// Skinned pieces are refused because their matrices are the bones of one body, not one matrix for
// each copy.
bool SceneRenderer::Piece::canShareDrawWith(const Piece& other) const {
    return renderer->mesh == other.renderer->mesh && slot == other.slot && !asSkinned(renderer) &&
           material() == other.material();
}

SceneRenderer::SceneRenderer(Uploads& uploads)
    : uploads_(uploads), shaders_(uploads), skyDome_(makeSkyDome()) {}

void SceneRenderer::draw(const Camera& camera) {
    const Sight sight(camera);
    clearView(camera);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    shaders_.beginCamera(camera);

    // Must come before `gatherPieces`, which asks the map what is hidden.
    occlusion_.begin(camera);
    gatherPieces(sight);
    drawOpaquePieces();
    if (camera.clear == Camera::Clear::Sky) {
        drawSky();
        drawShadows(sight);
    }
    // Blending depends on order, so these go farthest first and one at a time; batching
    // look-alikes would pull some out of their turn.
    std::ranges::sort(seeThrough_, std::greater{}, &Piece::distance);
    for (const Piece& piece : seeThrough_) drawPieces({&piece, 1});
    engine::forEachLive<Trail>([&](const Trail& trail) { drawTrail(trail, sight); });
    engine::forEachLive<ParticleEmitter>(
        [&](const ParticleEmitter& emitter) { drawParticles(emitter, sight); });
}

// Follows the same choices as `draw`, so a new kind of drawn picture has to be added in both.
// Trails and emitters are checked by layer alone.
void SceneRenderer::keepInSight(const Camera& camera) {
    const Sight sight(camera);
    const auto keep = [&](const Material& material) {
        if (material.texture) uploads_.keepInSight(*material.texture.image());
    };
    occlusion_.begin(camera);
    gatherPieces(sight);
    for (const auto* pieces : {&opaque_, &seeThrough_})
        for (const Piece& piece : *pieces) keep(piece.material());
    if (camera.clear == Camera::Clear::Sky) {
        keep(skyMaterial());
        keep({.texture = shadowSpot_});
    }
    engine::forEachLive<Trail>([&](const Trail& trail) {
        if (sight.showsLayerOf(trail.object())) keep(trail.material);
    });
    engine::forEachLive<ParticleEmitter>([&](const ParticleEmitter& emitter) {
        if (sight.showsLayerOf(emitter.object())) keep(emitter.material);
    });
}

void SceneRenderer::gatherPieces(const Sight& sight) {
    opaque_.clear();
    seeThrough_.clear();
    engine::forEachLive<MeshRenderer>([&](MeshRenderer& renderer) {
        if (!renderer.mesh || !isDrawnAtThisQuality(renderer) || !sight.showsLayerOf(renderer.object()))
            return;
        const Bounds bounds = drawnBounds(renderer);
        const float distance = sight.distanceTo(bounds);
        // A draw distance of 0 or less means no limit. The occlusion test comes last, so it is
        // spared for whatever the other tests refuse.
        if (!sight.reaches(bounds) || (renderer.drawDistance > 0 && distance > renderer.drawDistance) ||
            isHidden(renderer, bounds))
            return;
        // A slot without a material, or a material without a slot, is not drawn. One mesh can put
        // pieces in both lists.
        for (std::size_t slot = 0; slot < std::min(renderer.materials.size(), renderer.mesh->slots.size());
             ++slot)
            (isSeeThrough(renderer.materials[slot]) ? seeThrough_ : opaque_)
                .push_back({&renderer, slot, distance});
    });
}

bool SceneRenderer::isHidden(MeshRenderer& renderer, const Bounds& bounds) const {
    // A pose's bounds are a guess, and not sure to hold all of it.
    if (asSkinned(&renderer)) return false;
    if (occlusion_.hides(bounds)) return true;
    const Mat4 toWorld = renderer.object().node().worldMatrix();
    // A box too big for one wall to hide may still have each part behind a different wall. The
    // check for no parts matters, since `all_of` is true of an empty list.
    return !renderer.parts.empty() && std::ranges::all_of(renderer.parts, [&](const Bounds& part) {
        return occlusion_.hides(engine::transformed(part, toWorld));
    });
}

void SceneRenderer::drawOpaquePieces() {
    // Nearest first, so that what they hide is never shaded; each takes its look-alikes along.
    std::ranges::stable_sort(opaque_, {}, &Piece::distance);
    // Look-alikes move up right behind `first`, and both groups keep their order by distance.
    // `first` itself stays put, as the test reads it throughout. Those beyond `kMostJoints` stay
    // next in line and start the following batch.
    for (auto first = opaque_.begin(); first != opaque_.end();) {
        const auto others = std::stable_partition(
            first + 1, opaque_.end(), [&](const Piece& piece) { return first->canShareDrawWith(piece); });
        const auto end = first + std::min<std::ptrdiff_t>(others - first, engine::kMostJoints);
        drawPieces({first, end});
        first = end;
    }
}

// Takes mesh, slot and material from the front piece, so all the pieces must be able to share a
// draw; a skinned one comes alone.
void SceneRenderer::drawPieces(std::span<const Piece> alike) {
    const Piece& piece = alike.front();
    SkinnedMeshRenderer* skinned = asSkinned(piece.renderer);
    matrices_.clear();
    if (skinned) {
        // Before each push the size of `matrices_` is the bone's own index, which pairs it with
        // its inverse bind matrix.
        for (SceneObject bone : skinned->bones())
            matrices_.push_back(bone.node().worldMatrix() *
                                skinned->skin->inverseBindMatrices[matrices_.size()]);
    } else {
        for (const Piece& each : alike) matrices_.push_back(each.renderer->object().node().worldMatrix());
    }
    shaders_.prepare(piece.material(), skinned ? Geometry::Skinned : Geometry::Rigid, matrices_);
    const engine::Mesh& mesh = *piece.renderer->mesh;
    uploads_.mesh(mesh).draw(mesh.slots[piece.slot], static_cast<int>(alike.size()));
}

// Without clouds the shader draws the plain gradient. Culling is off because the dome is seen from
// inside.
Material SceneRenderer::skyMaterial() const {
    return {.texture = qualityLevel() != Quality_Low ? engine::environment().clouds : Texture(),
            .doubleSided = true};
}

void SceneRenderer::drawSky() {
    shaders_.prepare(skyMaterial(), Geometry::Sky, {});
    uploads_.mesh(skyDome_).draw(skyDome_.slots.front());
}

}  // namespace platform::device

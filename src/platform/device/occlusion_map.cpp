/*
 * Finds boxes that lie wholly behind walls, as a perspective camera sees them. `begin` lays the
 * walls over a coarse grid on the picture, where each cell keeps the distance of the nearest wall
 * that covers it whole. `hides` then compares a box's nearest corner with every cell the box may
 * touch. What it answers holds for the camera last given to `begin`, and doubtful cases count as
 * not hidden.
 */
#include "platform/device/occlusion_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/world.h"

namespace platform::device {
namespace {

// Cells over the picture's width and height: fine enough for a house far down a street to fill some.
constexpr int kColumns = 48, kRows = 80;
// Marks a cell that no wall fills: no box is farther than this, so none is hidden there.
constexpr float kNowhere = std::numeric_limits<float>::infinity();

// Takes -1..1 to a cell. Of 48 columns, 0 falls in 24; 1 would give 48 and is held to 47, as is
// anything beyond the edge.
int cellAt(float place, int count) {
    return std::clamp(static_cast<int>(std::floor((place + 1) / 2 * count)), 0, count - 1);
}

float cellEdge(int cell, int count) {
    return static_cast<float>(cell) / count * 2 - 1;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool showsLayerOf(const Camera& camera, SceneObject object) {
    return camera.layerMask >> object.layer() & 1;
}

}  // namespace

void OcclusionMap::begin(const Camera& camera) {
    // Stays true for an orthographic camera, whose clip w does not grow with distance, so `hides`
    // then returns before it reads `distances_`.
    isEmpty_ = true;
    if (camera.orthographic) return;
    toClip_ = camera.projectionMatrix() * camera.viewMatrix();
    nearClip_ = camera.nearClip;
    distances_.assign(kColumns * kRows, kNowhere);
    const Vec4 eye(camera.object().position(), 1);
    engine::forEachLive<Occluder>([&](const Occluder& occluder) {
        if (!showsLayerOf(camera, occluder.object())) return;
        const Mat4 toWorld = occluder.object().node().worldMatrix();
        // The eye is taken into the occluder's own space, where `eyeSides` are planes. A wall
        // counts only if the eye is strictly on the positive side of all of them.
        const Vec4 eyeInside = glm::inverse(toWorld) * eye;
        for (const Occluder::Wall& wall : occluder.walls) {
            if (!std::ranges::all_of(wall.eyeSides, [&](Vec4 side) { return glm::dot(side, eyeInside) > 0; }))
                continue;
            std::array<Vec3, 4> corners;
            for (int i = 0; i < 4; ++i) corners[i] = toWorld * Vec4(wall.corners[i], 1);
            addWall(corners);
        }
    });
}

// In perspective, w is the distance along the view direction. `place` means something only in
// front of the camera, so callers check the distance before they use it.
OcclusionMap::Seen OcclusionMap::see(Vec3 point) const {
    const Vec4 clip = toClip_ * Vec4(point, 1);
    return {Vec2(clip) / clip.w, clip.w};
}

void OcclusionMap::addWall(const std::array<Vec3, 4>& corners) {
    std::array<Seen, 4> seen;
    for (int i = 0; i < 4; ++i) seen[i] = see(corners[i]);
    // A wall that the near clip cuts is not whole on the picture.
    if (std::ranges::any_of(seen, [&](const Seen& corner) { return corner.distance <= nearClip_; })) return;
    // The whole wall is taken to be as far as its farthest corner, so a slanting wall does not
    // hide what stands in front of its far end.
    const float farthest = std::ranges::max(seen, {}, &Seen::distance).distance;
    // Corners may run either way round on the picture; the sign makes `isInside` work for both. It
    // relies on them following the outline of a convex shape.
    const float turn = cross(seen[1].place - seen[0].place, seen[2].place - seen[0].place) > 0 ? 1 : -1;
    const auto isInside = [&](Vec2 point) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 from = seen[i].place, to = seen[(i + 1) % 4].place;
            if (turn * cross(to - from, point - from) < 0) return false;
        }
        return true;
    };
    Vec2 low(kNowhere), high(-kNowhere);
    for (const Seen& corner : seen) {
        low = glm::min(low, corner.place);
        high = glm::max(high, corner.place);
    }
    if (high.x < -1 || high.y < -1 || low.x > 1 || low.y > 1) return;
    for (int row = cellAt(low.y, kRows); row <= cellAt(high.y, kRows); ++row)
        for (int column = cellAt(low.x, kColumns); column <= cellAt(high.x, kColumns); ++column) {
            const float left = cellEdge(column, kColumns), right = cellEdge(column + 1, kColumns);
            const float bottom = cellEdge(row, kRows), top = cellEdge(row + 1, kRows);
            // With all four corners inside a convex wall, the whole cell is. Cells covered in part
            // are passed over, even if two walls fill one between them.
            if (!isInside({left, bottom}) || !isInside({right, bottom}) || !isInside({left, top}) ||
                !isInside({right, top}))
                continue;
            float& distance = distances_[row * kColumns + column];
            // Walls at 10 and 25 leave 10, the one that hides more.
            distance = std::min(distance, farthest);
            isEmpty_ = false;
        }
}

bool OcclusionMap::hides(const Bounds& bounds) const {
    if (isEmpty_) return false;
    Vec2 low(kNowhere), high(-kNowhere);
    float nearest = kNowhere;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the signs: 5 gives (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Seen seen = see(bounds.center + sign * bounds.size / 2.0f);
        // A box that reaches the near clip has no sound outline on the picture.
        if (seen.distance <= nearClip_) return false;
        nearest = std::min(nearest, seen.distance);
        low = glm::min(low, seen.place);
        high = glm::max(high, seen.place);
    }
    // Without this, `cellAt` would push a box beside the picture into the edge cells and judge it
    // by them.
    if (high.x < -1 || high.y < -1 || low.x > 1 || low.y > 1) return false;
    // One cell is enough to show the box. Behind a wall at 12, a box whose nearest corner is at 15
    // is hidden, one at 12 is not.
    for (int row = cellAt(low.y, kRows); row <= cellAt(high.y, kRows); ++row)
        for (int column = cellAt(low.x, kColumns); column <= cellAt(high.x, kColumns); ++column)
            if (distances_[row * kColumns + column] >= nearest) return false;
    return true;
}

}  // namespace platform::device

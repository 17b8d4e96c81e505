/*
 * Measures how close the camera comes to the town's walls and how sharply it turns. The
 * constructor cuts the scenery's triangles at a few heights into wall segments and files them by
 * ground cell; `look` then compares the camera with the segments of its own cell and keeps the
 * worst values, which `expectSteadyAndClear` judges.
 */
#include "run/camera_watch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/hero.h"
#include "platform/engine/model.h"
#include "platform/rendering.h"
#include "playtest/game_state.h"
#include "run/math.h"

namespace {

/// The town is sliced around the height of the camera.
constexpr float kCutHeights[] = {0.72f, 0.76f, 0.8f, 0.84f, 0.88f};

/// The corners of the near plane reach this far.
constexpr float kLensRadius = 0.067f;
constexpr float kMostDegreesAFrame = 7;

// Rounds down below zero as well: -0.5 belongs to cell -1, where a plain cast would put it into
// cell 0.
int cellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

}  // namespace

CameraWatch::CameraWatch() {
    survey(platform::findObject("Terrian"));
    // Without walls the clearance check would pass whatever the camera did.
    if (wallsNear.empty()) throw std::runtime_error("The town has no walls");
}

void CameraWatch::survey(SceneObject scenery) {
    for (SceneObject child : scenery.children()) survey(child);
    const auto renderer = scenery.get<platform::MeshRenderer>();
    if (!renderer) return;

    const platform::engine::Mesh& mesh = *renderer->mesh;
    mesh.bringBack();
    std::vector<Vec3> points;
    for (const auto& vertex : mesh.vertices) points.push_back(scenery.toWorld(vertex.position));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (float height : kCutHeights)
            addOutline({points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]},
                       height);
    }
}

void CameraWatch::addOutline(const Vec3 (&triangle)[3], float height) {
    std::vector<Vec3> ends;
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3 &from = triangle[corner], &to = triangle[(corner + 1) % 3];
        // Going round a triangle, the side of the cut changes either not at all or twice, so there
        // are no ends or exactly two. An edge from 0.6 to 1 cut at 0.8 gives its midpoint.
        if ((from.y < height) != (to.y < height))
            ends.push_back(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
    }
    if (ends.empty()) return;

    // Widened by the largest distance that counts, so a look into the camera's own cell finds each
    // wall within reach.
    const Vec3 low = glm::min(ends[0], ends[1]) - kFarEnough, high = glm::max(ends[0], ends[1]) + kFarEnough;
    for (int x = cellOf(low.x); x <= cellOf(high.x); ++x) {
        for (int z = cellOf(low.z); z <= cellOf(high.z); ++z)
            wallsNear[{x, z}].emplace_back(ends[0], ends[1]);
    }
}

void CameraWatch::look() {
    const SceneObject camera = playtest::hero()._MainCam;
    const Vec3 now = camera.position();
    for (const auto& [from, to] : wallsNear[{cellOf(now.x), cellOf(now.z)}]) {
        const Vec3 spot = ZUQ_Math::ProjectPointOnLineSegment(from, to, now);
        if (glm::distance(now, spot) >= nearestWall) continue;
        nearestWall = glm::distance(now, spot);
        nearestSpot = spot;
    }

    // The first look after a reset has no earlier direction to compare with.
    if (frames > 0) sharpestTurn = std::max(sharpestTurn, platform::angleBetween(facing, camera.forward()));
    ++frames;
    facing = camera.forward();
}

void CameraWatch::expectSteadyAndClear() const {
    EXPECT_GT(nearestWall, kLensRadius)
        << "at " << nearestSpot.x << ", " << nearestSpot.y << ", " << nearestSpot.z;
    EXPECT_LT(sharpestTurn, kMostDegreesAFrame);
}

void CameraWatch::reset() {
    nearestWall = kFarEnough;
    sharpestTurn = 0;
    frames = 0;
}

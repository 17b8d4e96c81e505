#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/types.h"

/// Keeps the worst that the run's camera has done since the last `reset`.
class CameraWatch {
public:
    /// Surveys the town's walls, shown or not.
    CameraWatch();

    /// Once a frame, after the camera has moved.
    void look();
    void reset();
    /// Fails the test if it has swung round in a frame, or cut into anything. Its place may leap
    /// where the hero's does, as in some junctions.
    void expectSteadyAndClear() const;

private:
    using Cell = std::pair<int, int>;
    using Wall = std::pair<Vec3, Vec3>;

    void survey(SceneObject scenery);
    void addOutline(const Vec3 (&triangle)[3], float height);

    static constexpr float kFarEnough = 1;
    float nearestWall = kFarEnough;  ///< of anything that stands at the camera's height
    float sharpestTurn = 0;          ///< degrees in a frame

    std::map<Cell, std::vector<Wall>> wallsNear;
    int frames = 0;
    Vec3 facing;
    Vec3 nearestSpot;
};

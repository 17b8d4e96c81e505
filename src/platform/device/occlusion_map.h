#pragma once

#include <vector>

#include "platform/rendering.h"

namespace platform::device {

/// A coarse picture, for one camera, of how far away the walls that hide things are. A cell holds a
/// distance only where one wall covers all of the cell, and then the farthest that wall reaches, so
/// what it says is hidden is hidden in every pixel.
class OcclusionMap {
public:
    /// Gathers the walls of the live occluders on the camera's layers. An orthographic camera takes
    /// none, and so hides nothing.
    void begin(const Camera& camera);
    /// Whether walls hide all of the box from the camera.
    bool hides(const Bounds& bounds) const;

private:
    struct Seen {
        Vec2 place;      ///< on the picture, from -1 to 1
        float distance;  ///< in front of the camera
    };

    Seen see(Vec3 point) const;
    void addWall(const std::array<Vec3, 4>& corners);

    Mat4 toClip_;
    float nearClip_ = 0;
    bool isEmpty_ = true;
    std::vector<float> distances_;
};

}  // namespace platform::device

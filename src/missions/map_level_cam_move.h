#pragma once

#include <vector>

#include "core/types.h"

/// Moves the main camera along the mission map's loop: a short glide on entry, then drags and
/// coasting.
class MapLevelCamMove {
public:
    MapLevelCamMove();

    /// Puts the camera a few buttons before the chosen point and starts the glide.
    void setCameraStartPos();
    /// Once in every late update on the map.
    void checkCamStep();

    static inline bool bMapScreenStartAnim = false;  ///< the glide is running

    std::vector<Vec3> cameraPosList;
    int idx = 0;            ///< the segment the camera is in
    float camMoveDist = 0;  ///< how far along it
};

#pragma once

#include "core/types.h"

/// The quadratic arc that a coin or the bag flies.
struct ZUQ_CoinAnimation {
    Vec3 StrtPos;
    Vec3 IntermediatePos;  ///< the control point
    Vec3 TarPos;
    float fTime = 0;  ///< progress, 0 to 1

    /// Where the flying object is now.
    Vec3 position() const {
        const float rest = 1 - fTime;
        return rest * rest * StrtPos + 2 * rest * fTime * IntermediatePos + fTime * fTime * TarPos;
    }
};

#pragma once

#include "core/types.h"

/// Smooths the device's acceleration for steering by tilt.
class ZUQ_AcceleroMeter {
public:
    /// Adds a sample and gives the smoothed value.
    Vec3 LowPassFilter(Vec3 AccelValue);

    float LowPassFilterFactor = 0.1f;  ///< the weight of a new sample
    float xFilt = 0, yFilt = 0, zFilt = 0;
};

/*
 * Keeps an exponential moving average per axis: from zero, a steady 1 reads 0.1, then 0.19.
 */
#include "run/accelero_meter.h"

Vec3 ZUQ_AcceleroMeter::LowPassFilter(Vec3 AccelValue) {
    const Vec3 filtered = glm::mix(Vec3(xFilt, yFilt, zFilt), AccelValue, LowPassFilterFactor);
    xFilt = filtered.x;
    yFilt = filtered.y;
    zFilt = filtered.z;
    return filtered;
}

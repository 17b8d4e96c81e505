#pragma once

#include <string>

/// One hero's line of "Info/objDetails". Speeds are units a second; energy runs from 0 to 1.
struct ZUQ_HeroData {
    std::string Name;
    int nIndex = 0;
    float BaseSpeed = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float prevSpdProPortion = 0;  ///< how much of his old speed carries into a new one
    float SpdAccelerationFactor = 0;
    float EnergyDeAccelerationFactorPerSecond = 0;  ///< energy lost each second
    float EnergyIncreasingMinValue = 0;
    float EnergyIncreasingMaxVal = 0;  ///< what a small health pack gives
};

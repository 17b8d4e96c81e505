#pragma once

#include <array>

#include "missions/mission_types.h"

inline constexpr int kGeneratedLevelCount = 2000;

// A level code is mission kind x 5 + base level.
inline constexpr int kLevelCodeCount = kMissionTypeCount * kBaseLevelCount;
constexpr int missionTypeOfCode(int code) {
    return code / kBaseLevelCount % kMissionTypeCount;
}
constexpr int baseLevelOfCode(int code) {
    return code % kBaseLevelCount;
}

/// The sum of the weights by which codes are drawn.
inline constexpr int kLevelCodeWeightSum = 3975;
/// The first code at which the running sum of the weights reaches `threshold`.
int levelCodeAtWeight(int threshold);

/// The codes of the levels after the predefined ones. The same in every build, since saved games
/// rely on it.
const std::array<int, kGeneratedLevelCount>& generatedLevelCodes();

/*
 * Turns the figures of a mission into points, and points into stars and text, without changing the
 * hero. goalPoints picks a rule by mission type, and most rules end in pointsFor, which gives a
 * proportional share of kMostForGoal. The rules may leave the range from 0 to kMostForGoal,
 * because goalPoints clamps the result.
 */
#include "opponents/score_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/constants.h"
#include "core/hero.h"
#include "run/path_info.h"

namespace {

using C = ZUQ_Constants;

// With 75 left of 100 this gives 35000 / 100 * 75 = 26250. A whole of 0 or less gives full points
// and avoids the division. A negative `left` gives negative points.
float pointsFor(float left, float whole) {
    return whole > 0 ? kMostForGoal / whole * left : kMostForGoal;
}

/// Every chance used beyond the target costs its share.
float pointsForChances(int chances, int wasted) {
    // A negative `wasted`, from crossing fewer items than the target, must not add points. With 15
    // chances and 3 wasted, 12 / 15 of 35000 is 28000.
    return pointsFor(static_cast<float>(chances - std::max(wasted, 0)), static_cast<float>(chances));
}

// nTargetCount serves as a limit of distance or of seconds, depending on the inner type. Energy is
// compared as a percentage: a meter at 0.5 against a HeroStartEnergy of 100 gives 17500.
float catchingPoints(const ZUQ_Hero& hero, double seconds) {
    const ZUQ_Missions& level = hero.pMissionData;
    const auto limit = static_cast<float>(level.nTargetCount);
    switch (level.nCatchingInnerItemType) {
        case CT_Energy:
            return pointsFor(100 * hero.PlayerObj->nEnergyMeter, static_cast<float>(level.HeroStartEnergy));
        case CT_Dist:
            return pointsFor(limit - hero.PlayerObj->fTotDistTraveled * C::GAME_TO_REAL_WORLD_DIST_MULTIPLIER,
                             limit);
        default: return pointsFor(limit - static_cast<float>(seconds), limit);
    }
}

/// Streets are not straight, so only a detour beyond a fair way there and back costs points.
float bringBackPoints(const ZUQ_Hero& hero) {
    constexpr float kFairWay = 3.9f, kLongestDetour = 1.5f, kAtStake = 10000;
    const float longest = kLongestDetour * hero.BB_TarAbsDistfrmStrt;
    if (longest <= 0) return kMostForGoal;
    // For a target 100 away, 390 is fair and 150 more is the longest detour. After 465 the detour
    // is 75, which leaves 5000 + 25000 = 30000 points. The clamp keeps the result from falling
    // below 25000.
    const float detour =
        std::clamp(hero.PlayerObj->fTotDistTraveled - kFairWay * hero.BB_TarAbsDistfrmStrt, 0.0f, longest);
    return (longest - detour) / longest * kAtStake + (kMostForGoal - kAtStake);
}

float multipleCollectionPoints(const ZUQ_Hero& hero) {
    int chances = 0, wasted = 0;
    for (int row = 0; row < kMultipleCollectionRows; ++row) {
        const int target = hero.pMissionData.nMultipleCollectionDatas[row][MCD_Target];
        chances += chancesFor(target, C::fMissionItemMissingProb);
        // Floored row by row, so a row with few crossings cannot make up for waste in another.
        wasted += std::max(hero.nNoOfMultiColObjCrossedUntillTargetAcheived[row] - target, 0);
    }
    return pointsForChances(chances, wasted);
}

float unclampedGoalPoints(const ZUQ_Hero& hero, double seconds) {
    const ZUQ_Missions& level = hero.pMissionData;
    const int wasted = hero.nNoOfCollectionObjHeroCrossed - level.nTargetCount;
    const int letters = static_cast<int>(level.WordTobeFind.size());
    switch (level.nMissionType) {
        case MT_Collection:
            return pointsForChances(chancesFor(level.nTargetCount, C::fMissionItemMissingProb), wasted);
        case MT_Challenges:
            return pointsForChances(chancesFor(level.nTargetCount, C::fChallengeItemCrossedProb), wasted);
        case MT_Catching: return catchingPoints(hero, seconds);
        // Each letter of the word is one chance: crossing 8 letters for a word of 5 wastes 3 and
        // leaves 14000 points.
        case MT_WordFinding: return pointsForChances(letters, hero.nNoOf_WF_CharCrossed - letters);
        case MT_BringBackHere: return bringBackPoints(hero);
        case MT_MultipleCollection: return multipleCollectionPoints(hero);
        default: return 0;
    }
}

}  // namespace

int chancesFor(int target, float spareShare) {
    const auto needed = static_cast<float>(target);
    // Rounds up, so a fraction still yields a whole item: a target of 10 with a share of 0.25
    // gives 13.
    return static_cast<int>(std::ceil(spareShare * needed + needed));
}

float goalPoints(const ZUQ_Hero& hero, double seconds) {
    return std::clamp(unclampedGoalPoints(hero, seconds), 0.0f, kMostForGoal);
}

float timePoints(double seconds) {
    constexpr float kSlowestSeconds = 300;
    // Only whole seconds count: 90.7 becomes 90, leaving 210 / 300 of 15000, or 10500 points. From
    // 300 seconds on there are none.
    const float left = kSlowestSeconds - static_cast<float>(std::trunc(seconds));
    return std::clamp(left / kSlowestSeconds * kMostForTime, 0.0f, kMostForTime);
}

int starsFor(float goalPoints) {
    // The limits are exclusive: exactly 25000 gives two stars and exactly 10000 gives one.
    if (goalPoints > 25000) return 3;
    return goalPoints > 10000 ? 2 : 1;
}

int addScores(int a, int b) {
    // Added in 64 bits, because an overflowing int sum would be undefined before it could be
    // capped.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}

std::string storyScoreText(int score) {
    constexpr int kMillion = 1'000'000;
    if (score < kMillion) return fmt::format("{}K", score / 1000);
    if (score % kMillion == 0) return fmt::format("{} Million", score / kMillion);
    // Digits are cut off, not rounded: 1,049,999 becomes "1.04 Million". The padding to two digits
    // keeps 1.05 from reading as 1.5.
    return fmt::format("{}.{:02} Million", score / kMillion, score % kMillion / 10'000);
}

// Making a day's challenge: its level, its description and its reward.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "core/preference.h"
#include "missions/level_generator.h"
#include "missions/level_setup.h"
#include "missions/map_api.h"
#include "platform/random.h"
#include "store/daily_challenge_datas.h"
#include "ui/game_view.h"

namespace {

struct Reward {
    int type = 0;
    int count = 0;
};

// Two separate draws pick the prize and its size. With kind 55 and size 90, the first row whose
// bound exceeds 55 is the one with 70, a spin, and 90 is past both size limits, which gives the
// large count, 3.
Reward drawReward() {
    constexpr struct {
        // The bounds are cumulative and must rise from row to row. The last must exceed any
        // possible draw, because the found row is used without a check for the end.
        int drawsBelow;
        int type;
        int small, medium, large;
    } kPrizes[] = {
        {40, DailyChallenge_RewardType::Coin, 500, 1000, 2000},
        {70, DailyChallenge_RewardType::Spin, 1, 2, 3},
        {100, DailyChallenge_RewardType::Life, 2, 3, 5},
    };
    constexpr int kSmallBelow = 35, kMediumBelow = 85;

    const int kind = platform::randomInt(0, 100);
    const int size = platform::randomInt(0, 100);
    const auto& prize =
        *std::ranges::find_if(kPrizes, [&](const auto& row) { return kind < row.drawsBelow; });
    if (size < kSmallBelow) return {prize.type, prize.small};
    return {prize.type, size < kMediumBelow ? prize.medium : prize.large};
}

// Predefined recipes serve the first indexes when the prefill setting is 1. With five of them,
// index 5 already gets a drawn recipe.
LevelRecipe recipeOfChallenge(ZUQ_Hero& hero, int index) {
    if (hero.nDailyChallenge_PrefillLevSel == 1 &&
        index < std::ssize(hero.nPreDefinedLevelInfo_DailyChallenge))
        return hero.nPreDefinedLevelInfo_DailyChallenge.at(index);
    // A single code holds both the mission type and the base level.
    const int code = hero.DailyChallenge_ModeSelection();
    return {.missionType = missionTypeOfCode(code), .baseLevel = baseLevelOfCode(code)};
}

/// The calendar shows no picture of the item, and has one line for the text.
std::string describe(const ZUQ_Missions& record) {
    return record.nMissionType == MT_Collection ? ZUQ_Constants::CollectObjects
                                                : level_setup::goalText(record, "");
}

}  // namespace

// The start and the speed are put into the record before it is saved, so the stored level is
// complete. The reward is drawn afterwards and kept with the challenge's entry, not in the level
// record.
void ZUQ_Hero::select_DailyChallengeData(int index, int days) {
    constexpr float kLeastSpeedFactor = 0.9f;
    const auto [type, base] = recipeOfChallenge(*this, index);
    pMissionData = pZUQ_LevGenerator->LevelGenerationDatas_DailyChallenge(index, type, base);
    level_setup::drawStart(*this);
    // The factor follows the player's unlocked level, not the challenge's index. 0.8 is raised to
    // 0.9, while 1.1 stays.
    pMissionData.spdFactor =
        std::max(Mission_Spd_Adjustments(ZUQ_GameView::pMapObj->getUnlockedLevel()), kLeastSpeedFactor);
    Save_DailyChallenge_LevelData(index, SDT_LevelInfo, pMissionData);

    ZUQ_GameView::MissionInfo = describe(pMissionData);
    const Reward reward = drawReward();
    pZUQ_DailyChallenge.emplace_back(days, ZUQ_GameView::MissionInfo, reward.type, reward.count);
    // Saved after the new entry is added, so that the entry is included.
    save_DailyChallenge_Details();
    ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_DailyChallenge_LastAddedTime,
                                        static_cast<double>(ZUQ_GameView::currentTimeSecs()));
    // Runs one ahead of the list: with three entries it is 4.
    ZUQ_GameView::nDailyChallengeCount = static_cast<int>(pZUQ_DailyChallenge.size()) + 1;
}

// The three remainders add up to at most 88 + 990 + 9966 = 11044 for non-negative draws. The last
// remainder brings the sum below kLevelCodeWeightSum, the range levelCodeAtWeight is asked for.
int ZUQ_Hero::DailyChallenge_ModeSelection() {
    platform::Random random;
    int threshold = 0;
    for (const int modulus : {89, 991, 9967}) threshold += random.next() % modulus;
    return levelCodeAtWeight(threshold % kLevelCodeWeightSum);
}

#pragma once

#include <string>
#include <utility>

struct DailyChallenge_RewardType {
    enum : int { Coin, Life, Spin };
};

/// One day of the challenge calendar: first playable, then finished, then claimed.
struct ZUQ_DailyChallengeDatas {
    ZUQ_DailyChallengeDatas(int day, std::string description, int rewardType, int rewardCount)
        : nDay(day),
          sDescription(std::move(description)),
          nRewardCount(rewardCount),
          nRewardType(rewardType) {}

    int nDay;
    std::string sDescription;  ///< in the language of the day it was made
    int nRewardCount;
    int nRewardType;
    bool bFinished = false;
    bool bClaimed = false;
};

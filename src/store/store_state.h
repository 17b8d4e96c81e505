#pragma once

#include <string>

#include "store/purchase_items_data.h"

/// The hero's share of the rewards.
struct RewardState {
    double fDaily_Challenge_AddedTime = 0;  ///< view clock; 0 until the calendar first asks
    bool bLifeHeldInBackground = false;     ///< taken on leaving a run, and owed on the return
};

/// The wait between rewarded videos, and the result screens' offer to double the coins.
struct RewardedVideoState {
    static constexpr int kKeysPerVideo = 300;

    static inline double dRewardedVideoLastShowIntervelSec = 0;      ///< when the last one closed; view clock
    static inline double dRewardedVideoLastShowTimeIntervelMin = 0;  ///< the wait that followed
    static constexpr double dRewardedVideoLastShowTimeIntervelSec = 60;
    static inline bool bRewardedVideoTimeUp = false;

    static inline bool bCoinWatchVideoEnable = false;
    static inline float fCoinWatchVideoPrevVal = 0;  ///< where the board counts up from after a doubling
    static inline bool bCoinWatchVideo_Sound = false;
};

struct MoreGamesState {
    static inline bool bNewBadgeInMoreGames = false;
    static inline bool bMoreGameEnableInPurchaseWindow = false;
    static inline int didClickMoreGames = 0;                      ///< 1 once its reward was taken
    static inline double dMoregamesLastShownIntervalTimeSec = 0;  ///< when; view clock
};

struct ShopState {
    static inline bool bBoostUpgradeAnim = false;      ///< a payment is flying to its row; the list is frozen
    static inline std::string sUpgradeAlertItemName;   ///< the text id of the currency that is short
    static inline std::string sUpgradeAlertItemCount;  ///< and by how much
};

struct DailyChallengeState {
    static inline int nDailyChallengeCount = 0;      ///< rows: the entries and the count-down
    static inline int nDailyChallengeCurIndex = -1;  ///< the entry being played
    static inline bool bDailyChallenge_GiftAddingAnim = false;
    static inline int nDailyChallenge_GiftIdx = -1;  ///< the entry whose reward is in flight
};

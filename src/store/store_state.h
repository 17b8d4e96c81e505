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
    /// The ad units of each phone, from the configuration. The local ad service needs none.
    static inline std::string sAndInterID, sIOSInterID, sAndRewardID, sIOSRewardID;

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
    /// The hours, minutes an hour and seconds a minute until the reward is offered again.
    static constexpr double dMoregamesLastShownTimeHrs = 24, dMoregamesLastShownTimeMins = 60,
                            dMoregamesLastShownTimeSecs = 60;
};

struct ShopState {
    static inline bool bBoostUpgradeAnim = false;      ///< a payment is flying to its row; the list is frozen
    static inline std::string sUpgradeAlertItemName;   ///< the text id of the currency that is short
    static inline std::string sUpgradeAlertItemCount;  ///< and by how much

    // For each counter: a grant is being shown, its number is counting, and between which balances.
    static inline bool bPurchaseWindow_LifeAdd = false, bPurchaseWindow_KeyAdd = false,
                       bPurchaseWindow_coinAdd = false;
    static inline bool bPurchaseWindow_LifeCountScroll = false, bPurchaseWindow_KeyCountScroll = false,
                       bPurchaseWindow_CoinCountScroll = false;
    static inline int nPurchaseWindow_Anim_Life_Src = 0, nPurchaseWindow_Anim_Key_Src = 0,
                      nPurchaseWindow_Anim_Coin_Src = 0;
    static inline int nPurchaseWindow_Anim_Life_Des = 0, nPurchaseWindow_Anim_Key_Des = 0,
                      nPurchaseWindow_Anim_Coin_Des = 0;
};

struct DailyChallengeState {
    static inline int nDailyChallengeCount = 0;      ///< rows: the entries and the count-down
    static inline int nDailyChallengeCurIndex = -1;  ///< the entry being played
    static inline bool bDailyChallenge_GiftAddingAnim = false;
    static inline int nDailyChallenge_GiftIdx = -1;  ///< the entry whose reward is in flight
};

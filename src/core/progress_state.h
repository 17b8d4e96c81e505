#pragma once

#include <vector>

#include "core/sound_ids.h"

struct ZUQ_CaughtDetails;
struct ZUQ_DailyChallengeDatas;

/// The player's saved progress. Whoever changes a value stores it in the same step.
struct SavedProgress {
    int nMusic = Toggle_On;
    int nSound = Toggle_On;
    int nGameNotification = Toggle_On;

    int nHigh_Score_Chase = 0, nHigh_Score_Mission = 0;
    int nTotScore_Chase = 0, nTotScore_Mission = 0;
    int nChaseTotAttemps = 0;
    int nTot_KickCount = 0, nTot_ThrowCount = 0;    ///< ball and bottle hits on robbers
    std::vector<ZUQ_CaughtDetails> pZUQ_CaughtDet;  ///< by robber index

    // Hints and badges
    int nTutorial = 0;  ///< 1 for a player who is past the tutorial
    int nChaseNewBadge = 0, nMissionNewBadge = 0;
    int nChaseUnlockAlert = 0;
    int nLuckyWheelHandAnim = 0, nCoinWatchVideoHandAnim = 0, nDailyChalleng_HandAnim = 0;

    int nDealComboOffer_1 = 0, nDealComboOffer_2 = 0;  ///< 1 while still on offer
    bool bRemoveAds = false;
    int nLuckyWheel_SpinCount = 0;
    double fLuckyWheel_Spin_AddedTime = 0;

    std::vector<ZUQ_DailyChallengeDatas> pZUQ_DailyChallenge;
    int nDailyChallenge_PrefillLevSel = 0;  ///< 1: the first challenges are the predefined ones
    int dailyChallenge_Interval = 86400;    ///< seconds
};

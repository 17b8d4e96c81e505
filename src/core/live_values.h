#pragma once

#include <array>
#include <string>

/// What the player owns. Whoever changes a balance or an upgrade level stores it in the same step.
struct Possessions {
    static inline int nTotNoOfCoins = 100;
    static inline int nTotKeysCount = 3;
    static inline int nNoOfCollectedCoins = 0;  ///< in this run; banked at its end

    static inline std::string hero_purchase_id;  ///< one flag a hero: "1~0~0~0~0"
    static inline int play_hero_idx = 0;

    static inline std::array<int, 9> nUpgrade_CurState{};  ///< 0 to 5, by boost item

    // What the upgrades amount to
    static inline int Multiplier_Score = 1;
    static inline float Multiplier_MedPlus = 0;
    static inline float Multiplier_MedKit = 0;
    static inline float Multiplier_Ball = 0;
    static inline float Multiplier_Bottle = 0;
    static inline float fMagnetPowerTotTime = 10;
    static inline float fCoin_2x_TotTime = 10;
    static inline float fCoin_3x_TotTime = 10;
    static inline float fInvisbleMode_TotTime = 10;
    static inline float fSpdInc_TotTime = 10;
    static inline float fSpdDec_TotTime = 10;
};

/// When things began, on the game clock. That clock runs on during a pause, so the resume
/// count-down (run/count_downs.cpp) moves the running timers on by the pause's length.
struct RunClocks {
    static inline float useKeyLifeStartTime = 0;  ///< the revive shield, or the save-me window
    static inline float fPauseScreenStrtTime = 0;
    static inline float fSurviveScreenStrtTime = 0;
    static inline float fUseKeyCountDownStrtTime = 0;
    static inline float fResumeCountDownStartTime = 0;
    static inline float fLevelUpStartTime = 0;
    static inline float fMagnetPowerStartTime = 0;
    static inline float fCoin_2x_StartTime = 0;
    static inline float fCoin_3x_StartTime = 0;
    static inline float fInvisbleMode_StartTime = 0;
    static inline float fSpdInc_StartTime = 0;
    static inline float fSpdDec_StartTime = 0;
    static inline float splPowers_Chase_LastPlacedTime = 0;
    static inline float fWF_OriginalCharPlacedTime = 0;
    static inline double AI_dStrtTimefrOffsetSwitchng = 0;
    static inline double AI_dStrtTimeFrAIPlayerHiding = 0;

    /// What the chase has placed of each power that it rations.
    static inline std::array<std::array<float, 4>, 4> splPowers_Chase_placedObj{};
    static inline float fGlobal_Spd_Multiplier = 0;  ///< how fast the chase has become
};

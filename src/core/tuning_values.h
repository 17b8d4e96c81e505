#pragma once

#include <array>

/// Numbers that hold for the whole game. Lengths are world units and times are seconds.
struct GameTuning {
    // The object section of "Info/objDetails"
    static constexpr int OBJMAXSIZE = 250;      ///< room in a walker's object lists
    static constexpr int nNoOfMovingObj = 4;    ///< vehicle lines
    static constexpr int nNoOfEnergyItems = 2;  ///< energy and coin lines
    static constexpr int nNoOfSplPowers = 10;   ///< power lines

    // The town
    static constexpr int nWAY_SEARCH_RADIUS = 5;  ///< street ends this close form a junction
    static constexpr int nZoneCount = 5;
    static constexpr int PartialObjPlacement_MaxStep = 15;
    static constexpr int nDistBtwHero_MissionEndGate = 17;             ///< from the start of its street
    static constexpr float GAME_TO_REAL_WORLD_DIST_MULTIPLIER = 2.2f;  ///< metres shown per unit

    // The runners
    static constexpr float HeroHeight = 0.487f;
    static constexpr float HeroWidth = 0.12f;
    static constexpr float AIPlayerWidth = 0.12f;
    static constexpr float HeroMinimumScale = 0.1f;  ///< where shrinking things stop
    static constexpr float fDist_GroundTo_HeroHead = 0.42f;
    static constexpr float nAnimation_Default_Spd = 1.1f;

    // Speed: the chase climbs from its minimum to its maximum over the interval
    static constexpr float fGlobal_Spd_Multiplier_Min = 0.85f;
    static constexpr float fGlobal_Spd_Multiplier_Max = 1.6f;
    static constexpr float fGlobal_Spd_Multiplier_Interval = 300;
    static constexpr float fDiffSpd_MinVal_Mission = 0.6f;
    static constexpr float fDiffSpd_MaxVal_Mission = 1.2f;

    // Catching
    static constexpr float fLevelUpOuterRadius = 0.75f;             ///< the robber is within reach
    static constexpr float fLevelUpInnerRadius = 0.5f;              ///< the robber is caught
    static constexpr float fLevelUpAnimTotTime = 5;                 ///< longest walk to a caught robber
    static constexpr float fRadius_heroStrtToChaseNewAiPlayer = 4;  ///< the next robber's lead
    static inline double AI_dOffsetSwitchingTime = 30;
    static inline double AI_dTotHiddingTime = 5;

    // Reviving and resuming
    static constexpr float useKeyTotLifeTime = 5;  ///< the shield, and the save-me window
    static constexpr float fUseKeyCountDownTotTime = 3;
    static constexpr float fResumeCountDownTotTime = 3;
    static constexpr float LIFE_DECREASE_MIN_TIME = 30;  ///< shorter failed runs cost no life

    // Powers
    static inline float Interval_Magnet = 180;
    static inline float Interval_Shield = 120;
    static inline float splPowers_Chase_Interval = 30;
    static inline float fMagnetPowerRadius = 2;

    // Missions
    static constexpr int nBB_Demo_LevelID = 13;                ///< the level that teaches bringing back
    static constexpr float WF_ORIGINAL_CHAR_ELAPSE_TIME = 20;  ///< longest wait for a needed letter

    // Lives given for sharing
    static constexpr int nFBLoginLife = 5;
    static constexpr int nFBInviteLife = 2;
    static constexpr int nFBShareLife = 2;
    static constexpr int nWhatsappShareLife = 1;
    static constexpr int nTwitterShareLife = 1;
    static constexpr int nSMSShareLife = 1;
    static constexpr int nInstaShareLife = 1;
    static constexpr int nMailShareLife = 1;
    static constexpr long long dFBInviteTime = 720;  ///< minutes between rewarded invites

    static inline int REWARD_VIDEO_TOTAL_TIME = 3;  ///< minutes between rewarded videos
};

/// What makes one level differ from another. The level set-up writes these from the level record
/// or the robber's record; probabilities are percentages.
struct LevelTuning {
    static inline float fInitRandValfrObjPlacing = 30;
    static inline float fRandValFrObjPlacing = 1;
    static inline int nConsValFrRandValSelection = 1;
    static inline int nValfrStaticObjEnablingInPath = 0;
    static inline std::array<int, 3> nValArrForEachStaticObjEnableProbability{};
    static inline int nDynamicObj_PlacingProb = 30;
    static inline float nKick_Throw_AdjFactor = 1;
    static inline int nVehicle_SelProb = 50;
    static inline int nSurpriseAI_SelProb = 90;
    static inline int nSplPowers_PlacingProb = 100;
    static inline int nSplPow_Pos_AdjFactor = 1;
    static inline int nSplPow_Neg_AdjFactor = 1;
    static inline int nCoin_PlacingProb = 0;
    static inline int nCollItemPlacingProb = 100;
    static inline float fMinDistBtwCollectionItems = 1;
    static inline float fMissionItemMissingProb = 0.2f;
    static inline float fChallengeItemCrossedProb = 0.5f;
    static inline float Interval_Coin = 120;
    static inline float fDiffSpd_CurVal_Mission = 0.8f;
    static inline float fMission_Spd_Multiplier = 1;
    static inline float ChasingRadius = 2.5f;
    static inline float ChasingTime = 30;
    static inline float INITIAL_DISTGAP_BTW_HERO_ENEMY = 0;  ///< shrinks with every hit
    static inline int nNoOfKeysToRevive = 1;                 ///< doubles with every revive

    // Counted from the object lines
    static inline int nNoOfStaticObj = 0;
    static inline int nNoOfDynamicObj = 0;
    static inline int nSumOfProb_DynamicObj = 0;
    static inline int nSumOfProb_StaticObj = 0;
    static inline int nSumOfProb_CoinObj = 0;
    static inline int nSumOfProb_SplPowersObj = 0;

    // The hits that it takes to slow each robber right down
    static inline std::array<int, 10> Wanted_Throw_Count{};
    static inline std::array<int, 10> Wanted_Kick_Count{};
};

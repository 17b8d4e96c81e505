#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saved_records.h"
#include "core/types.h"
#include "missions/missions.h"

class ZUQ_AcceleroMeter;
class ZUQ_CamControl;
class ZUQ_FileReading;
class ZUQ_LagrangeInterPolation;
class ZUQ_LevelGenerator;
class ZUQ_LifeCalc;
class ZUQ_PathInfo;
class ZUQ_SaveDailyChallengesDatas;
class ZUQ_saveLevelData;
class ZUQ_TouchHandler;
class ZUQ_Translator;

/// What the start of the game scene creates, once.
struct Managers {
    std::unique_ptr<ZUQ_PathInfo> PlayerObj;  ///< the hero's walker
    std::unique_ptr<ZUQ_AcceleroMeter> AccObj;
    std::unique_ptr<ZUQ_TouchHandler> TchObj;
    std::unique_ptr<ZUQ_FileReading> fileDatas;
    std::unique_ptr<ZUQ_LifeCalc> pZUq_LifeCalc;
    std::unique_ptr<ZUQ_LevelGenerator> pZUQ_LevGenerator;
    std::unique_ptr<ZUQ_saveLevelData> pZuqSavelevelData;
    std::unique_ptr<ZUQ_SaveDailyChallengesDatas> pSaveDC_Datas;
    std::string xmlTextAsset;                                      ///< the translation table
    static inline std::shared_ptr<ZUQ_Translator> pZuqTranslator;  ///< replaced with the language

    Ref<ZUQ_CamControl> pZuqCamControl;
    SceneObject _MainCam;
    SceneObject _LuckywheelCam;  ///< empty when the scene has no wheel

    /// From speed over base speed to animation speed. The hero runs by the `_AI` curve too.
    std::unique_ptr<ZUQ_LagrangeInterPolation> pLegrangeInterPolation_AI, pLegrangeInterPolation_Hero;
};

/// What is being played, and how it is going.
struct CurrentGame {
    int nGameMode = GMT_EndlessRun;
    int nMissionID = 0;       ///< the level, from 0
    int nAIPlayerIndex = -1;  ///< the robber, or -1
    ZUQ_Missions pMissionData;

    int nStar_Current = -1;  ///< -1 until the level is won
    int nScore_Current = 0;
    int nScore_Coin_Chase = 0;

    std::vector<ZUQ_FacebookData> FacebookDatas;

    // Whether coming back from the background may show an ad
    bool bCanShowAdOnForeGround = true;
    bool bDontShowAdOnAppPause = true;
};

/// All off in a shipped game.
struct DeveloperSwitches {
    bool bFpsTest = false;
    bool bAutoMaticModefrTesting = false;
    bool bTestingTeamPurpose = false;
    bool bAnalyticsDisabled = false;
    bool bAIMode = false;  ///< the hero dodges by himself
};

#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/hero_data.h"
#include "core/tuning_values.h"
#include "missions/level_codes.h"

struct ZUQ_AIPlayerData;
struct ZUQ_PurchaseItemsData;
struct ZUQ_ZoneData;

/// The records of "Info/objDetails", in file order.
struct GameRecords {
    std::vector<ZUQ_HeroData> pHeroData;
    std::vector<ZUQ_AIPlayerData> pAIPlayerData;
    /// The store's four tabs. They hold translated texts, so a language change rebuilds them.
    std::vector<ZUQ_PurchaseItemsData> pPurchaseItemsData_Store, pPurchaseItemsData_Deals,
        pPurchaseItemsData_Free, pPurchaseItemsData_Boost;
};

/// What the generator makes a level from.
struct LevelRecipe {
    int missionType = -1;  ///< `MissionTypes`; tutorials have -1
    int baseLevel = -1;    ///< 0 to 4
};

/// Which level is which, and where levels may start.
struct LevelTables {
    int nTutorialLevelCount = 5;
    std::array<int, 5> nTutorialStartPath{};
    std::array<int, 5> nTutorialAIindex{};

    std::array<LevelRecipe, 35> nPreDefinedMissionLevelInfo;
    std::array<LevelRecipe, 5> nPreDefinedLevelInfo_DailyChallenge;
    /// The levels after the predefined ones, each as mission type x 5 + base level.
    const std::array<int, kGeneratedLevelCount>& GeneratedLevelDatas = generatedLevelCodes();

    std::array<std::vector<ZUQ_ZoneData>, GameTuning::nZoneCount> ZoneData;

    /// The icon that the map shows for a level.
    static inline std::function<int(int)> pGetMissionInfo;
};

#pragma once

#include <vector>

#include "core/types.h"
#include "missions/char_array.h"
#include "missions/zone_data.h"

/// What the level set-up prepares for one run, besides the level record.
struct LevelState {
    ZUQ_ZoneData pZuqZoneData;  ///< where this level starts
    bool bRestart = false;      ///< a retry was asked for and is not set up yet

    // Word finding. Times are seconds.
    std::vector<ZUQ_CharArray> pCharArray;
    double dLiftTime_of_WordFindingMode = 0;  ///< the time limit
    int nTimeLeft_in_WordFindingMode = 0;

    // Bringing an item back
    SceneObject BB_CollectionItem;
    SceneObject BB_CollectionItemGlow;  ///< marks the item's place until it is picked
    bool bHasPicked_BBitem = false;
    float BB_TarAbsDistfrmStrt = 0;  ///< from the start to the item, as the crow flies
    double dLifeTime_of_BringBackMode = 0;
    int nTimeLeft_in_BringBackMode = 0;

    // The robbery
    SceneObject Heroine;
    SceneObject Heroine_Wrist;
    SceneObject Endless_Bag;
};

/*
 * Fills the hero's fixed tables: which mission type and base level each predefined level has, and
 * which streets belong to each zone. Both methods assign whole tables, so running them again
 * restores the same contents.
 */
#include "core/hero.h"
#include "missions/mission_types.h"
#include "missions/zone_data.h"

// Entries go by position. The first five are blank for the tutorial, so index 5 holds the first
// real pair, `MT_Challenges` at base level 0; inserting an entry would shift all those after it.
void ZUQ_Hero::loadPredefinedMissionLevelInfo() {
    // After the tutorial, every mission type comes once at each base level.
    // clang-format off
    nPreDefinedMissionLevelInfo = {{
        {}, {}, {}, {}, {},
        {MT_Challenges, 0}, {MT_Catching, 3}, {MT_Challenges, 2}, {MT_Collection, 2}, {MT_Challenges, 4},
        {MT_WordFinding, 0}, {MT_WordFinding, 1}, {MT_MultipleCollection, 0}, {MT_BringBackHere, 0}, {MT_BringBackHere, 1},
        {MT_Collection, 0}, {MT_Catching, 1}, {MT_WordFinding, 2}, {MT_Challenges, 1}, {MT_MultipleCollection, 1},
        {MT_BringBackHere, 2}, {MT_Catching, 4}, {MT_Collection, 4}, {MT_WordFinding, 3}, {MT_MultipleCollection, 2},
        {MT_Catching, 2}, {MT_Collection, 1}, {MT_BringBackHere, 3}, {MT_MultipleCollection, 3}, {MT_Catching, 0},
        {MT_Collection, 3}, {MT_BringBackHere, 4}, {MT_Challenges, 3}, {MT_WordFinding, 4}, {MT_MultipleCollection, 4},
    }};
    // Same pairs, but without blank entries at the front.
    nPreDefinedLevelInfo_DailyChallenge = {{
        {MT_Challenges, 0}, {MT_WordFinding, 1}, {MT_Challenges, 4}, {MT_Collection, 1}, {MT_Catching, 4},
    }};
    // clang-format on
}

// Each pair is a street's number and whether it is taken in reverse. Street 15, for example, is
// forward in zone 0 and reversed in zone 1, so moving an entry means deleting it from its old
// zone.
void ZUQ_Hero::Load_ZoneDatas() {
    // Between them the zones hold every street once forward and once in reverse.
    constexpr bool F = false, R = true;
    // clang-format off
    ZoneData[0] = {{29, F}, {29, R}, {2, F}, {2, R}, {3, R}, {13, F}, {13, R}, {14, F}, {14, R}, {15, F}, {22, F}};
    ZoneData[1] = {{15, R}, {19, F}, {19, R}, {4, R}, {17, R}, {16, R}};
    ZoneData[2] = {{23, F}, {10, F}, {10, R}, {11, F}, {11, R}, {12, F}, {12, R}, {6, F}, {6, R}, {7, F},
                   {7, R}, {0, F}, {0, R}, {1, R}, {16, F}, {17, F}, {18, F}, {22, R}, {24, F}, {24, R}};
    ZoneData[3] = {{1, F}, {3, F}, {5, F}, {18, R}, {20, F}, {20, R}};
    ZoneData[4] = {{25, F}, {25, R}, {26, F}, {26, R}, {27, F}, {27, R}, {5, R}, {4, F},
                   {8, F}, {8, R}, {9, F}, {9, R}, {21, F}, {21, R}, {23, R}};
    // clang-format on
}

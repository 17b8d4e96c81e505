// How hard the missions are. Wherever five numbers stand, they are those of base levels 0 to 4; a
// single number holds for all five.

#include <initializer_list>
#include <optional>

#include "missions/level_generator.h"

namespace {

// Fills each parameter that neither the street rows nor the kind's own rows mention.
constexpr int kUnused = -1;
// Takes the place of a named item for collection levels of base 2 to 4. It equals kUnused, so a
// reader of the tables cannot tell the two apart by value.
constexpr int kDrawnItem = -1;

// One number or exactly five: a row with a number too few or too many does not compile. The
// constructors are left implicit so that a row can say ".step = 4". An optional field needs double
// braces for five numbers, the outer pair for the optional and the inner for this type.
struct ByBaseLevel {
    constexpr ByBaseLevel(int all) : values{all, all, all, all, all} {}
    constexpr ByBaseLevel(int a, int b, int c, int d, int e) : values{a, b, c, d, e} {}
    std::array<int, kBaseLevelCount> values;
};

// Fields must be named in the order of declaration, as designated initializers require, and base
// cannot be left out because it has no default. A missing limit is the base itself, so a row that
// steps upwards needs a max and one that steps downwards needs a min if it is to have any room. A
// row without start gives the predefined level the same value as the first generated one.
struct Row {
    MissionParams param;
    std::optional<ByBaseLevel> start{};  ///< in the predefined level; `base` unless given
    ByBaseLevel base;                    ///< in the first generated level
    ByBaseLevel step = 0;                ///< added when its group is stepped
    ByBaseLevel retry = 0;               ///< percent taken off after two failures; negative adds
    std::optional<ByBaseLevel> min{};    ///< `base` unless given
    std::optional<ByBaseLevel> max{};    ///< `base` unless given
};
using Rows = std::initializer_list<Row>;

// clang-format off

/// What every kind has, unless its own rows say otherwise.
const Rows kStreets = {
    {.param = MP_ZoneIDx, .base = {0, 1, 2, 3, 4}},
    {.param = MP_HeroIDx, .base = 0},
    {.param = MP_isAiAvail, .base = 0},
    {.param = MP_Kick_Throw_AdjFactor, .base = 0},
    {.param = MP_StaticObjEnabVal, .start = {{0, 10, 10, 15, 20}}, .base = {10, 15, 20, 25, 30},
     .step = 4, .retry = 10, .min = 0, .max = 75},
    {.param = MP_StaticObj_PlacingProb, .start = {{10, 15, 15, 20, 25}}, .base = {15, 20, 25, 30, 35},
     .step = 4, .retry = 10, .min = 10, .max = 70},
    {.param = MP_DynamicObj_PlacingProb, .start = {{30, 30, 35, 35, 40}}, .base = {35, 35, 40, 40, 45},
     .step = 3, .retry = 5, .min = 20, .max = 90},
    {.param = MP_Vehicle_SelProb, .start = {{0, 5, 10, 15, 20}}, .base = {10, 15, 20, 25, 30},
     .step = 3, .retry = 10, .min = 0, .max = 60},
    {.param = MP_SurprisePlayer_SelProb, .start = {{5, 10, 10, 15, 20}}, .base = {10, 15, 20, 25, 30},
     .step = 4, .retry = 10, .min = 0, .max = 70},
    {.param = MP_SplPowers_PlacingProb, .base = 60, .step = 2, .retry = -10, .min = 40, .max = 90},
    {.param = MP_SplPow_Pos_AdjFact, .base = 5},
    {.param = MP_SplPow_Neg_AdjFact, .start = {{1, 1, 1, 2, 2}}, .base = {1, 2, 2, 3, 3}},
    {.param = MP_Coin_PlacingProb, .start = 60, .base = 50},
};

// Base levels 0 and 1 ask for coins, many and close together; 2 to 4 ask for fewer items with
// their own spacing. The columns of the rows belong together, so a change of item in one column
// means looking at its target, distance and probability too. For base level 0 the target is 100 in
// the predefined level, 110 in the first generated one, 120 after one step, and its limit is 1000.
const Rows kCollection = {
    {.param = MP_CollInnerType_Interval, .base = {Coins, Coins, kDrawnItem, kDrawnItem, kDrawnItem}},
    {.param = MP_Target, .start = {{100, 150, 5, 15, 30}}, .base = {110, 175, 6, 17, 35},
     .step = {10, 25, 1, 2, 5}, .min = {{110, 175, 5, 15, 30}}, .max = {{1000, 1500, 70, 150, 300}}},
    {.param = MP_CollObjMinDist, .base = {1, 1, 6, 4, 2}},
    {.param = MP_CollObjPlacingProb, .base = {100, 100, 85, 90, 100}},
    {.param = MP_CollectionItems_MissingProb, .base = {50, 45, 60, 50, 40},
     .step = -2, .retry = -10, .min = 20, .max = 80},
    {.param = MP_DynamicObj_PlacingProb, .base = {40, 50, 50, 40, 45},
     .step = {5, 5, 2, 3, 3}, .retry = 5, .min = {{20, 30, 30, 25, 25}}, .max = 100},
    // Where coins are the goal, no other coins lie about.
    {.param = MP_Coin_PlacingProb, .base = {0, 0, 40, 40, 30}, .retry = 10, .min = {{0, 0, 20, 20, 20}}},
};

// Columns 0 and 1 are throwing, 2 and 3 kicking, 4 jumping and sliding, and the other rows follow
// that order. Column 4 has no AI: its start index and adjusting factor are 0 with step 0 and max
// 0, so stepping leaves them alone. Moving a challenge type to another column means moving its
// numbers in all rows. The crossed values reach 250, so they cannot be read as chances out of 100.
const Rows kChallenges = {
    {.param = MP_ChallengeInnerType, .base = {CT_Throw, CT_Throw, CT_Kick, CT_Kick, CT_Jump_Slide}},
    {.param = MP_Target, .start = {{3, 8, 4, 10, 10}}, .base = {4, 10, 5, 13, 15},
     .step = {1, 2, 1, 3, 3}, .min = {{3, 8, 4, 10, 10}}, .max = {{40, 100, 50, 150, 300}}},
    {.param = MP_isAiAvail, .base = {1, 1, 1, 1, 0}},
    {.param = MP_AI_StartIndex, .start = {{0, 2, 1, 3, 0}}, .base = {1, 3, 2, 4, 0},
     .step = {1, 1, 1, 1, 0}, .max = {{9, 9, 9, 9, 0}}},
    {.param = MP_Catch_HeroStartEnergy, .base = 100, .step = -2, .min = 50},
    {.param = MP_Catch_EnemyStartEnergy, .base = 100},
    {.param = MP_Kick_Throw_AdjFactor, .base = {15, 18, 15, 18, 0},
     .step = {-1, -1, -1, -1, 0}, .retry = -10, .min = {{10, 12, 10, 12, 0}}, .max = {{30, 30, 30, 30, 0}}},
    {.param = MP_Challenge_BaseProb, .start = {{10, 10, 4, 4, 5}}, .base = {8, 10, 3, 4, 4}},
    {.param = MP_Challenge_DiffProb, .start = {{6, 6, 4, 4, 4}}, .base = {5, 5, 3, 3, 3}},
    {.param = MP_DynamicObj_PlacingProb, .start = {{40, 45, 40, 45, 50}}, .base = {45, 50, 45, 50, 55},
     .step = 3, .retry = 5, .min = 35, .max = 90},
    {.param = MP_CollectionItems_MissingProb, .base = {70, 50, 70, 50, 50},
     .step = -2, .retry = -10, .min = 25, .max = 100},
    {.param = MP_Challenge_CrossedProb, .base = {200, 120, 200, 120, 150},
     .step = -5, .retry = -10, .min = 60, .max = 250},
};

// The meaning of the target changes with the inner type: columns 0 and 1 go with CT_Dist, 2 and 3
// with CT_Time, 4 with CT_Energy. In column 4 the target is 0 throughout, step and limits
// included, so such a level gets harder through the energy and AI rows instead. The zone row
// replaces the one in kStreets, so that base levels 0 and 1 share zone 0 and base level 4 uses
// zone 3.
const Rows kCatching = {
    {.param = MP_ZoneIDx, .base = {0, 0, 1, 2, 3}},
    {.param = MP_CatchingInnerType, .base = {CT_Dist, CT_Dist, CT_Time, CT_Time, CT_Energy}},
    {.param = MP_Target, .start = {{500, 1000, 60, 120, 0}}, .base = {550, 1100, 65, 125, 0},
     .step = {50, 100, 5, 5, 0}, .min = {{500, 1000, 60, 120, 0}}, .max = {{1550, 2500, 180, 300, 0}}},
    {.param = MP_isAiAvail, .base = 1},
    {.param = MP_AI_StartIndex, .start = {{0, 2, 0, 1, 3}}, .base = {1, 4, 1, 4, 5}, .step = 1, .max = 9},
    {.param = MP_Catch_HeroStartEnergy, .start = {{100, 100, 100, 100, 80}}, .base = {100, 100, 100, 100, 75},
     .step = -2, .min = 50, .max = 100},
    {.param = MP_Catch_EnemyStartEnergy, .start = {{75, 80, 80, 85, 90}}, .base = {80, 85, 85, 90, 100},
     .step = 5, .retry = -10, .min = 30, .max = 100},
    {.param = MP_Kick_Throw_AdjFactor, .base = {22, 18, 22, 18, 16}, .step = -1, .retry = -10, .min = 12, .max = 30},
};

// Word length and letter density have no step and no limits, so they stay fixed for a base level,
// from 3 letters at base 0 to 7 at base 4. The hero's energy falls instead: from 90 by 2 it takes
// 20 steps to reach the minimum of 50, and from 80 by 5 it takes 6. There is no MP_Target row, so
// that parameter stays at kUnused for this kind.
const Rows kWordFinding = {
    {.param = MP_WF_WordLength, .base = {3, 4, 5, 6, 7}},
    {.param = MP_WF_NoOfCharPer_20Mtr, .base = {2, 3, 4, 5, 6}},
    {.param = MP_WF_OringinalCharPlacingProb, .base = {50, 50, 55, 60, 60},
     .step = {-2, -2, -2, -3, -3}, .retry = -5, .min = 25},
    {.param = MP_Catch_HeroStartEnergy, .start = 100, .base = {90, 90, 90, 90, 80},
     .step = {-2, -2, -2, -2, -5}, .min = 50, .max = 100},
};

/// The predefined level of base 0 teaches the kind, on empty streets.
const Rows kBringBack = {
    {.param = MP_BB_AbsDist, .start = {{20, 22, 26, 30, 34}}, .base = {24, 28, 32, 36, 40},
     .step = 2, .max = {{44, 48, 52, 56, 60}}},
    {.param = MP_Catch_HeroStartEnergy, .base = 100, .step = -2, .min = 50},
    {.param = MP_DynamicObj_PlacingProb, .start = {{0, 25, 30, 30, 35}}, .base = {30, 30, 35, 35, 40},
     .step = 3, .retry = 5, .min = {{0, 20, 20, 20, 20}}, .max = 80},
    {.param = MP_SurprisePlayer_SelProb, .start = {{0, 5, 10, 10, 15}}, .base = {10, 10, 15, 20, 25},
     .step = 4, .retry = 10, .min = 0, .max = 60},
    {.param = MP_SplPowers_PlacingProb, .start = {{0, 65, 65, 65, 65}}, .base = 65,
     .step = 2, .retry = -10, .min = {{0, 40, 40, 40, 40}}, .max = 90},
    {.param = MP_Coin_PlacingProb, .start = {{0, 60, 60, 60, 60}}, .base = 50},
};

// The number of items alternates between 2 and 3, so the third item's rows are 0 in columns 0, 2
// and 4. The three selection probabilities add up to 100 in each column: 34 + 33 + 33 for base 1,
// and 60 + 40 + 0 for base 4. Keep that sum when changing one of them, and give the third item
// real numbers in a column whose item count is raised to 3. The targets have no retry value, so
// failures do not lower them.
const Rows kMultipleCollection = {
    {.param = MP_MultiColl_NoOfitems, .base = {2, 3, 2, 3, 2}},
    {.param = MP_CollectionItems_MissingProb, .base = {60, 60, 50, 50, 45},
     .step = -2, .retry = -10, .min = 25, .max = 90},
    {.param = MP_Coin_PlacingProb, .base = 30},
    {.param = MP_CollObjMinDist, .base = 4},
    {.param = MP_CollObjPlacingProb, .base = 90},

    {.param = MP_MultiColl_ObjSelProb_1, .base = {50, 34, 55, 38, 60}},
    {.param = MP_MultiColl_Target_1, .start = {{4, 4, 9, 8, 18}}, .base = {5, 5, 11, 10, 21},
     .step = {1, 1, 2, 1, 3}, .max = {{40, 35, 70, 55, 120}}},
    {.param = MP_MultiColl_MinDist_1, .base = {5, 5, 4, 3, 2}},
    {.param = MP_MultiColl_placingProb_1, .base = {90, 90, 90, 95, 100}},

    {.param = MP_MultiColl_ObjSelProb_2, .base = {50, 33, 45, 34, 40}},
    {.param = MP_MultiColl_Target_2, .start = {{3, 3, 7, 7, 12}}, .base = {4, 4, 9, 9, 14},
     .step = {1, 1, 1, 1, 2}, .max = {{40, 35, 55, 50, 80}}},
    {.param = MP_MultiColl_MinDist_2, .base = {5, 5, 4, 3, 2}},
    {.param = MP_MultiColl_placingProb_2, .base = {90, 90, 90, 95, 100}},

    {.param = MP_MultiColl_ObjSelProb_3, .base = {0, 33, 0, 28, 0}},
    {.param = MP_MultiColl_Target_3, .start = {{0, 3, 0, 5, 0}}, .base = {0, 4, 0, 7, 0},
     .step = {0, 1, 0, 1, 0}, .max = {{0, 35, 0, 40, 0}}},
    {.param = MP_MultiColl_MinDist_3, .base = {0, 5, 0, 3, 0}},
    {.param = MP_MultiColl_placingProb_3, .base = {0, 90, 0, 95, 0}},
};

// clang-format on

/// By MissionTypes.
const Rows* const kRowsOfKind[kMissionTypeCount] = {
    &kCollection, &kChallenges, &kCatching, &kWordFinding, &kBringBack, &kMultipleCollection,
};

}  // namespace

// Each kind is written in three layers: kUnused everywhere, then the street rows, then its own. A
// later row replaces an earlier one for the same parameter as a whole; fields it omits are not
// inherited. The collection's coin row gives no start, so the predefined level of base 0 gets its
// base of 0, not the 60 from kStreets.
void ZUQ_LevelGenerator::fillTables() {
    // Spreads one row over the six tables for all base levels, settling the omitted fields on the
    // way.
    const auto write = [this](int type, const Row& row) {
        for (int level = 0; level < kBaseLevelCount; ++level) {
            // For the streets' MP_Vehicle_SelProb at base 1 this stores 5, its start; for
            // MP_SplPowers_PlacingProb, which has no start there, it stores the base of 60.
            StartProb[type][level][row.param] = row.start.value_or(row.base).values[level];
            BaseProb[type][level][row.param] = row.base.values[level];
            IncProb[type][level][row.param] = row.step.values[level];
            DecProb[type][level][row.param] = row.retry.values[level];
            MinProb[type][level][row.param] = row.min.value_or(row.base).values[level];
            MaxProb[type][level][row.param] = row.max.value_or(row.base).values[level];
        }
    };
    for (int type = 0; type < kMissionTypeCount; ++type) {
        // Step and retry keep their default of 0 here, while start, base and both limits become
        // kUnused.
        for (int param = 0; param < kMissionParamCount; ++param)
            write(type, {.param = static_cast<MissionParams>(param), .base = kUnused});
        for (const Row& row : kStreets) write(type, row);
        // This has to follow the street rows, or they would overwrite what is particular to the
        // kind. The type is the index into kRowsOfKind, so that array must keep the order of
        // MissionTypes.
        for (const Row& row : *kRowsOfKind[type]) write(type, row);
    }
}

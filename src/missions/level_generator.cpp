/*
 * Turns tables of integer parameters, one set for each pair of mission type and base level, into
 * level records. For a new level, the pair's last stored record is read back into `BaseProb`, one
 * step raises the target group and one drawn group within their limits, and the result is filled
 * into a record and stored as the start of the next step. Predefined levels skip this and are
 * filled from `StartProb`. Ordinary and daily progressions have separate keys but share
 * `BaseProb`, so reading back has to come before stepping. Easing works on a single record and
 * leaves `BaseProb` alone.
 */
#include "missions/level_generator.h"

#include <algorithm>

#include "core/preference.h"
#include "core/records_state.h"
#include "core/settings_keys.h"
#include "platform/assets.h"
#include "platform/random.h"
#include "platform/text.h"

namespace {

using platform::randomInt;
using Params = std::array<int, kMissionParamCount>;
using ParamList = std::vector<MissionParams>;

// One flag for each optional group, INC_obstacleGroup1 to INC_missionBased in order; "1" marks a
// group already used in this cycle.
constexpr const char* incBaseString = "0/0/0/0";
constexpr const char* incFinishdString = "1/1/1/1";

/// By INCREMENT_DATAS.
const std::array<ParamList, 5> Inc_Group = {{
    {MP_Target, MP_MultiColl_Target_1, MP_MultiColl_Target_2, MP_MultiColl_Target_3},
    {MP_StaticObjEnabVal, MP_StaticObj_PlacingProb, MP_SurprisePlayer_SelProb, MP_Kick_Throw_AdjFactor},
    {MP_DynamicObj_PlacingProb, MP_SplPowers_PlacingProb, MP_Vehicle_SelProb},
    {MP_AI_StartIndex, MP_Catch_HeroStartEnergy, MP_Catch_EnemyStartEnergy},
    {MP_Challenge_CrossedProb, MP_CollectionItems_MissingProb, MP_WF_OringinalCharPlacingProb, MP_BB_AbsDist},
}};

/// What a retry decrement changes in a level of any kind...
const ParamList kEasedInEveryKind = {MP_StaticObjEnabVal,       MP_StaticObj_PlacingProb,
                                     MP_DynamicObj_PlacingProb, MP_Vehicle_SelProb,
                                     MP_SurprisePlayer_SelProb, MP_SplPowers_PlacingProb};
/// ...and besides, by MissionTypes.
const std::array<ParamList, kMissionTypeCount> Mode_DecParamIdx = {{
    {MP_Coin_PlacingProb, MP_CollectionItems_MissingProb},
    {MP_Kick_Throw_AdjFactor, MP_Challenge_CrossedProb, MP_CollectionItems_MissingProb},
    {MP_Kick_Throw_AdjFactor, MP_Catch_EnemyStartEnergy},
    {},
    {},
    {MP_CollectionItems_MissingProb},
}};

// The parameters that a record keeps as they are, so that they can be read back from it

constexpr std::pair<MissionParams, int ZUQ_Missions::*> kWholeFields[] = {
    {MP_AI_StartIndex, &ZUQ_Missions::nAIplayerIdx},
    {MP_Catch_HeroStartEnergy, &ZUQ_Missions::HeroStartEnergy},
    {MP_Catch_EnemyStartEnergy, &ZUQ_Missions::EnemyStartEnergy},
    {MP_StaticObjEnabVal, &ZUQ_Missions::nStaticObjEnablingInPathVal},
    {MP_StaticObj_PlacingProb, &ZUQ_Missions::StaticObjPlacingDifficulty},
    {MP_DynamicObj_PlacingProb, &ZUQ_Missions::nDynamicObjPlacingProb},
    {MP_Vehicle_SelProb, &ZUQ_Missions::nVehicleProb},
    {MP_SurprisePlayer_SelProb, &ZUQ_Missions::nSurpriseplayerProb},
    {MP_SplPowers_PlacingProb, &ZUQ_Missions::nSplPowersProb},
    {MP_SplPow_Pos_AdjFact, &ZUQ_Missions::nSpl_Pos_AdjVal},
    {MP_SplPow_Neg_AdjFact, &ZUQ_Missions::nSpl_Neg_AdjVal},
    {MP_Coin_PlacingProb, &ZUQ_Missions::nCoinPlacingProb},
    {MP_BB_AbsDist, &ZUQ_Missions::fBringBackitem_AbsDistfrmStrt},
    {MP_Challenge_BaseProb, &ZUQ_Missions::nChallengeItem_BaseProb},
    {MP_Challenge_DiffProb, &ZUQ_Missions::nChallengeItem_DiffProb},
    {MP_Target, &ZUQ_Missions::nTargetCount},
    {MP_CollObjPlacingProb, &ZUQ_Missions::nCollectionItemPlacingProb},
};

// A parameter that is a whole number in the tables but a fraction in the record. The field is the
// parameter divided by `unitsPerOne`: with 100 units, 25 is stored as 0.25.
struct ScaledField {
    MissionParams param;
    float ZUQ_Missions::*field;
    float unitsPerOne;
};
constexpr ScaledField kScaledFields[] = {
    {MP_Kick_Throw_AdjFactor, &ZUQ_Missions::nKickThrowAdjVal, 10},
    {MP_CollObjMinDist, &ZUQ_Missions::fMinDistBtwCollectionObj, 1},
    {MP_CollectionItems_MissingProb, &ZUQ_Missions::fCollectionItem_MissingProb, 100},
    {MP_Challenge_CrossedProb, &ZUQ_Missions::fChallengeCrossedProb, 100},
};

// The cells lie row by row in the parameter list. With five columns, row 1 and column 2 is found 7
// places after the first cell.
int paramOfCell(int row, int column) {
    return MP_MultiColl_ObjTyp_1 + row * kMultipleCollectionColumns + column;
}

// Overwrites only what the record holds; other parameters keep the value they had in `params`.
// Item rows beyond the record's row count are left alone as well.
void readTuning(const ZUQ_Missions& record, Params& params) {
    for (const auto& [param, field] : kWholeFields) params[param] = record.*field;
    for (const auto& [param, field, units] : kScaledFields)
        params[param] = platform::roundToInt(record.*field * units);
    params[MP_WF_OringinalCharPlacingProb] = record.nWF_OringinalCharPlacingProb;
    params[MP_WF_NoOfCharPer_20Mtr] = record.nWF_NoOfCharPer_20Meters;
    for (int row = 0; row < record.nNumOfMultipleCollection; ++row)
        for (const int column : {MCD_Target, MCD_MinDist, MCD_PlacingProb})
            params.at(paramOfCell(row, column)) = record.nMultipleCollectionDatas.at(row)[column];
}

// The inverse of readTuning for the two field tables only. The word parameters and the item rows
// are written by fillRecord and fillItemRows.
void writeTuning(const Params& params, ZUQ_Missions& record) {
    for (const auto& [param, field] : kWholeFields) record.*field = params[param];
    for (const auto& [param, field, units] : kScaledFields) record.*field = params[param] / units;
}

/// Each row draws from a band of its own, so no item comes twice. Coins never come.
void fillItemRows(const Params& params, ZUQ_Missions& record) {
    constexpr int kItemKinds = kCollectionItemCount - 1;
    const int rows = record.nNumOfMultipleCollection;
    for (int row = 0; row < rows; ++row) {
        // The band width is rounded up. Ten kinds in three rows give bands of 4 starting at
        // offsets 0, 4 and 8; the last would run past the end, so the item is capped at Necklaces.
        // Without rows the loop never gets here, so the divisor is at least 1.
        const int band = (kItemKinds + rows - 1) / rows;
        auto& cells = record.nMultipleCollectionDatas.at(row);
        cells[MCD_ObjType] = std::min<int>(Diamonds + row * band + randomInt(0, band), Necklaces);
        for (const int column : {MCD_ObjProb, MCD_Target, MCD_MinDist, MCD_PlacingProb})
            cells[column] = params.at(paramOfCell(row, column));
    }
}

/// Draws one of the optional groups that this cycle has not used, and marks it as used.
int takeStepGroup(std::string& incrementData) {
    constexpr int kMostRedraws = 50;
    // Once all four groups have had their turn, a new cycle begins.
    if (incrementData == incFinishdString) incrementData = incBaseString;
    std::vector<std::string> flags = platform::split(incrementData, '/');
    // Text with too few flags is padded with unused ones, so that every group drawn below has an
    // entry.
    flags.resize(Inc_Group.size() - 1, "0");

    const auto draw = [] {
        return randomInt(ZUQ_LevelGenerator::INC_obstacleGroup1, ZUQ_LevelGenerator::INC_missionBased + 1);
    };
    int group = draw();
    // The limit makes sure that the loop ends. If no draw hits an unused group within it, the last
    // one drawn is taken again.
    for (int redraws = 0; redraws < kMostRedraws && flags[group - 1] != "0"; ++redraws) group = draw();

    // Groups count from 1, flags from 0. Drawing group 3 at "0/1/0/0" leaves "0/1/1/0".
    flags[group - 1] = "1";
    incrementData = flags[0] + "/" + flags[1] + "/" + flags[2] + "/" + flags[3];
    return group;
}

// Each half is replaced on its own. The level number is then read like a level code: with six
// mission types and five base levels, 2047 gives type 409 % 6 = 1 and base level 2.
LevelRecipe recipeFor(int level, int givenMode, int givenBaseLevel) {
    return {.missionType = givenMode == -1 ? missionTypeOfCode(level) : givenMode,
            .baseLevel = givenBaseLevel == -1 ? baseLevelOfCode(level) : givenBaseLevel};
}

// Returns a reference into the table, so that step and advance can write to `BaseProb` through it.
// A type or base level out of range throws.
template <class Table>
auto& paramsOf(Table& table, LevelRecipe recipe) {
    return table.at(recipe.missionType).at(recipe.baseLevel);
}

std::string progressionKey(const char* prefix, LevelRecipe recipe) {
    // Type 2 with base level 3 ends in "23". The digits need no separator as long as the base
    // level has only one.
    return prefix + std::to_string(recipe.missionType) + std::to_string(recipe.baseLevel);
}

std::optional<ZUQ_Missions> storedProgression(const std::string& key) {
    return levelRecordFromJson(ZUQ_Preference::getInstance()->_Get(key, "Null"));
}

}  // namespace

ZUQ_LevelGenerator::ZUQ_LevelGenerator() {
    fillTables();
    for (const std::string& line : platform::splitLines(platform::loadText("Info/Words")))
        for (const std::string& word : platform::split(line, ' '))
            if (!word.empty()) wordsByLength[static_cast<int>(word.size())].push_back(word);
}

ZUQ_Missions ZUQ_LevelGenerator::StarterLevelDatas(int selectedLevel, int givenMode,
                                                   int givenBaseLevel) const {
    ZUQ_Missions record;
    fillRecord(record, StartProb, recipeFor(selectedLevel, givenMode, givenBaseLevel));
    return record;
}

ZUQ_Missions ZUQ_LevelGenerator::LevelGenerationDatas(int selectedLevel, int givenMode, int givenBaseLevel) {
    const LevelRecipe recipe = recipeFor(selectedLevel, givenMode, givenBaseLevel);
    const std::string key = progressionKey(SettingsKeys::playerPref_LevelGeneration, recipe);
    return advance(storedProgression(key), recipe, key);
}

ZUQ_Missions ZUQ_LevelGenerator::LevelGenerationDatas_DailyChallenge(int /*selectedLevel*/, int givenMode,
                                                                     int givenBaseLevel) {
    const LevelRecipe recipe{.missionType = givenMode, .baseLevel = givenBaseLevel};
    const std::string key = progressionKey(SettingsKeys::playerPref_LevelGeneration_DailyChallenge, recipe);
    std::optional<ZUQ_Missions> previous = storedProgression(key);
    // Daily challenges that have no progression of their own yet carry on from the ordinary one.
    // It is only read here; the result goes under the daily key.
    if (!previous)
        previous = storedProgression(progressionKey(SettingsKeys::playerPref_LevelGeneration, recipe));
    // The inner result is the starting record of the outer call, and both are stored under the
    // same key. Without any previous record the inner call takes the working values as they are,
    // so only the outer one makes a step.
    return advance(advance(previous, recipe, key), recipe, key);
}

ZUQ_Missions ZUQ_LevelGenerator::advance(std::optional<ZUQ_Missions> previous, LevelRecipe recipe,
                                         const std::string& key) {
    ZUQ_Missions record;
    record.incrementData = incBaseString;
    if (previous) {
        record = *previous;
        // `BaseProb` may still hold the values of the pair's other progression, or those set at
        // start-up, so the stored ones replace them before the step.
        readTuning(record, paramsOf(BaseProb, recipe));
        step(record, recipe);
    }
    fillRecord(record, BaseProb, recipe);
    // Has to follow fillRecord, which draws the item rows, and precede the storing, so that the
    // text matches them.
    ConvertArrayToString(record);

    ZUQ_Preference::getInstance()->_Set(key, levelRecordToJson(record));
    ZUQ_Preference::getInstance()->_SaveAll();
    return record;
}

void ZUQ_LevelGenerator::step(ZUQ_Missions& record, LevelRecipe recipe) {
    // takeStepGroup runs once, while the list is built, and updates the flags in the record. They
    // are stored with it, which keeps the cycle going from level to level.
    for (const int group : {int{INC_Target}, takeStepGroup(record.incrementData)}) {
        for (const MissionParams param : Inc_Group[group]) {
            int& value = paramsOf(BaseProb, recipe)[param];
            const int increment = paramsOf(IncProb, recipe)[param];
            // At 40 with an increment of 5 and a maximum of 43, the value stops at 43. A negative
            // increment makes a level harder by lowering a value, so that case needs the minimum
            // too: 12 with -5 and a minimum of 10 gives 10.
            value = std::min(value + increment, paramsOf(MaxProb, recipe)[param]);
            if (increment < 0) value = std::max(value, paramsOf(MinProb, recipe)[param]);
        }
    }
}

void ZUQ_LevelGenerator::fillRecord(ZUQ_Missions& record, const Table& table, LevelRecipe recipe) const {
    const Params& params = paramsOf(table, recipe);
    record.nMissionType = recipe.missionType;
    record.nBaseLevelIdx = recipe.baseLevel;
    record.nZoneID = params[MP_ZoneIDx];
    record.nHeroIdx = params[MP_HeroIDx];
    record.bIsAiPlayerNeed = params[MP_isAiAvail] != 0;
    record.nCatchingInnerItemType = params[MP_CatchingInnerType];
    writeTuning(params, record);

    // The record may be a copy of the previous level's, whose word must not stay when this one has
    // none.
    record.WordTobeFind = "Null";
    if (params[MP_WF_WordLength] > 0) {
        record.nWF_OringinalCharPlacingProb = params[MP_WF_OringinalCharPlacingProb];
        record.nWF_NoOfCharPer_20Meters = params[MP_WF_NoOfCharPer_20Mtr];
        record.WordTobeFind = selectWordsBasedGivenLength(params[MP_WF_WordLength]);
    }

    record.nChallengesInnerItemType = params[MP_ChallengeInnerType];
    // A mixed challenge is settled here as one of the two, with even odds, and stays so for the
    // life of the record.
    if (record.nChallengesInnerItemType == CT_Jump_Slide)
        record.nChallengesInnerItemType = randomInt(0, 100) < 50 ? CT_Jump : CT_Slide;

    record.nCollectionInnerItemType =
        params[MP_CollInnerType_Interval] == Coins ? Coins : randomInt(Diamonds, Necklaces + 1);
    record.nBringBackItemInnerType = randomInt(Hat, Necklace + 1);
    // fillItemRows takes its number of rows from this field, so it must be set first.
    record.nNumOfMultipleCollection = params[MP_MultiColl_NoOfitems];
    fillItemRows(params, record);
}

void ZUQ_LevelGenerator::Level_Prob_Decrement(ZUQ_Missions& pTempMisisonData) const {
    ZUQ_Missions& record = pTempMisisonData;
    const LevelRecipe recipe{.missionType = record.nMissionType, .baseLevel = record.nBaseLevelIdx};
    // The rows are restored from their text first, because readTuning takes them from the array.
    GetArrayFromString(record);
    // Starts from zeros and not from `BaseProb`, so easing one level does not change what the next
    // is made from. Every parameter in the two lists below has a field in the record, so none is
    // eased from a zero that was merely never read.
    Params params{};
    readTuning(record, params);

    for (const ParamList* list : {&kEasedInEveryKind, &Mode_DecParamIdx.at(recipe.missionType)}) {
        for (const MissionParams param : *list) {
            const int percent = paramsOf(DecProb, recipe)[param];
            const float before = static_cast<float>(params[param]);
            // A percentage of 10 turns 40 into 36. A negative one raises the value, -10 giving 44,
            // for parameters whose higher values are easier; only then does the maximum apply. The
            // minimum holds in both cases.
            int value = platform::roundToInt(before + before * (static_cast<float>(percent) / -100.0f));
            if (percent < 0) value = std::min(value, paramsOf(MaxProb, recipe)[param]);
            params[param] = std::max(value, paramsOf(MinProb, recipe)[param]);
        }
    }
    writeTuning(params, record);
}

void ZUQ_LevelGenerator::GetArrayFromString(ZUQ_Missions& pMission) {
    const std::vector<std::string> pieces = platform::split(pMission.pMultipleCollectionDatasString, '-');
    auto piece = pieces.begin();
    // The text does not carry the number of rows, so `nNumOfMultipleCollection` must be right
    // beforehand. A cell whose piece is absent or not a number keeps its value.
    for (int row = 0; row < pMission.nNumOfMultipleCollection; ++row)
        for (int& cell : pMission.nMultipleCollectionDatas.at(row))
            if (piece != pieces.end()) cell = platform::parseInt(*piece++).value_or(cell);
}

void ZUQ_LevelGenerator::ConvertArrayToString(ZUQ_Missions& pMission) {
    std::string text;
    for (int row = 0; row < pMission.nNumOfMultipleCollection; ++row)
        for (const int cell : pMission.nMultipleCollectionDatas.at(row)) text += std::to_string(cell) + "-";
    pMission.pMultipleCollectionDatasString = text;
}

std::string ZUQ_LevelGenerator::selectWordsBasedGivenLength(int wordLen) const {
    const auto found = wordsByLength.find(wordLen);
    if (found == wordsByLength.end()) return "WORD";
    const std::vector<std::string>& words = found->second;
    return words[randomInt(0, static_cast<int>(words.size()))];
}

/*
 * Converts level records to JSON text and back, and refuses text that doesn't make a playable
 * record. Both directions walk the same list of fields, so a key can't be written under one name
 * and read under another. Reading goes through fixed stages: parse, check the indexes, rebuild the
 * multiple-collection table from its text, then check the goal. The later stages rely on the
 * earlier ones.
 */
#include "missions/missions.h"

#include <algorithm>
#include <span>

#include "core/tuning_values.h"
#include "missions/level_generator.h"
#include "platform/json.h"

namespace {

using platform::Json;

/// Calls `visit(key, field)` for every stored field, in the stored order.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    // `Record` may be const or not, which lets one list serve both writing and reading. The quoted
    // keys are the stored names: changing one makes records saved under the old key unreadable,
    // while renaming only the member does no harm.
    visit("nMissionType", record.nMissionType);
    visit("nCollectionInnerItemType", record.nCollectionInnerItemType);
    visit("nTargetCount", record.nTargetCount);
    visit("nHeroIdx", record.nHeroIdx);
    visit("bIsAiPlayerNeed", record.bIsAiPlayerNeed);
    visit("nAIplayerIdx", record.nAIplayerIdx);
    visit("nStaticObjEnablingInPathVal", record.nStaticObjEnablingInPathVal);
    visit("StaticObjPlacingDifficulty", record.StaticObjPlacingDifficulty);
    visit("nDynamicObjPlacingProb", record.nDynamicObjPlacingProb);
    visit("fMinDistBtwCollectionObj", record.fMinDistBtwCollectionObj);
    visit("nCollectionItemPlacingProb", record.nCollectionItemPlacingProb);
    visit("fBringBackitem_AbsDistfrmStrt", record.fBringBackitem_AbsDistfrmStrt);
    visit("nCatchingInnerItemType", record.nCatchingInnerItemType);
    visit("nChallengesInnerItemType", record.nChallengesInnerItemType);
    visit("nChallengeItem_BaseProb", record.nChallengeItem_BaseProb);
    visit("nChallengeItem_DiffProb", record.nChallengeItem_DiffProb);
    visit("WordTobeFind", record.WordTobeFind);
    visit("nWF_OringinalCharPlacingProb", record.nWF_OringinalCharPlacingProb);
    visit("nWF_NoOfCharPer_20Meters", record.nWF_NoOfCharPer_20Meters);
    visit("nSurpriseplayerProb", record.nSurpriseplayerProb);
    visit("nSplPowersProb", record.nSplPowersProb);
    visit("nVehicleProb", record.nVehicleProb);
    visit("nKickThrowAdjVal", record.nKickThrowAdjVal);
    visit("nSpl_Pos_AdjVal", record.nSpl_Pos_AdjVal);
    visit("nSpl_Neg_AdjVal", record.nSpl_Neg_AdjVal);
    visit("nCoinPlacingProb", record.nCoinPlacingProb);
    visit("nZoneID", record.nZoneID);
    visit("nStartPathID", record.nStartPathID);
    visit("nStartPointID", record.nStartPointID);
    visit("bTravRev", record.bTravRev);
    visit("nNumOfMultipleCollection", record.nNumOfMultipleCollection);
    // The table travels as this text alone. After a change to `nMultipleCollectionDatas` the
    // string must be brought into line, or the change is lost on saving.
    visit("pMultipleCollectionDatasString", record.pMultipleCollectionDatasString);
    visit("nRetryCount", record.nRetryCount);
    visit("nLevelStarCount", record.nLevelStarCount);
    visit("nLevelScore", record.nLevelScore);
    visit("fCollectionItem_MissingProb", record.fCollectionItem_MissingProb);
    visit("fChallengeCrossedProb", record.fChallengeCrossedProb);
    visit("spdFactor", record.spdFactor);
    visit("HeroStartEnergy", record.HeroStartEnergy);
    visit("EnemyStartEnergy", record.EnemyStartEnergy);
    visit("AIEndIdx", record.AIEndIdx);
    visit("incrementData", record.incrementData);
    visit("nBaseLevelIdx", record.nBaseLevelIdx);
    visit("nBringBackItemInnerType", record.nBringBackItemInnerType);
}

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// `all_of` is true for an empty text, hence the separate test. "HAT" passes; "Hat" fails on its
// small letters.
bool isWord(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return within(letter, 'A', 'Z'); });
}

bool hasSoundItemRows(const ZUQ_Missions& record) {
    // A negative count would turn into a huge unsigned one in `first`, so it is stopped here. The
    // upper bound is the caller's duty: `hasSoundIndexes` has to pass beforehand, as `first` may
    // not reach beyond the table's rows.
    if (record.nNumOfMultipleCollection < 1) return false;
    const auto rows = std::span(record.nMultipleCollectionDatas).first(record.nNumOfMultipleCollection);
    return std::ranges::all_of(rows, [](const auto& row) {
        return within(row[MCD_ObjType], Coins, Necklaces) && row[MCD_Target] > 0;
    });
}

// Looks just at the fields that the record's kind uses, so leftovers in the others don't matter.
// CT_Jump_Slide is refused, being no challenge that can be run, and so is an unknown kind.
bool hasSoundGoal(const ZUQ_Missions& record) {
    switch (record.nMissionType) {
        case kNoMissionType: return true;
        case MT_Collection: return record.nTargetCount > 0;
        case MT_Challenges:
            return within(record.nChallengesInnerItemType, CT_Kick, CT_Slide) && record.nTargetCount > 0;
        case MT_Catching:
            return record.bIsAiPlayerNeed && within(record.nCatchingInnerItemType, CT_Time, CT_Energy);
        case MT_WordFinding: return isWord(record.WordTobeFind);
        case MT_BringBackHere: return within(record.nBringBackItemInnerType, Hat, Necklace);
        case MT_MultipleCollection: return hasSoundItemRows(record);
        default: return false;
    }
}

// Holds for the record whatever its kind. The robber's index counts only if a robber runs, so a
// level without one may carry any number there.
bool hasSoundIndexes(const ZUQ_Missions& record) {
    return within(record.nBaseLevelIdx, 0, kBaseLevelCount - 1) &&
           within(record.nZoneID, kAnyZone, GameTuning::nZoneCount - 1) &&
           within(record.nCollectionInnerItemType, Coins, Necklaces) &&
           record.nNumOfMultipleCollection <= kMultipleCollectionRows &&
           (!record.bIsAiPlayerNeed || within(record.nAIplayerIdx, 0, kRobberCount - 1));
}

}  // namespace

std::string levelRecordToJson(const ZUQ_Missions& record) {
    Json json;
    forEachField(record, [&](const char* key, const auto& field) { json[key] = field; });
    return json.dump();
}

std::optional<ZUQ_Missions> levelRecordFromJson(std::string_view text) {
    ZUQ_Missions record;
    try {
        const Json json = Json::parse(text);
        // `at` throws on a missing key and `get_to` on a value of the wrong type, so a record is
        // read whole or not at all. Keys that aren't in the list are ignored.
        forEachField(record, [&](const char* key, auto& field) { json.at(key).get_to(field); });
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    // Comes before the table is filled because it limits the number of rows: a count of 4 ends
    // here, with a table of three.
    if (!hasSoundIndexes(record)) return std::nullopt;
    if (record.nMissionType == MT_MultipleCollection) ZUQ_LevelGenerator::GetArrayFromString(record);
    // Has to wait until the table is filled, since a multiple collection is judged by its rows,
    // which are still zero straight after parsing.
    if (!hasSoundGoal(record)) return std::nullopt;
    return record;
}

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "missions/mission_types.h"

inline constexpr int kNeverCompleted = -1;  ///< as a star count
inline constexpr int kAnyZone = -1;
inline constexpr int kRobberCount = 10;

/// The level record: all that makes one mission or daily challenge, and how the player has fared at
/// it. Probabilities are percentages. The fields' order is the order of the stored keys.
struct ZUQ_Missions {
    int nMissionType = 0;              ///< a MissionTypes, or kNoMissionType
    int nCollectionInnerItemType = 0;  ///< a CollectionItemTypes
    int nTargetCount = 0;              ///< items, feats, seconds or metres, by kind
    int nHeroIdx = 0;                  ///< only stored: the player's chosen hero runs
    bool bIsAiPlayerNeed = false;      ///< a robber runs
    int nAIplayerIdx = 0;
    int nStaticObjEnablingInPathVal = 0;
    int StaticObjPlacingDifficulty = 0;
    int nDynamicObjPlacingProb = 0;
    float fMinDistBtwCollectionObj = 0;
    int nCollectionItemPlacingProb = 0;
    int fBringBackitem_AbsDistfrmStrt = 0;  ///< as the crow flies, in world units
    int nCatchingInnerItemType = 0;         ///< a CatchingModeTypes
    int nChallengesInnerItemType = 0;       ///< a ChallengesTypes
    int nChallengeItem_BaseProb = 0;        ///< added to the weights of the challenge's objects
    int nChallengeItem_DiffProb = 0;
    std::string WordTobeFind;              ///< A to Z; "Null" outside word hunts
    int nWF_OringinalCharPlacingProb = 0;  ///< the chance that a letter is one the word needs
    int nWF_NoOfCharPer_20Meters = 0;
    int nSurpriseplayerProb = 0;
    int nSplPowersProb = 0;
    int nVehicleProb = 0;
    float nKickThrowAdjVal = 0;
    int nSpl_Pos_AdjVal = 0;  ///< weighs the helpful powers
    int nSpl_Neg_AdjVal = 0;  ///< weighs the harmful ones
    int nCoinPlacingProb = 0;
    int nZoneID = 0;  ///< 0 to 4, or -1 for any
    int nStartPathID = 0;
    int nStartPointID = 0;
    bool bTravRev = false;
    int nNumOfMultipleCollection = 0;  ///< rows in use
    /// Indexed [row][MultipleCollectionDetails]. It is stored through its text form below.
    std::array<std::array<int, kMultipleCollectionColumns>, kMultipleCollectionRows>
        nMultipleCollectionDatas{};
    std::string pMultipleCollectionDatasString;
    int nRetryCount = 0;      ///< failed attempts before the first success
    int nLevelStarCount = 0;  ///< the best result, 1 to 3; -1 until completed
    int nLevelScore = 0;
    float fCollectionItem_MissingProb = 0;  ///< the share of the target that may be missed
    float fChallengeCrossedProb = 0;
    float spdFactor = 0;
    int HeroStartEnergy = 0;  ///< percent
    int EnemyStartEnergy = 0;
    int AIEndIdx = 0;           ///< only stored
    std::string incrementData;  ///< the generator's step groups used so far: "0/1/0/0"
    int nBaseLevelIdx = 0;
    int nBringBackItemInnerType = 0;  ///< a BringBackItems

    /// The row in use that collects this kind; -1 for none.
    int multipleCollectionRow(int kind) const {
        for (int row = 0; row < nNumOfMultipleCollection; ++row)
            if (nMultipleCollectionDatas.at(row)[MCD_ObjType] == kind) return row;
        return -1;
    }

    bool operator==(const ZUQ_Missions&) const = default;
};

/// The stored form: one JSON object, without the multiple-collection table itself.
std::string levelRecordToJson(const ZUQ_Missions& record);
/// The record with its table filled in; nothing when the text is not a record, or holds a value out
/// of its range.
std::optional<ZUQ_Missions> levelRecordFromJson(std::string_view text);

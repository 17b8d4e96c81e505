// The five levels that teach the game. They are written by hand, over the record in play.

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "missions/level_setup.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

using namespace level_setup;

namespace {

using View = ZUQ_GameView;

// Sets the starting point that the lessons share: no mission type, a robber wanted and each
// placing chance at zero. It has to run before the lesson writers, because they change just the
// fields in which they differ.
void writeEmptyStreets(ZUQ_Hero& hero) {
    ZUQ_Missions& record = hero.pMissionData;
    record.nMissionType = kNoMissionType;
    record.nHeroIdx = 0;
    record.bIsAiPlayerNeed = true;
    record.nAIplayerIdx = hero.nTutorialAIindex.at(hero.nMissionID);
    record.nStaticObjEnablingInPathVal = record.StaticObjPlacingDifficulty = record.nDynamicObjPlacingProb =
        0;
    record.nSurpriseplayerProb = record.nSplPowersProb = record.nVehicleProb = 0;

    hero.pZuqZoneData = {.nPathID = hero.nTutorialStartPath.at(hero.nMissionID), .bIsReverse = false};
    record.nStartPathID = hero.pZuqZoneData.nPathID;
    record.bTravRev = hero.pZuqZoneData.bIsReverse;
    // The test relies on the order of the lesson IDs: those below `Tutorial_Catch` start on
    // waypoint 1, the others on waypoint 0. `placeEndGate` and `setPace` draw the line at the same
    // ID.
    record.nStartPointID = hero.nMissionID < Tutorial_Catch ? 1 : 0;
}

void writeHitLesson(ZUQ_Missions& record, const std::string& goal, const char* picture) {
    record.nTargetCount = 2;
    View::MissionInfo = goal;
    View::pMissionInfo_TextureName = picture;
}

void writeCatchLesson(ZUQ_Missions& record) {
    record.nDynamicObjPlacingProb = 15;
    record.nSurpriseplayerProb = 20;
    record.nSplPowersProb = 10;
    record.nKickThrowAdjVal = 1.25f;
    record.nSpl_Pos_AdjVal = 5;
    record.nSpl_Neg_AdjVal = 5;
    record.nCoinPlacingProb = 30;
    View::MissionInfo = ZUQ_Constants::CatchRobber;
}

void writeCoinLesson(ZUQ_Missions& record) {
    // Overrides what `writeEmptyStreets` wrote. `writeTutorialRecord` reads the flag after its
    // switch, so this lesson skips `resetHandOver`.
    record.bIsAiPlayerNeed = false;
    record.nMissionType = MT_Collection;
    record.nCollectionInnerItemType = Coins;
    record.nTargetCount = 75;
    record.fMinDistBtwCollectionObj = 1;
    record.nCollectionItemPlacingProb = 100;
    record.nDynamicObjPlacingProb = 30;
    record.nSurpriseplayerProb = 20;
    record.nSplPowersProb = 10;
    record.nKickThrowAdjVal = 0;
    record.nSpl_Pos_AdjVal = 2;
    record.nSpl_Neg_AdjVal = 5;
    // Coins are already the collection item here, placed through `nCollectionItemPlacingProb`, so
    // the ordinary coin chance stays at zero.
    record.nCoinPlacingProb = 0;
    record.fCollectionItem_MissingProb = 0.1f;
    record.spdFactor = kTutorialSpeedFactor;
}

/// The record in play still holds how the player fared at the level before.
void takeOwnResults(ZUQ_Hero& hero) {
    // Nothing stored means that the level was not finished before: the stars become
    // `kNeverCompleted`, while retries and score become 0.
    const std::optional<ZUQ_Missions> stored = hero.retrive_Saved_LevelData(hero.nMissionID, SDT_LevelInfo);
    ZUQ_Missions& record = hero.pMissionData;
    record.nLevelStarCount = stored ? stored->nLevelStarCount : kNeverCompleted;
    record.nRetryCount = stored ? stored->nRetryCount : 0;
    record.nLevelScore = stored ? stored->nLevelScore : 0;
}

// Stands the gate at the far end of street 17, slightly off the centre line. The heading comes
// from two points 2 units apart on the same offset: on a street of length 30, those at 30 and 28.
void placeEndGate(ZUQ_Hero& hero) {
    constexpr int kLastStreet = 17;
    constexpr float kOffset = 0.4f, kHeadingSpan = 2;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    const float length = walker.pathLength.at(kLastStreet);
    const Vec3 end = walker.findPos(kLastStreet, length, kOffset);
    const float heading =
        ZUQ_PathInfo::findRotation(end, walker.findPos(kLastStreet, length - kHeadingSpan, kOffset)).z;

    hero.missionEndWall =
        platform::instantiate(ZUQ_ObjPlacing::EndWall, end, platform::fromEuler({0, heading, 0}));
    hero.missionEndWall.setTag(ZUQ_Constants::Tag_MissionFailedGate);
    hero.missionEndWall.setName("EndGate");
    // The gate's clip must neither start by itself nor go on if it has already started. A model
    // without a clip player is accepted.
    if (const auto closing = hero.missionEndWall.getInChildren<platform::ClipPlayer>()) {
        closing->playAutomatically = false;
        closing->stop();
    }
}

void setPace(ZUQ_Hero& hero) {
    constexpr float kLessonSpeed = 2.5f, kFreeRunSpeed = 3.25f;
    constexpr float kRobberSpeed = 3.31f, kRobberDrain = 0.047f;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    walker.speed = hero.nMissionID < Tutorial_Catch ? kLessonSpeed : kFreeRunSpeed;
    // `AI_PlayerObj` is null until the first robber is made, so a level without one has to leave
    // before the dereference below.
    if (!hero.isAIplayerAvailable) return;

    ZUQ_PathInfo& robber = *ZUQ_AIPlayer::AI_PlayerObj;
    // In the other lessons the robber runs at the hero's own lesson speed of 2.5, so the gap
    // between them holds.
    if (hero.nMissionID != Tutorial_Catch) {
        robber.speed = kLessonSpeed;
        return;
    }
    hero.fTempMissionSpdStrtUpAdj = kFreeRunSpeed;
    walker.EnergyDeAcceleratorFactorPerSecond =
        hero.pHeroData.at(hero.nHeroIndex).EnergyDeAccelerationFactorPerSecond;
    // Slightly faster than the hero: 3.31 against 3.25 opens the gap by 0.06 units a second while
    // neither speed changes. `BaseSpeed` gets the same value as the current speed.
    robber.speed = robber.BaseSpeed = kRobberSpeed;
    robber.EnergyDeAcceleratorFactorPerSecond = kRobberDrain;
    // The copies of the meter are set together, so that no value from an earlier robber remains
    // beside the new one.
    robber.nEnergyMeter = robber.nEnergyMeterPrev = robber.nEnergyMeterNext = View::nHelath_Enemy = 1;
}

}  // namespace

// Builds the record in layers: shared defaults, then the lesson, then the robber, then the
// player's own results. Saving comes last, so that what is stored is the finished record.
void level_setup::writeTutorialRecord(ZUQ_Hero& hero) {
    constexpr int kRobberLead = 2;
    ZUQ_Missions& record = hero.pMissionData;
    writeEmptyStreets(hero);
    switch (hero.nMissionID) {
        case Tutorial_Chase: View::MissionInfo = ZUQ_Constants::LearnChase; break;
        case Tutorial_Throw:
            writeHitLesson(record, ZUQ_Constants::ThrowBottle, ZUQ_Constants::_Bottle);
            break;
        case Tutorial_Kick: writeHitLesson(record, ZUQ_Constants::KickBall, ZUQ_Constants::_Ball); break;
        case Tutorial_Catch: writeCatchLesson(record); break;
        case Tutorial_Coins: writeCoinLesson(record); break;
    }
    ZUQ_Constants::fDiffSpd_CurVal_Mission = kTutorialSpeedFactor;

    // In the lessons before, the robber comes with the robbery.
    if (hero.nMissionID == Tutorial_Catch) placeRobber(hero, kRobberLead);
    if (record.bIsAiPlayerNeed) resetHandOver(hero);

    // Has to come before the save. Otherwise the stars, retries and score of the previous level
    // would be stored under this level's ID.
    takeOwnResults(hero);
    hero.Save_LevelData(hero.nMissionID, SDT_LevelInfo, record);
}

void ZUQ_Hero::tutorial_DataSel() {
    ZUQ_PathInfo& walker = *PlayerObj;
    const int street = walker.nGameStrtPath;
    // The old gate goes first, because `placeEndGate` overwrites the handle and the earlier object
    // could then no longer be reached through it.
    platform::destroy(missionEndWall);
    walker.tutorial_ObjPlacing_atStarting(street, nMissionID);
    if (nMissionID < Tutorial_Catch) placeEndGate(*this);
    switch (nMissionID) {
        case Tutorial_Throw:
        case Tutorial_Kick:
            walker.tutorial_ObjPlacing_AdjPath(nMissionID, street, walker.bTraverseReverse);
            break;
        case Tutorial_Catch: walker.placingObjAtStartPah(street); break;
        case Tutorial_Coins: walker.coinPlacing_In_GivenPath(street, true); break;
    }
    setPace(*this);

    bMissionManualEnding = false;
    // Taken after the objects are placed and the speeds set, so that the setup above does not
    // count as playing time.
    dMissionStrtTime = platform::gameTime();
    View::nArrowAnimType = Hint_None;
}

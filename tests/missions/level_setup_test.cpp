/*
 * Sets up levels through the same entry point as the mission buttons and checks the state the
 * hero, the robber and the item to bring back are left in. Setting up a level reads its stored
 * record or makes one, and stores it. The tests therefore change the hero's live record, save it,
 * and set the level up again to see what a retry, a replay or a damaged record leads to. Saving
 * goes by the hero's current mission number, so it concerns the level that was set up last.
 */
#include <cmath>
#include <set>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "opponents/ai_player.h"
#include "platform/preferences.h"
#include "store/daily_challenge_datas.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

class LevelSetUp : public BootedGame {
protected:
    // Returns the hero's live record, not a copy. Writing through the reference changes the level
    // in play, and the next set-up overwrites what it shows, so tests that compare records copy
    // them first.
    static ZUQ_Missions& setUp(int level) {
        ZUQ_GameView::mission_ButtonEvents(level);
        return hero().pMissionData;
    }
    // Saves the whole live record, so other fields changed beforehand are stored along with the
    // retry count.
    static void storeRetries(int retries) {
        hero().pMissionData.nRetryCount = retries;
        hero().Save_LevelData(hero().nMissionID, SDT_LevelInfo, hero().pMissionData);
    }
};

void expectPercentages(const ZUQ_Missions& level) {
    for (const int percent :
         {level.nStaticObjEnablingInPathVal, level.StaticObjPlacingDifficulty, level.nDynamicObjPlacingProb,
          level.nSurpriseplayerProb, level.nSplPowersProb, level.nVehicleProb, level.nCoinPlacingProb}) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
}

void expectRobberAhead() {
    const ZUQ_PathInfo &walker = *hero().PlayerObj, &robber = *ZUQ_AIPlayer::AI_PlayerObj;
    EXPECT_EQ(robber.currentPathIndex, walker.currentPathIndex);
    EXPECT_EQ(robber.bTraverseReverse, walker.bTraverseReverse);
    // The dot product measures the robber's lead along the hero's line of sight and ignores any
    // sideways distance. He must be more than one unit in front.
    EXPECT_GT(
        glm::dot(ZUQ_AIPlayer::AI_Player.position() - hero().player.position(), hero().player.forward()), 1);
    EXPECT_GT(robber.nEnergyMeter, 0);
    EXPECT_LE(robber.nEnergyMeter, 1);
}

void expectItemInRange(const ZUQ_Missions& level) {
    constexpr float kSlack = 1.1f;  // in reverse the hero stands one waypoint on
    // The item may lie between 0.8 and 1.5 times the wanted distance away. For a wanted distance
    // of 100, that is 78.9 to 151.1 with the slack.
    EXPECT_GE(hero().BB_TarAbsDistfrmStrt, 0.8f * level.fBringBackitem_AbsDistfrmStrt - kSlack);
    EXPECT_LE(hero().BB_TarAbsDistfrmStrt, 1.5f * level.fBringBackitem_AbsDistfrmStrt + kSlack);
}

TEST_F(LevelSetUp, EveryLevelIsReadyToRun) {
    // Stops at the first level with a failure, so one fault does not repeat through the remaining
    // ones.
    for (int id = 0; id < 2100 && !HasFailure(); ++id) {
        SCOPED_TRACE(id);
        const ZUQ_Missions& level = setUp(id);
        const ZUQ_PathInfo& walker = *hero().PlayerObj;
        expectPercentages(level);
        EXPECT_TRUE(hero().retrive_Saved_LevelData(id, SDT_LevelInfo));
        EXPECT_FALSE(ZUQ_GameView::MissionInfo.empty());
        EXPECT_EQ(walker.bTraverseReverse, level.bTravRev);
        EXPECT_GE(walker.nEnergyMeter, 0.5f);
        EXPECT_GT(walker.speed, 1.9f);
        EXPECT_TRUE(std::isfinite(ZUQ_Constants::fRandValFrObjPlacing));
        EXPECT_GT(ZUQ_Constants::fMissionItemMissingProb, 0);
        EXPECT_GT(ZUQ_Constants::fChallengeItemCrossedProb, 0);
        EXPECT_NE(hero().getMissionModeInfo(id), Icon_None);
        EXPECT_EQ(bool(ZUQ_AIPlayer::AI_Player), level.bIsAiPlayerNeed);
        EXPECT_EQ(hero().Heroine.activeSelf(), id < 3 || level.nMissionType == MT_BringBackHere);
        // The first three levels may also have a robber, but his lead is not checked there.
        if (level.bIsAiPlayerNeed && id >= 3) expectRobberAhead();
        if (level.nMissionType == MT_BringBackHere) expectItemInRange(level);
        if (id % 50 == 0) game.frame();  // frees what the set-ups destroyed
    }
}

TEST_F(LevelSetUp, TheDistanceRunStartsWhereTheHeroStands) {
    std::set<bool> directions;
    for (int id = 5; id < 35; ++id) {
        directions.insert(setUp(id).bTravRev);
        ZUQ_PathInfo& walker = *hero().PlayerObj;
        const int path = walker.currentPathIndex;
        // In reverse, the distance run counts from the far end of the path, whereas findPos
        // measures from its start. On a path of length 40, a reverse run of 10 lies 30 along.
        const float along = walker.bTraverseReverse ? walker.pathLength[path] - walker.fDistFrmStrtPnt
                                                    : walker.fDistFrmStrtPnt;
        EXPECT_LT(glm::distance(walker.findPos(path, along, 0), hero().player.position()), 0.1f) << id;
    }
    // Both directions must have occurred among the thirty levels, or one branch of the conversion
    // above would have gone untested.
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(LevelSetUp, ARetryIsTheSameLevelUntilEverySecondFailureEasesIt) {
    constexpr int kBringBack = 20;
    ZUQ_Missions first = setUp(kBringBack);
    const Vec3 item = hero().BB_CollectionItem.position();

    // The assignment inside the argument also sets the count in the copy. The comparison of whole
    // records on the next line would otherwise fail on that field alone.
    storeRetries(first.nRetryCount = 1);
    EXPECT_EQ(setUp(kBringBack), first);
    EXPECT_EQ(hero().BB_CollectionItem.position(), item);

    storeRetries(2);
    // The second failure eases the level and places the item anew, whereas the first one kept
    // both.
    EXPECT_LT(setUp(kBringBack).nDynamicObjPlacingProb, first.nDynamicObjPlacingProb);
    EXPECT_NE(hero().BB_CollectionItem.position(), item);
}

TEST_F(LevelSetUp, AnItemThatFitsNowhereStillLiesOnAnotherStreetAndStaysThere) {
    constexpr int kBringBack = 20;
    // Written through the reference before the save, so the stored record asks for this distance.
    // Together with the spacing of 1000 below, it leaves no place that meets the conditions. The
    // retry count of 2 is what makes the set-up search again.
    setUp(kBringBack).fBringBackitem_AbsDistfrmStrt = 5000;
    storeRetries(2);
    ZUQ_Constants::fMinDistBtwCollectionItems = 1000;
    const int start = setUp(kBringBack).nStartPathID;

    ZUQ_PathInfo& walker = *hero().PlayerObj;
    const int street = walker.pObj->missionObj_PlacedDetails.at(0).nPathId;
    const Vec3 item = hero().BB_CollectionItemGlow.position();
    EXPECT_NE(street, start);
    // The fallback place is the middle of the street, on its centre line.
    EXPECT_LT(glm::distance(item, walker.findPos(street, walker.pathLength.at(street) / 2, 0)), 0.5f);

    // An odd count does not place the item again, so the fallback position has to come back from
    // the record.
    storeRetries(3);
    setUp(kBringBack);
    EXPECT_EQ(hero().BB_CollectionItemGlow.position(), item);
}

TEST_F(LevelSetUp, SpeedFollowsHowTheLastTwoLevelsWent) {
    // Levels 5 and 6 have no records at this point, and the factor is then 0.85.
    EXPECT_FLOAT_EQ(hero().Mission_Spd_Adjustments(7), 0.85f);
    setUp(5);
    storeRetries(10);
    setUp(6).spdFactor = 1;
    storeRetries(4);
    EXPECT_FLOAT_EQ(setUp(7).spdFactor, 0.9f);

    // Three retries leave the factor alone, five take off 0.1 and nine take off 0.25.
    for (const auto& [retries, factor] : {std::pair{3, 1.0f}, {5, 0.9f}, {9, 0.75f}})
        EXPECT_FLOAT_EQ(ZUQ_Hero::Mission_Spd_Adjustments_DecOnRetry(retries, 1), factor);
    // Here the factor drops by only 0.02, because it does not go below 0.6.
    EXPECT_FLOAT_EQ(ZUQ_Hero::Mission_Spd_Adjustments_DecOnRetry(4, 0.62f), 0.6f);
}

TEST_F(LevelSetUp, ReplayingATutorialKeepsItsOwnResults) {
    ZUQ_Missions& level = setUp(1);
    level.nLevelStarCount = 3;
    level.nLevelScore = 50000;
    storeRetries(1);
    // Another level replaces the live record, so the results checked below can only come from the
    // store.
    setUp(5);

    setUp(1);
    const ZUQ_Missions stored = hero().retrive_Saved_LevelData(1, SDT_LevelInfo).value();
    EXPECT_EQ(stored.nLevelStarCount, 3);
    EXPECT_EQ(stored.nLevelScore, 50000);
    EXPECT_EQ(stored.nRetryCount, 1);
}

TEST_F(LevelSetUp, ARetryBringsBackARobberWhoWasRemoved) {
    setUp(3);
    // The index is kept over the removal and put back, so that the restart asks for the same
    // robber although his object is gone.
    const int robber = hero().nAIPlayerIndex;
    hero().DestroyAllAIPlayersUsingTags();
    hero().nAIPlayerIndex = robber;
    hero().bRestart = true;
    setUp(3);
    expectRobberAhead();
}

TEST_F(LevelSetUp, AnUnusableRecordIsMadeAnew) {
    ZUQ_Missions offTheMap = setUp(8);
    offTheMap.nStartPointID = 500;
    // The first text is not JSON at all. The second is well formed but names start point 500, so
    // only a check against the map can turn it down.
    for (const std::string& text : {std::string("{broken"), levelRecordToJson(offTheMap)}) {
        platform::preferences::setString("8_1", text);
        // A start point below 100 shows that the 500 was not taken over, and the level keeps its
        // type when it is made again.
        EXPECT_LT(setUp(8).nStartPointID, 100);
        EXPECT_EQ(hero().pMissionData.nMissionType, MT_Collection);
    }
}

TEST_F(LevelSetUp, DailyChallengesHaveRecordsOfTheirOwn) {
    // Mission 0 and daily challenge 0 share a number, so storing one over the other would show in
    // the comparisons at the end.
    const ZUQ_Missions tutorial = setUp(0);
    hero().pZUQ_DailyChallenge.clear();
    hero().nDailyChallenge_PrefillLevSel = 1;
    hero().select_DailyChallengeData(0, 7);
    const ZUQ_Missions daily = hero().pMissionData;
    EXPECT_EQ(daily.nMissionType, MT_Challenges);
    EXPECT_FLOAT_EQ(daily.spdFactor, 0.9f);
    EXPECT_EQ(hero().pZUQ_DailyChallenge.at(0).nDay, 7);
    EXPECT_TRUE(hero().pZUQ_DailyChallenge.at(0).sDescription.find(std::to_string(daily.nTargetCount)) !=
                std::string::npos);

    // The flag decides which set of records the same level number refers to, so it has to be set
    // before the level is set up.
    ZUQ_GameView::bDailyChallenge = true;
    EXPECT_EQ(setUp(0), daily);
    EXPECT_EQ(hero().retrive_Saved_LevelData(0, SDT_LevelInfo)->nMissionType, tutorial.nMissionType);
}

TEST_F(LevelSetUp, StagingTheRobberyAgainLeavesOneBagAndNoRobber) {
    setUp(6);
    hero().Chase_RobbScene_DataSel();
    hero().Chase_RobbScene_DataSel();
    // Comparing with a list of one proves two things: only one bag is left, and it is the one the
    // hero refers to.
    EXPECT_EQ(platform::findAllWithTag(ZUQ_Constants::Tag_Bag), std::vector{hero().Endless_Bag});
    EXPECT_EQ(platform::findObject(ZUQ_Constants::Heroine_String), hero().Heroine);
    EXPECT_FALSE(ZUQ_AIPlayer::AI_Player);
}

}  // namespace

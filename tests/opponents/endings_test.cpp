/*
 * Plays runs to their end and checks the coins, stars, scores, lives and screens that follow. Most
 * tests start a run through the RunningGame helpers, set the hero's counters so that the outcome
 * is decided, and then wait for a screen; a few call one scoring or placing method directly
 * without starting a run. The hero, the constants and the preferences are shared state, so later
 * rounds of a loop build on what earlier ones left, and the order of table rows can matter.
 */
#include <limits>

#include "core/preference.h"
#include "opponents/score_rules.h"
#include "running_game.h"
#include "store/life_calc.h"

namespace {

class Endings : public RunningGame {
protected:
    static int threeStarLevels() {
        return ZUQ_Preference::getInstance()->_Get(C::playerPref_Tot3StarCount, 0);
    }

    /// Wins the running mission with that many coins picked up, and gives what the wallet gained.
    int winWithCoins(int coins) {
        // Taken before the win, so that the result is a difference and coins from earlier rounds
        // do not count.
        const int before = C::nTotNoOfCoins;
        C::nNoOfCollectedCoins = coins;
        hero().setData_MissionCompleted();
        EXPECT_TRUE(reaches(Screen_MissionCompleted));
        // Lets the completed screen run on, so that a payment made late, or made twice, still
        // shows in the difference.
        game.wait(2);
        return C::nTotNoOfCoins - before;
    }
};

TEST_F(Endings, AFirstWinPaysItsCoinsOnceAndReplaysPayByKind) {
    const struct {
        int kind, forReplay;
    } cases[] = {{MT_WordFinding, 0},
                 {MT_MultipleCollection, 0},
                 {MT_Challenges, 7},
                 {MT_Catching, 7},
                 {MT_Collection, 7}};
    for (const auto& c : cases) {
        // The search in startMissionOf gives the same mission both times, so the second start
        // replays the one just won. Word finding then gains 7 and 0, catching 7 and 7.
        startMissionOf(c.kind);
        EXPECT_EQ(winWithCoins(7), 7) << kMissionTypeNames[c.kind];
        startMissionOf(c.kind);
        EXPECT_EQ(winWithCoins(7), c.forReplay) << kMissionTypeNames[c.kind];
    }
}

TEST_F(Endings, ReplayingALessonAddsNeitherStarsNorScore) {
    // The first round is the first win and the second its replay. One three-star level and 50,000
    // points must stand after both.
    for (const int coinsPaid : {7, 0}) {
        startMission(3);
        EXPECT_EQ(winWithCoins(7), coinsPaid);
        EXPECT_EQ(threeStarLevels(), 1);
        EXPECT_EQ(hero().nTotScore_Mission, 50000);
    }
}

TEST_F(Endings, MissedItemsCostStarsAndTheBestResultIsKept) {
    // The weakest run comes last on purpose: the best goes from 2 to 3 stars and must stay at 3
    // when twenty passed items earn only 1.
    const struct { int passed, stars, best; } runs[] = {{14, 2, 2}, {13, 3, 3}, {20, 1, 3}};
    for (const auto& run : runs) {
        startMissionOf(MT_Collection);
        // Target and missing share are set here so that the expected stars do not depend on the
        // level's own numbers.
        hero().pMissionData.nTargetCount = 10;
        C::fMissionItemMissingProb = 0.2f;
        hero().nNoOfCollectionObjHeroCrossed = run.passed;
        winWithCoins(0);
        EXPECT_EQ(hero().nStar_Current, run.stars);
        EXPECT_EQ(hero().pMissionData.nLevelStarCount, run.best);
        // One mission is won three times, so the total must hold its score once and not the sum of
        // the runs.
        EXPECT_EQ(hero().nTotScore_Mission, hero().pMissionData.nLevelScore);
    }
}

TEST_F(Endings, StarsComeFromTheGoalPartAndItsThresholdsBelongToTheLowerCount) {
    // Each letter passed beyond the seven of the word costs a seventh of 35,000.
    const struct {
        // ROBBERS has seven letters, so each spare one costs 5,000: eleven passed are four too
        // many, and 35,000 - 20,000 leaves 15,000. Two rows lie right on a limit, where 25,000
        // gives two stars and not three, and 10,000 one and not two.
        int passed, goal, stars;
    } runs[] = {{8, 30000, 3}, {9, 25000, 2}, {11, 15000, 2}, {12, 10000, 1}, {14, 0, 1}};
    for (const auto& run : runs) {
        startMissionOf(MT_WordFinding);
        hero().pMissionData.WordTobeFind = "ROBBERS";
        hero().nNoOf_WF_CharCrossed = run.passed;
        winWithCoins(0);
        EXPECT_EQ(hero().nStar_Current, run.stars) << run.passed;
        // The part beside the goal is only known to lie between 14,000 and 15,000, so nine letters
        // must score from 39,000 to 40,000.
        EXPECT_GE(hero().nScore_Current, run.goal + 14000) << run.passed;
        EXPECT_LE(hero().nScore_Current, run.goal + 15000) << run.passed;
    }
}

TEST_F(Endings, AChallengeIsWonAlsoByOvershootingItsTarget) {
    startMissionOf(MT_Challenges);
    // One more than the target, so a test for equality alone would never complete the mission.
    hero().nCollectedItemCount = hero().pMissionData.nTargetCount + 1;
    EXPECT_TRUE(reaches(Screen_MissionCompleted));
}

TEST_F(Endings, ALimitEndsTheMissionWithoutAnOfferOfRescue) {
    for (const int limit : {CT_Time, CT_Dist}) {
        startMissionOf(MT_Catching);
        hero().pMissionData.nCatchingInnerItemType = limit;
        // The target count is the limit itself for both kinds, and 3 is small enough to be reached
        // within the wait.
        hero().pMissionData.nTargetCount = 3;
        // Stops at whichever screen comes first. Waiting for the game over screen alone would
        // overlook an offer of rescue shown before it.
        ASSERT_TRUE(game.waitUntil(
            [] {
                return View::nScreenMode == Screen_GameOverScreen ||
                       View::nScreenMode == Screen_SurviveScreen;
            },
            20));
        EXPECT_EQ(View::nScreenMode, Screen_GameOverScreen);
        EXPECT_EQ(View::sAlertText, limit == CT_Time ? C::TimeUp : C::DistanceExceed);
    }
}

TEST_F(Endings, AMissionThatCannotBeWonEndsAtAGate) {
    startMissionOf(MT_Collection);
    // Without the shield an obstacle could end the run before the gate does.
    shieldHero();
    // Every chance to meet the target counts as used while nothing was collected.
    hero().nNoOfCollectionObjHeroCrossed =
        chancesFor(hero().pMissionData.nTargetCount, C::fMissionItemMissingProb);
    ASSERT_TRUE(game.waitUntil([] { return ZUQ_Hero::bGameOver; }, 60));
    ASSERT_TRUE(hero().missionEndWall);
    // He must be stopped at the gate itself, not wherever he was when the mission became hopeless.
    EXPECT_LT(glm::distance(hero().player.position(), hero().missionEndWall.position()), 1);
    EXPECT_TRUE(reaches(Screen_GameOverScreen));
    EXPECT_EQ(hero().pMissionData.nRetryCount, 1);
}

TEST_F(Endings, TheGateStandsWithinAShortStreetWhicheverWayItIsRun) {
    constexpr int kStreet = 21;
    constexpr float kLength = 12;
    ZUQ_PathInfo& walker = *hero().PlayerObj;
    hero().nGameMode = GMT_Missions;
    hero().nMissionID = 20;
    hero().PartialObjPlacement_curStep = 0;
    walker.pathLength[kStreet] = kLength;
    for (const bool reverse : {false, true}) {
        // A backward run starts from the street's last point instead of its first.
        walker.PathInit(kStreet, reverse ? walker.pointCount[kStreet] : 0);
        walker.fDistFrmStrtPnt = 1;
        hero().createEndingWall();
        // Distances count from the same end of the street either way. One short of the far end is
        // therefore 11 when run forwards and 1 when run backwards.
        const Vec3 nearFarEnd = walker.findPos(kStreet, reverse ? 1 : kLength - 1, 0);
        EXPECT_NEAR(glm::distance(hero().missionEndWall.position(), nearFarEnd), 0.4f, 0.05f);
    }
}

TEST_F(Endings, TheItemIsHandedInOnlyAfterHeHasFetchedIt) {
    startMissionOf(MT_BringBackHere);
    shieldHero();
    // Makes the mission eleven seconds old without waiting for them.
    hero().dMissionStrtTime -= 11;
    // He meets her with empty hands: this must not complete the mission, and she must not be
    // active afterwards.
    hero().Heroine.setPosition(hero().player.position());
    game.frame();
    EXPECT_FALSE(hero().bMissionCompleted || hero().Heroine.activeSelf());

    hero()._OnHeroContact(hero().BB_CollectionItem);
    ASSERT_TRUE(reaches(Screen_MissionCompleted));
    EXPECT_EQ(hero().nStar_Current, 3);
}

TEST_F(Endings, APitOrEmptyEnergyLeadsToTheOfferOfRescue) {
    for (const bool pit : {true, false}) {
        startChase();
        ZUQ_PathInfo& walker = *hero().PlayerObj;
        // The pit replaces the whole object list and lies one unit ahead, so nothing else can stop
        // him first. The other round leaves so little energy that it soon runs out.
        if (pit)
            walker.pObj->ObjListInCurPathOfHero = {{.nPathId = kRobbingPath,
                                                    .fDistFrmStrtPnt = walker.fDistFrmStrtPnt + 1,
                                                    .objType = Collision_Type_Pit,
                                                    .fLength = 1.2f,
                                                    .fWidth = 0.9f}};
        else
            walker.nEnergyMeter = 0.001f;
        ASSERT_TRUE(reaches(Screen_SurviveScreen, 8));
        // Both causes are checked in both rounds, so neither may be reported for the other.
        EXPECT_EQ(hero().playerCollisionStates == Collision_Type_Pit, pit);
        EXPECT_EQ(View::sAlertText == C::OutOfEnergy, !pit);
        // Nobody answers the offer, and it must then lapse into the end of the game.
        ASSERT_TRUE(reaches(Screen_GameOverScreen));
    }
}

TEST_F(Endings, TheChasesTotalStopsAtTheLargestNumber) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    hero().nGameMode = GMT_EndlessRun;
    // Only 5 more fit into an int while 1,000 are to be added, so a plain sum would overflow.
    hero().nTotScore_Chase = kLargest - 5;
    hero().nScore_Current = 1000;
    hero().HighScore_calc();
    EXPECT_EQ(ZUQ_Preference::getInstance()->_Get(C::playerPref_TotScore_Chase, 0), kLargest);
}

TEST_F(Endings, ALostChaseIsBankedOnceWhateverEndedIt) {
    // One past the last crash kind stands for running out of energy, which lets a single loop
    // cover every ending. The crash kinds must be consecutive numbers for this.
    constexpr int kOutOfEnergy = Crash_Stop + 1;
    for (int crash = Crash_Plain; crash <= kOutOfEnergy; ++crash) {
        startChase();
        game.wait(0.5);
        const int coins = C::nTotNoOfCoins, total = hero().nTotScore_Chase;
        C::nNoOfCollectedCoins = 9;
        if (crash != kOutOfEnergy)
            hero().GameOver_AnimationSelection(crash);
        else
            hero().setMissionFailedInCatchMode();
        ASSERT_TRUE(reaches(Screen_GameOverScreen)) << crash;
        // Leaves time for a second banking, which would make the exact sums below fail.
        game.wait(3);
        EXPECT_EQ(C::nTotNoOfCoins, coins + 9);
        EXPECT_GT(hero().nScore_Current, 0);
        EXPECT_EQ(hero().nTotScore_Chase, total + hero().nScore_Current);
    }
}

TEST_F(Endings, OnlyALongRunAfterTheFirstFewCostsALife) {
    const struct {
        int mode, earlier;  // chases lost, or the level's id
        float seconds;
        int cost;
    } cases[] = {{GMT_EndlessRun, 4, 40, 0},
                 {GMT_EndlessRun, 5, 29, 0},
                 {GMT_EndlessRun, 5, 31, 1},
                 {GMT_Missions, 9, 31, 0},
                 {GMT_Missions, 10, 31, 1}};
    // Rows stand on both sides of a limit: after five lost chases 29 seconds are free and 31 cost
    // a life, and level 9 is free where level 10 is not.
    for (const auto& c : cases) {
        // Read anew in each round, because an earlier row may have cost a life.
        const int lives = hero().pZUq_LifeCalc->getCurrentLifeCount();
        hero().nGameMode = c.mode;
        // Both fields get the number, so a row need not say which of them its mode reads. The
        // start times below are set together for the same reason.
        hero().nChaseTotAttemps = hero().nMissionID = c.earlier;
        hero().dChaseModeStrtTime = hero().dMissionStrtTime = platform::gameTime() - c.seconds;
        hero().canDecrease_Life();
        EXPECT_EQ(hero().pZUq_LifeCalc->getCurrentLifeCount(), lives - c.cost);
    }
}

}  // namespace

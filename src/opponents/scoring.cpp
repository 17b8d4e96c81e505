/*
 * Counts the score during a chase and settles a won mission in points, stars, coins and
 * achievements. ScoreCalculation adds to nScore_Current from frame to frame, while
 * ScoreCalc_Missions scores a level once, saves it and then calls HighScore_calc for the records
 * and coins. The order of these steps matters, because a star count of kNeverWon marks a first win
 * and scoring overwrites it. C::nNoOfCollectedCoins is shared by the steps, and bankCoins moves
 * coins into the stored total.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "core/preference.h"
#include "opponents/ai_player.h"
#include "opponents/score_rules.h"
#include "platform/clock.h"
#include "social/achivements.h"
#include "social/rate_it.h"
#include "store/daily_challenge_datas.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

// Equals kMostForGoal + kMostForTime, 35000 + 15000, and has to change with them.
constexpr int kPerfectScore = 50000;
constexpr int kMostStars = 3;
// Lies below the one star that any win brings, so std::max replaces it at the first win.
constexpr int kNeverWon = -1;
// Compared with nMissionID, which counts from 0, whereas the milestones below are level numbers
// from 1.
constexpr int kCoinLesson = 4;
constexpr std::array kLevelMilestones = {20, 50, 100, 250, 500};
constexpr std::array kThreeStarMilestones = {25, 100, 200};

ZUQ_Preference& settings() {
    return *ZUQ_Preference::getInstance();
}

void report(int achievement, int value) {
    ZUQ_Achivements::completeAchivements(achievement, value, -1);
}

// Adds to the stored total, so each call pays again; the value in memory serves only when nothing
// is stored. The caller has to see to _SaveAll.
void bankCoins(int coins) {
    C::nTotNoOfCoins = settings()._Get(C::playerPref_TotCoins, C::nTotNoOfCoins) + coins;
    settings()._Set(C::playerPref_TotCoins, C::nTotNoOfCoins);
}

void recordChaseScore(ZUQ_Hero& hero) {
    constexpr int kWorthAStory = 100'000, kWorthAnAchievement = 100'000;
    const int score = hero.nScore_Current;
    const int best = settings()._Get(C::playerPref_HighScore_Chase, 0);
    if (score > best) {
        hero.nHigh_Score_Chase = score;
        // The old record must be beaten by more than 100,000: with a best of 200,000, a score of
        // 300,000 is not enough. The story also gives way to a rating alert.
        if (!View::pRateit->bShowRateItAlert && score - best > kWorthAStory)
            View::postFeedStory(ChaseScore, "0", storyScoreText(score));
        settings()._Set(C::playerPref_HighScore_Chase, score);
    }
    hero.nTotScore_Chase = addScores(hero.nTotScore_Chase, score);
    settings()._Set(C::playerPref_TotScore_Chase, hero.nTotScore_Chase);
    // Stands outside the test for a new record, so it is reported after every chase once the best
    // has reached the mark.
    if (hero.nHigh_Score_Chase >= kWorthAnAchievement) report(AchiveChaseScore, hero.nHigh_Score_Chase);
}

void recordMissionScore(ZUQ_Hero& hero) {
    if (hero.nScore_Current <= settings()._Get(C::playerPref_HighScore_Mission, 0)) return;
    hero.nHigh_Score_Mission = hero.nScore_Current;
    settings()._Set(C::playerPref_HighScore_Mission, hero.nHigh_Score_Mission);
}

/// Once a level is won, only a collection goes on paying for coins, and then not for its own items.
int coinsEarned(const ZUQ_Hero& hero) {
    if (hero.nGameMode == GMT_EndlessRun) return C::nNoOfCollectedCoins;
    // Depends on whether the level has been scored yet: after scoreLevel or scoreLesson it is
    // already true, even at the first win.
    const bool isWon = hero.pMissionData.nLevelStarCount != kNeverWon;
    if (!hero.isMissionOf(MT_Collection)) return isWon ? 0 : C::nNoOfCollectedCoins;
    return C::nNoOfCollectedCoins + (hero.isCoinMission() && !isWon ? hero.nCollectedItemCount : 0);
}

void awardFullMarks(ZUQ_Hero& hero) {
    hero.nScore_Current = hero.pMissionData.nLevelScore = kPerfectScore;
    hero.nStar_Current = hero.pMissionData.nLevelStarCount = kMostStars;
}

void scoreDailyChallenge(ZUQ_Hero& hero) {
    hero.pZUQ_DailyChallenge.at(View::nDailyChallengeCurIndex).bFinished = true;
    hero.save_DailyChallenge_Details();
    // Must come before awardFullMarks, which would make coinsEarned take the level for one already
    // won.
    hero.HighScore_calc();
    awardFullMarks(hero);
    hero.Save_DailyChallenge_LevelData(hero.nMissionID, SDT_LevelInfo, hero.pMissionData);
}

void scoreLesson(ZUQ_Hero& hero, bool isFirstWin) {
    // Adds the items here because coinsEarned will see the level as won and leave them out.
    if (hero.nMissionID == kCoinLesson && isFirstWin) C::nNoOfCollectedCoins += hero.nCollectedItemCount;
    // Has to precede awardFullMarks, which sets nLevelScore. That way a repeated lesson does not
    // raise the total again.
    if (hero.pMissionData.nLevelScore <= 0) hero.nTotScore_Mission += kPerfectScore;
    awardFullMarks(hero);
}

void scoreLevel(ZUQ_Hero& hero, bool isFirstWin) {
    ZUQ_Missions& level = hero.pMissionData;
    const double seconds = platform::gameTime() - hero.dMissionStrtTime;
    const float goal = goalPoints(hero, seconds);
    hero.nScore_Current = static_cast<int>(goal + timePoints(seconds));
    hero.nStar_Current = starsFor(goal);
    // Joins the items to the coins on a first win. coinsEarned then no longer adds them, so they
    // are paid once.
    if (hero.isCoinMission() && isFirstWin) C::nNoOfCollectedCoins += hero.nCollectedItemCount;

    // The total holds each level's best.
    hero.nTotScore_Mission += std::max(hero.nScore_Current - std::max(level.nLevelScore, 0), 0);
    // Must follow the total, which needs the old best. With a best of 30000, a score of 42000 adds
    // 12000 to the total; a later 20000 changes neither.
    level.nLevelScore = std::max(level.nLevelScore, hero.nScore_Current);
    // Kept apart from the best score, so stars and score may come from different wins.
    level.nLevelStarCount = std::max(level.nLevelStarCount, hero.nStar_Current);
}

bool paysForReplays(const ZUQ_Hero& hero) {
    return hero.isMissionOf(MT_Challenges) || hero.isMissionOf(MT_Catching) ||
           hero.isMissionOf(MT_BringBackHere);
}

/// Asks for a rating, or else tells of levels 5, 15, 25 and so on.
void celebrate(int levelNumber) {
    constexpr int kStoryStep = 5;
    if (ZUQ_Hero::isConnectedInternet()) View::pRateit->canShowRateItAlert(levelNumber);
    if (View::pRateit->bShowRateItAlert) {
        View::bAchievementAlert = false;
        return;
    }
    // The remainder of 5 picks levels 5, 15, 25 and so on. Level 15 also needs a share count below
    // 3, and level 25 one below 5.
    if (levelNumber % (2 * kStoryStep) == kStoryStep &&
        settings()._Get(C::playerPref_feedShareCount, 0) < levelNumber / kStoryStep)
        View::postFeedStory(MissionCompleted, std::to_string(levelNumber), "0");
}

bool isAchieved(const std::string& id) {
    return settings()._Get(id, 0) != 0;
}

}  // namespace

// Chase points come only while the robber is within 30 units. The lower limit of 0 at the end
// applies in every mode.
void ZUQ_Hero::ScoreCalculation() {
    constexpr float kScoringRange = 30, kPointsPerUnit = 100;
    if (nGameMode == GMT_EndlessRun && ZUQ_AIPlayer::distanceToHero() < kScoringRange) {
        const int rank = nAIPlayerIndex + 1;
        // The square of the rank makes later robbers worth far more. At speed 10 and a frame of
        // 0.02 seconds, index 0 gives 20 points and index 2 gives 20 * 9 = 180. The cast drops
        // fractions in each frame.
        const auto points = static_cast<int>(PlayerObj->speed * platform::frameTime() * kPointsPerUnit *
                                             static_cast<float>(rank * rank));
        // The coin score is not multiplied, and it waits here until the hero is in range, since it
        // is cleared only after being added.
        nScore_Current = addScores(nScore_Current, nScore_Coin_Chase + C::Multiplier_Score * points);
        nScore_Coin_Chase = 0;

        // The displayed text is renewed at intervals rather than in each frame.
        if (platform::gameTime() - fDispChaseScoreTime > fDispChaseScoreTotTime) {
            sDispChaseScore = std::to_string(nScore_Current);
            fDispChaseScoreTime = platform::gameTime();
        }
    }
    nScore_Current = std::max(nScore_Current, 0);
}

void ZUQ_Hero::HighScore_calc() {
    // A daily challenge leaves the records alone, but its coins are still banked below.
    if (!View::bDailyChallenge) {
        if (nGameMode == GMT_EndlessRun)
            recordChaseScore(*this);
        else
            recordMissionScore(*this);
    }
    bankCoins(coinsEarned(*this));
    settings()._SaveAll();
    // Comes after the coins are banked, because it overwrites the count from which coinsEarned
    // works.
    if (isCoinMission()) C::nNoOfCollectedCoins = nCollectedItemCount;
}

void ZUQ_Hero::ScoreCalc_Missions() {
    constexpr int kTotalWorthAnAchievement = 1'000'000;
    // A daily challenge ends here and so skips the mission total, the achievements and the
    // celebration.
    if (View::bDailyChallenge) {
        scoreDailyChallenge(*this);
        return;
    }

    // Read before scoring, which raises the count; both the first win and the step to three stars
    // are judged by it.
    const int starsBefore = pMissionData.nLevelStarCount;
    const bool isFirstWin = starsBefore == kNeverWon;
    const bool isLesson = isTutorialLevel() || nMissionID == C::nBB_Demo_LevelID;
    if (isLesson)
        scoreLesson(*this, isFirstWin);
    else
        scoreLevel(*this, isFirstWin);

    // The level now counts as won, so HighScore_calc pays for a collection only.
    if (!isMissionOf(MT_Collection) && (isFirstWin || (!isLesson && paysForReplays(*this))))
        bankCoins(C::nNoOfCollectedCoins);

    settings()._Set(C::playerPref_TotScore_Mission, nTotScore_Mission);
    if (nTotScore_Mission >= kTotalWorthAnAchievement) report(AchiveMissionsScore, nTotScore_Mission);
    // Saved before the star achievements are worked out, because those read the levels back from
    // storage.
    Save_LevelData(nMissionID, SDT_LevelInfo, pMissionData);
    HighScore_calc();

    const int levelNumber = nMissionID + 1;
    if (std::ranges::count(kLevelMilestones, levelNumber) > 0) report(AchiveMissionsCmplt, levelNumber);
    missionStarAcheivemetnsCalc(starsBefore, nStar_Current);
    // The callback is optional and is called only when set. It receives the level's best star
    // count, not the one just earned.
    if (View::pMissionLevelComplitedInfo)
        View::pMissionLevelComplitedInfo(nMissionID, pMissionData.nLevelStarCount, nTotScore_Mission,
                                         GMT_Missions);
    celebrate(levelNumber);
}

void ZUQ_Hero::missionStarAcheivemetnsCalc(int prevStarVal, int CurStarVal) {
    using Ids = Android_GPGSIds;
    constexpr int kFirstLevels = 10;
    // The first ten levels are read again only until this is achieved. A level without a record
    // adds nothing, and one never won counts as 0 instead of -1.
    if (!isAchieved(Ids::achievement_30_stars_in_10_mission)) {
        int stars = 0;
        for (int level = 0; level < kFirstLevels; ++level)
            if (const auto record = retrive_Saved_LevelData(level, SDT_LevelInfo))
                stars += std::max(record->nLevelStarCount, 0);
        if (stars == kFirstLevels * kMostStars) report(AchiveMissionsStars, stars);
    }

    int perfectLevels = settings()._Get(C::playerPref_Tot3StarCount, 0);
    // Counts only the step up to three stars, so replaying a perfect level does not count it
    // twice.
    if (prevStarVal < kMostStars && CurStarVal == kMostStars) {
        settings()._Set(C::playerPref_Tot3StarCount, ++perfectLevels);
        settings()._SaveAll();
    }
    const bool hasThemAll = isAchieved(Ids::achievement_25__three_stars) &&
                            isAchieved(Ids::achievement_100_three_stars) &&
                            isAchieved(Ids::achievement_200_three_stars);
    // Looks for an exact count, not for one just reached, so the report is repeated after later
    // wins while the count stays at 25, 100 or 200.
    if (!hasThemAll && std::ranges::count(kThreeStarMilestones, perfectLevels) > 0)
        report(AchiveMissionsStars, perfectLevels);
}

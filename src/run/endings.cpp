// Plays out whatever stopped the running: a catch, a mission's goal, or a crash.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "social/achivements.h"
#include "social/rate_it.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Driver = ZUQ_AnimStatesCntrler;
using View = ZUQ_GameView;

// The walk to a caught robber, by the cosine of the angle through which he has moved in the hero's view
constexpr float kBesideRobber = 0.35f;
// Lower than kBesideRobber, so a hero who is already beside the robber, but whose clip is still
// playing, walks on a little, from about 70 to about 81 degrees, before he stands.
constexpr float kPastRobber = 0.15f;
constexpr float kWalkingLaneChangeSeconds = 0.5f;

constexpr float kFanfareVolume = 0.35f;
constexpr float kPitShrinkRate = 0.5f;

bool hasClipFinished() {
    return Driver::nGameOverAnimFinshd == EndingClip_Finished;
}

bool isOnScreen(int one, int other) {
    return View::nScreenMode == one || View::nScreenMode == other;
}

void postChaseResult(const ZUQ_Hero& hero) {
    if (View::pMissionLevelComplitedInfo)
        View::pMissionLevelComplitedInfo(hero.nAIPlayerIndex, 0, hero.nHigh_Score_Chase, GMT_EndlessRun);
}

// The answer depends on when it is asked: winChase asks before arrestInChase adds the present
// catch, so there a count of 1 means an earlier one.
bool wasCaughtOnce(const ZUQ_CaughtDetails& robber) {
    return robber.nCaughtCount == 1;
}

void askForRating(ZUQ_Hero& hero) {
    if (hero.isConnectedInternet()) View::pRateit->ForceShowRateitAlert();
}

void giveWayToRatingDialog() {
    if (View::pRateit->bShowRateItAlert) View::bAchievementAlert = false;
}

// Setting endingCounted makes later calls of playCatch and playMissionWin return early, so the
// score is not counted again.
void showMissionResult(ZUQ_Hero& hero) {
    hero.endingCounted = true;
    View::setScreenMode(Screen_MissionCompleted);
    hero._AudioSource3->stop();
    hero.PlayerObj->DestroyAllTypesofObjects(false);
    hero.ScoreCalc_Missions();
}

// ---- A catch

float bearingOfRobber(const ZUQ_Hero& hero) {
    return glm::dot(hero.AIplayerToHeroStrtVecInGameLevelUpScreen,
                    hero.AIplayerToHeroCurVecInGameLevelUpScreen);
}

// Distance, bearing or time will do. The time limit ends the walk even if he never gets near; a
// pause does not use it up, because the resume count-down moves fLevelUpStartTime on.
bool hasReachedRobber(const ZUQ_Hero& hero) {
    return glm::distance(hero.player.position(), ZUQ_AIPlayer::AI_Player.position()) <
               C::fLevelUpOuterRadius ||
           bearingOfRobber(hero) <= kBesideRobber ||
           platform::gameTime() - C::fLevelUpStartTime > C::fLevelUpAnimTotTime;
}

void walkToRobber(ZUQ_Hero& hero) {
    if (bearingOfRobber(hero) <= kPastRobber) return;
    hero.OffsetFixing(kWalkingLaneChangeSeconds);
    hero.Movement();
    // Taken after the move, so that the next call judges the bearing from where he now stands.
    hero.AIplayerToHeroCurVecInGameLevelUpScreen =
        directionTo(hero.player.position(), ZUQ_AIPlayer::AI_Player.position());
}

void winChase(ZUQ_Hero& hero) {
    hero.b10thEnemyCaught = true;
    View::setScreenMode(Screen_GameOverScreen);
    if (wasCaughtOnce(hero.pZUQ_CaughtDet.at(hero.nAIPlayerIndex))) askForRating(hero);
    hero.HighScore_calc();
    postChaseResult(hero);
}

void arrestInChase(ZUQ_Hero& hero) {
    hero.endingCounted = true;
    hero.playSound(Sound_LevelUp, kFanfareVolume, false);
    // The last entry ends the chase: with ten robbers that is index 9. An earlier one leads to the
    // level-up screen.
    if (hero.nAIPlayerIndex == std::ssize(hero.pZUQ_CaughtDet) - 1)
        winChase(hero);
    else
        View::setScreenMode(Screen_LevelupScreen);

    hero._AudioSource3->stop();
    // Must follow winChase, which reads the count as it was before this catch, and precede the
    // save.
    ++hero.pZUQ_CaughtDet.at(hero.nAIPlayerIndex).nCaughtCount;
    hero.save_CaugthDetails();
    // Achievements count robbers from 1, so index 0 is filed as 1.
    ZUQ_Achivements::completeAchivements(AchiveChaseCatchRobber, hero.nAIPlayerIndex + 1, -1);
    giveWayToRatingDialog();
}

/// Comes twice: on reaching the robber, and when the cheer that this starts has finished.
void arrestInMission(ZUQ_Hero& hero) {
    if (Driver::HeroAnimator->isInState("MissionSuccess")) return showMissionResult(hero);
    Driver::nHeroAnimState = Human_Anim_MissionSucces;
    Driver::HeroAnimator->play("MissionSuccess", 0);
    // Takes back the finished mark, so playCatch does not come here again until the cheer reports
    // its end. Otherwise the next call could find the animator in this state and show the result
    // at once.
    Driver::nGameOverAnimFinshd = EndingClip_Awaited;
    hero.playSound(Sound_LevelUp, kFanfareVolume, false);
}

void arrest(ZUQ_Hero& hero) {
    ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_LevelUp;
    Driver::nHeroAnimState = Human_Anim_Idle;
    if (hero.nGameMode == GMT_EndlessRun) {
        arrestInChase(hero);
    } else if (hero.isMissionOf(MT_Catching) || hero.isTutorialLevel()) {
        arrestInMission(hero);
    } else if (hero.isMissionOf(MT_Challenges) && hero.bMissionManualEnding) {
        // Running into the robber is not what a challenge asks for.
        ZUQ_Hero::bLevelFailed = true;
        // With bLevelUp cleared, the next playEnding no longer takes the catch branch. Unless the
        // mission counts as completed it goes to playCrash, where bLevelFailed leads to
        // closeLostRun.
        ZUQ_Hero::bLevelUp = false;
        hero.PlayerObj->DestroyAllTypesofObjects(false);
    }
}

void playCatch(ZUQ_Hero& hero) {
    // Asked first, because after a catch in a chase endingCounted is set and the next test would
    // swallow the button.
    if (hero.bLevelUpButtonPressed) return hero.handOverBag();
    if (hero.endingCounted || isOnScreen(Screen_LevelupScreen, Screen_GameOverScreen)) return;
    if (hasClipFinished() && hasReachedRobber(hero))
        arrest(hero);
    else
        walkToRobber(hero);
}

// ---- A mission's goal

void playMissionWin(ZUQ_Hero& hero) {
    // Waits for the ending clip; the screen tests keep the hero from being put back to idle once
    // the result or the map is showing.
    if (hero.endingCounted || !hasClipFinished() || isOnScreen(Screen_MissionCompleted, Screen_MapScreen))
        return;
    Driver::HeroAnimator->play("Idle", 0);
    Driver::nHeroAnimState = Human_Anim_Idle;
    showMissionResult(hero);
}

// ---- A crash

void sinkIntoPit(ZUQ_Hero& hero) {
    const Vec3 smallest(C::HeroMinimumScale);
    if (platform::samePoint(hero.player.localScale(), smallest)) return;
    hero.player.setLocalScale(
        ZUQ_PathInfo::ScaleDownObject(hero.player.localScale(), smallest, kPitShrinkRate));
    hero.ScaleDownObjectHeight();
}

void countFailedTry(ZUQ_Hero& hero) {
    // Tries are counted until the mission is first completed; later failures leave the saved data
    // alone.
    if (hero.pMissionData.nLevelStarCount != kNeverCompleted) return;
    ++hero.pMissionData.nRetryCount;
    hero.Save_LevelData(hero.nMissionID, SDT_LevelInfo, hero.pMissionData);
}

bool restartsAfterCrash(const ZUQ_Hero& hero) {
    return hero.isTutorialLevel() || hero.isBringBackLesson();
}

void offerRevive() {
    View::setScreenMode(Screen_SurviveScreen);
    // One moment, two uses: playCrash measures the offer's lapse from the first, and revive gives
    // the level clock back the time since the second.
    C::useKeyLifeStartTime = C::fSurviveScreenStrtTime = platform::gameTime();
    View::fSaveMeTextFillingCurTime = 0;
}

void recoverFromCrash(ZUQ_Hero& hero) {
    // Tested before the manual ending, so a lesson restarts straight away and neither offers a
    // revival nor closes the run.
    if (restartsAfterCrash(hero)) {
        countFailedTry(hero);
        View::mission_ButtonEvents(hero.nMissionID);
        hero.playSound(Sound_PowerPick, 1, false);
    } else if (hero.bMissionManualEnding) {
        View::surviveCloseButEvents();
    } else {
        offerRevive();
    }
    hero.removeCoinAnimationDatas();
}

void recordLostMission(ZUQ_Hero& hero) {
    countFailedTry(hero);
    // Scores are asked for only while the list is empty and a handler is set.
    if (View::pZUQ_ScrollData_MC_FbGlobal.empty() && View::CallGetScoreFunction_Action)
        View::CallGetScoreFunction_Action(GMT_Missions);
}

void recordLostChase(ZUQ_Hero& hero) {
    View::nGameoverScrollType = platform::randomInt(GST_Facebook, GST_Busted + 1);
    // The robbers before the present index: at 3 these are 0, 1 and 2. A negative index gives an
    // empty span.
    const auto caughtInThisRun = std::span(hero.pZUQ_CaughtDet).first(std::max(hero.nAIPlayerIndex, 0));
    if (std::ranges::any_of(caughtInThisRun, wasCaughtOnce)) askForRating(hero);
    postChaseResult(hero);
    hero.post_Analytics_EndlessRun(hero.nAIPlayerIndex);
}

void closeLostRun(ZUQ_Hero& hero) {
    View::setScreenMode(Screen_GameOverScreen);
    hero.HighScore_calc();
    // Cleared here, or playCrash would close the same run again on its next call.
    ZUQ_Hero::bLevelFailed = false;
    // A daily challenge takes no life here and records neither a failed try nor a chase result.
    if (!View::bDailyChallenge) {
        hero.canDecrease_Life();
        if (hero.nGameMode == GMT_Missions)
            recordLostMission(hero);
        else
            recordLostChase(hero);
        giveWayToRatingDialog();
    }
    hero.PlayerObj->DestroyAllTypesofObjects(false);
    hero._AudioSource3->stop();
    hero._AudioSource2->stop();
}

void playCrash(ZUQ_Hero& hero) {
    // Comes before the bUseKey test, so the sinking goes on while the count-down to a revival
    // runs.
    if (hero.playerCollisionStates == Collision_Type_Pit) sinkIntoPit(hero);
    // A key has been used: nothing more is decided until revive clears the flag.
    if (hero.bUseKey) return;

    const bool isBeingAsked = isOnScreen(Screen_SurviveScreen, Screen_NotEnoughKeys);
    if (hasClipFinished() && !ZUQ_Hero::bLevelUp && !View::bOutOfEnergyTextAlert && !isBeingAsked)
        recoverFromCrash(hero);

    // Read after recoverFromCrash, which may just have restarted this clock; an earlier reading
    // could let a new offer lapse at once.
    const bool offerHasLapsed = platform::gameTime() - C::useKeyLifeStartTime > C::useKeyTotLifeTime;
    // Only the offer itself lapses. On the not-enough-keys screen the player may take as long as
    // he likes.
    if (View::nScreenMode == Screen_SurviveScreen && offerHasLapsed && hasClipFinished())
        View::surviveCloseButEvents();

    // Last, so a failure flagged during this call is closed in the same call.
    if (ZUQ_Hero::bLevelFailed) closeLostRun(hero);
}

}  // namespace

// The order decides: a catch goes before a completed mission, and what is neither counts as a
// crash. playCatch uses the robber, hence the test that there is one.
void ZUQ_Hero::playEnding() {
    if (View::nScreenMode == Screen_GameScreen) View::setScreenMode(Screen_None);
    if (isAIplayerAvailable && bLevelUp)
        playCatch(*this);
    else if (nGameMode == GMT_Missions && bMissionCompleted)
        playMissionWin(*this);
    else
        playCrash(*this);
}

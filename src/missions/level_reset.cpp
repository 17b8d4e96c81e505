// What every run starts from, whatever the last one left behind.

#include "core/constants.h"
#include "core/hero.h"
#include "missions/level_setup.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;

// Clears the outcome of the last run and puts both speed multipliers back to their starting
// values, so that speed gained earlier does not carry over.
void resetPhase(ZUQ_Hero& hero) {
    ZUQ_Hero::bPauseButton = ZUQ_Hero::bGameOver = ZUQ_Hero::bLevelUp = ZUQ_Hero::bLevelFailed = false;
    hero.bMissionCompleted = hero.bMissionManualEnding = false;
    hero.isSurpriseAiAvailable = false;
    hero.nAIPlayerActionState = ActionState_None;
    hero.fEndlessBag_offset_inPicking = 0;
    hero.b10thEnemyCaught = false;
    ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_None;
    ZUQ_Constants::fGlobal_Spd_Multiplier = ZUQ_Constants::fGlobal_Spd_Multiplier_Min;
    ZUQ_Constants::fMission_Spd_Multiplier = 1;
}

void resetSteering(ZUQ_Hero& hero) {
    ZUQ_Hero::userInputQueue = {};
    ZUQ_Hero::nUserInput = 0;
    ZUQ_Hero::bAcceleroMeterEnabled = false;
    hero.initAccDiff = ZUQ_Hero::kTiltUncalibrated;

    // Assigning to the base part alone resets all of its fields to their defaults and leaves the
    // rest of the hero untouched. A field added to either struct is reset without a change here.
    static_cast<LaneState&>(hero) = {};
    static_cast<JunctionState&>(hero) = {};
    hero.fDistBw2Points = 0;
    hero.PlayerObj->bMovingFinishdInPath = false;
}

void resetReviveAndPause(ZUQ_Hero& hero) {
    // The clock may still be near 0 early on, when a start time of 0 would look recent. A time
    // well before it does not.
    constexpr float kLongAgo = -100;
    hero.bReduceAlpha = hero.bCanResume = hero.bUseKey = false;
    ZUQ_Constants::useKeyLifeStartTime = kLongAgo;
    ZUQ_Constants::fResumeCountDownStartTime = 0;
    ZUQ_Constants::fUseKeyCountDownStrtTime = 0;
    ZUQ_Constants::fPauseScreenStrtTime = 0;
    ZUQ_Constants::nNoOfKeysToRevive = 1;
}

void resetScoreAndCoins(ZUQ_Hero& hero) {
    constexpr float kScoreRefreshSeconds = 0.25f;
    hero.nScore_Current = hero.nScore_Coin_Chase = 0;
    // Not 0 but the same mark that a new level's record gets in drawStart.
    hero.nStar_Current = kNeverCompleted;
    static_cast<ScoreDisplay&>(hero) = {};
    hero.fDispChaseScoreTotTime = kScoreRefreshSeconds;
    hero.PlayerObj->fTotDistTraveled = 0;

    ZUQ_Constants::nNoOfCollectedCoins = 0;
    hero.lastCollidedCoinPosition = {};
    hero.nCoinSoundIdx = 0;
}

// An id of -1 stands for no object. All flags go to false except the last two, which permit
// movement and therefore start as true.
void resetBallsAndBottles(ZUQ_Objects& objects) {
    objects.kickObjId = objects.PickObjId = -1;
    ZUQ_Objects::kickObj_InstanceID = ZUQ_Objects::PickedObj_InstanceID = -1;
    ZUQ_Objects::ThrowObj_Placed_Pos = {};

    ZUQ_Hero::bkickObjFly = ZUQ_Hero::bKickObjMoving = false;
    ZUQ_Hero::bKickWithinAnimRange = ZUQ_Hero::bKickAnimCanEnable = ZUQ_Hero::bKickAnimMissed = false;
    ZUQ_Hero::bPickObjSelected = ZUQ_Hero::bThrwObjPicked = false;
    ZUQ_Hero::bPickdObjCanThrow = ZUQ_Hero::bThrowObjMoving = false;
    ZUQ_Hero::bKickobjCanMove = ZUQ_Hero::bThrowObjCanMove = true;
}

void resetEnergy(ZUQ_PathInfo& walker) {
    // Previous, next, current and displayed energy are set to the same full value, so that no
    // difference is left over from the last run.
    walker.nEnergyMeter = walker.nEnergyMeterPrev = walker.nEnergyMeterNext = View::nHealth_hero = 1;
    walker.bEnergyMeterChangesinBezier = false;
}

void resetPowers(ZUQ_Hero& hero) {
    hero.bSplPowersActivated = hero.bMagnet = hero.bCoin_2x = hero.bCoin_3x = false;
    hero.bInvisibleMode = hero.bSpdInc = hero.bSpdDec = false;
    // Both remembered speeds take the walker's present speed, so neither keeps one from an effect
    // of the last run.
    hero.fSpd_Inc_PrevSpd = hero.fSpd_Dec_PrevSpd = hero.PlayerObj->speed;
    hero._Go_Smoke.setActive(false);
    View::pZuqDispProp.clear();
}

void resetDisplay(ZUQ_Hero& hero) {
    hero.removeCoinAnimationDatas();
    hero.bEnergyItemsAnimation = false;
    hero.pBezierAnimation.clear();
    hero.pBezierAnimation_Group.clear();
    hero.nBezierAnimUIelementCount = 0;
    hero.fGameOverAnimTime = 0;
    hero.fBezierGroupAnimTime = 0;

    View::bLowEnergy_Hero = View::bLowEnergy_Enemy = View::bDirMapBlink = View::bCatchMode_End = false;
    View::fLowEnergy_Hero_StrtTime = View::fLowEnergy_Enemy_StrtTime = View::fDirMapBlink_StartTime = 0;
}

void resetFrameRate(ZUQ_Hero& hero) {
    constexpr int kFasterThanAnyFrame = 100;
    // A minimum has to start above whatever will be measured, or the first reading could not
    // replace it.
    hero.nMinFrameCount = kFasterThanAnyFrame;
    hero.nTotFps = hero.nTotSec = 0;
}

void resetModels(ZUQ_Hero& hero) {
    hero.player.setLocalScale(Vec3(1));
    hero.ReducingPlayerAlphaWhileUsingUseKey(true);
    // Either shadow may not exist yet, hence the test on each.
    for (const SceneObject& shadow : {ZUQ_Hero::Hero_shadow_projector, ZUQ_Hero::Hero_shadow_projector1})
        if (shadow) shadow.setActive(false);

    if (const auto& animator = ZUQ_AnimStatesCntrler::HeroAnimator) {
        animator->speed = ZUQ_Constants::nAnimation_Default_Spd;
        animator->release();
    }
    const auto& robber = ZUQ_AIPlayer::pAIPlayerAnimController;
    // Tested from left to right, so the animator is touched only when there is a robber with a
    // controller.
    if (hero.isAIplayerAvailable && robber && robber->AIHeroAnimator) robber->AIHeroAnimator->release();
}

}  // namespace

namespace level_setup {

// Needs `PlayerObj` and its `pObj` to exist, as both are used without a test. The hand-over flags
// and the mission tally are not touched: they have resets of their own, for callers to use as
// needed.
void resetRun(ZUQ_Hero& hero) {
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    resetPhase(hero);
    resetDisplay(hero);
    resetSteering(hero);
    resetReviveAndPause(hero);
    resetScoreAndCoins(hero);
    resetBallsAndBottles(*walker.pObj);
    resetEnergy(walker);
    resetPowers(hero);
    resetFrameRate(hero);
    // One entry for each path, all zero. The list is resized too, so it fits even if the number of
    // paths has changed.
    walker.collItemPlacdTimeInPath.assign(walker.pathCount(), 0);
    walker.DestroyAllTypesofObjects(false);
    resetModels(hero);
}

void resetHandOver(ZUQ_Hero& hero) {
    hero.bNextAIPlayerGonnaPickPurse = hero.bLevelUpButtonPressed = ZUQ_Hero::bBagMovingInCurve = false;
}

void resetMissionTally(ZUQ_Hero& hero) {
    hero.nCollectedItemCount = hero.nNoOfCollectionObjHeroCrossed = 0;
    hero.nNoOfChallengeObjHeroMissed = hero.nNoOf_WF_CharCrossed = 0;
    hero.nCollectedMultipleItemCount = {};
    hero.nNoOfMulitpleCollObjHeroCrossed = {};
    hero.nNoOfMultiColObjCrossedUntillTargetAcheived = {};
    // The mission's time counts from this call, so it belongs at the moment the mission begins and
    // not earlier.
    hero.dMissionStrtTime = platform::gameTime();
}

void standHeroIdle() {
    const auto& animator = ZUQ_AnimStatesCntrler::HeroAnimator;
    // Without an animator nothing happens, and the recorded animation state stays as it is too.
    if (!animator) return;
    // Every layer starts over, or a catch or throw that was cut short would end in the next run.
    animator->setController(animator->controller());
    animator->release();
    animator->play("Idle", 0);
    // Recorded together with the clip just started, so that the state and what is seen agree.
    ZUQ_AnimStatesCntrler::nHeroAnimState = Human_Anim_Idle;
}

}  // namespace level_setup

/*
 * Judges whether a mission is won or lost and prepares its end. MissionCompletionChecking first
 * lets manualMissionEnding look for a loss, then tests the win that fits the mission type. Wins go
 * to setData_MissionCompleted; an overrun catching or word-finding limit fails at once through
 * setMissionFailedInCatchMode, while other losses only raise bMissionManualEnding.
 * createEndingWall puts the end gate ahead of the hero on his current street.
 */
#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "opponents/score_rules.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using HeroAnimation = ZUQ_AnimStatesCntrler;

double missionSeconds(const ZUQ_Hero& hero) {
    return platform::gameTime() - hero.dMissionStrtTime;
}

// The count alone is not enough: the win waits until neither bkickObjFly nor bPickdObjCanThrow is
// set.
bool areFeatsDone(const ZUQ_Hero& hero) {
    return hero.nCollectedItemCount >= hero.pMissionData.nTargetCount && !hero.bkickObjFly &&
           !hero.bPickdObjCanThrow;
}

bool isWordFound(const ZUQ_Hero& hero) {
    // all_of is true for an empty range, so without the first test a mission with no letters would
    // be won at once.
    return !hero.pCharArray.empty() && std::ranges::all_of(hero.pCharArray, &ZUQ_CharArray::isEnable);
}

bool areAllKindsCollected(const ZUQ_Hero& hero) {
    for (int row = 0; row < kMultipleCollectionRows; ++row)
        if (hero.nCollectedMultipleItemCount[row] <
            hero.pMissionData.nMultipleCollectionDatas[row][MCD_Target])
            return false;
    return true;
}

// One kind with chances left keeps the mission open, even if the others are used up.
bool areAllKindsUsedUp(const ZUQ_Hero& hero) {
    for (int row = 0; row < kMultipleCollectionRows; ++row) {
        const int target = hero.pMissionData.nMultipleCollectionDatas[row][MCD_Target];
        if (hero.nNoOfMulitpleCollObjHeroCrossed[row] < chancesFor(target, C::fMissionItemMissingProb))
            return false;
    }
    return true;
}

bool isNearStart(const ZUQ_PathInfo& walker) {
    return walker.currentPathIndex == walker.nGameStrtPath ||
           std::ranges::count(walker.nAdjPIDs, walker.nGameStrtPath) > 0;
}

/// The heroine shows herself only to a hero who is coming back with her item.
void meetHeroine(ZUQ_Hero& hero) {
    constexpr float kHandOverRange = 1.5f;
    const bool isExpected = hero.bHasPicked_BBitem && isNearStart(*hero.PlayerObj);
    hero.Heroine.setActive(isExpected);
    if (!isExpected) return;

    hero.Heroine.lookAt(hero.player.position());
    if (glm::distance(hero.Heroine.position(), hero.player.position()) >= kHandOverRange) return;
    hero.setData_MissionCompleted();
    if (hero.BB_CollectionItem) hero.BB_CollectionItem.setActive(false);
}

void bringItemBack(ZUQ_Hero& hero) {
    constexpr float kCarriedScale = 25, kFarewellSeconds = 10, kBlinkSeconds = 3;
    if (const SceneObject item = hero.BB_CollectionItem; item && hero.bHasPicked_BBitem) {
        item.setPosition(hero.Hero_HandWristPos.position());
        item.setRotation(hero.player.rotation());
        item.setLocalScale(Vec3(kCarriedScale));
    }
    // For the first ten seconds her visibility is left alone; meetHeroine would hide her from a
    // hero without the item.
    if (hero.Heroine && missionSeconds(hero) > kFarewellSeconds) meetHeroine(hero);

    hero.display_BringBackHereMap();
    hero.EnergyMeterCalcHero();
    if (platform::gameTime() - View::fDirMapBlink_StartTime > kBlinkSeconds) View::bDirMapBlink = false;
}

// setMissionFailedInCatchMode switches the alert on; the words and size it shows are set here.
void failWith(ZUQ_Hero& hero, const std::string& text, int fontSize) {
    hero.setMissionFailedInCatchMode();
    View::sAlertText = text;
    View::nSizeAlertText = fontSize;
}

void warnOfLimit() {
    // Later calls leave the start time alone, so the warning is timed from its first moment.
    if (View::bCatchMode_End) return;
    View::bCatchMode_End = true;
    View::fCatchMode_StartTime = platform::gameTime();
}

void watchCatchingLimit(ZUQ_Hero& hero) {
    constexpr double kWarningMetres = 30, kWarningSeconds = 3;
    const ZUQ_Missions& level = hero.pMissionData;
    if (level.nCatchingInnerItemType == CT_Dist) {
        // The distance run is converted to metres first. With a target of 500, the warning starts
        // past 470 and failure comes past 500; at exactly 500 he still runs on.
        const double left = static_cast<float>(level.nTargetCount) -
                            hero.PlayerObj->fTotDistTraveled * C::GAME_TO_REAL_WORLD_DIST_MULTIPLIER;
        if (left < kWarningMetres) warnOfLimit();
        if (left < 0) failWith(hero, C::DistanceExceed, View::nSizeDistanceExceeded);
    } else if (level.nCatchingInnerItemType == CT_Time) {
        const double left = level.nTargetCount - missionSeconds(hero);
        if (left < kWarningSeconds) warnOfLimit();
        if (left < 0) failWith(hero, C::TimeUp, View::nSizeTimeUp);
    }
}

int wholeSecondsLeft(const ZUQ_Hero& hero, double limit) {
    // The cast drops fractions, so 0.8 seconds left already counts as 0, and the floor keeps an
    // overshoot at 0, the value the callers test for.
    return std::max(static_cast<int>(limit - missionSeconds(hero)), 0);
}

void finishTutorial(ZUQ_Hero& hero) {
    hero.nTutorial = 1;
    hero.nChaseUnlockAlert = hero.nChaseNewBadge = 0;
    View::fChaseLockAlert_StartTime = platform::gameTime();

    ZUQ_Preference& settings = *ZUQ_Preference::getInstance();
    settings._Set(C::playerPref_Tutorial, hero.nTutorial);
    settings._Set(C::playerPref_ChaseUnlockAlert, hero.nChaseUnlockAlert);
    settings._Set(C::playerPref_chaseNewBadge, hero.nChaseNewBadge);
    settings._SaveAll();
}

void showStandingShadow() {
    ZUQ_Hero::Hero_shadow_projector.setActive(true);
    ZUQ_Hero::Hero_shadow_projector1.setActive(false);
}

}  // namespace

void ZUQ_Hero::MissionCompletionChecking() {
    // Skipped once the flag is up, so failWith is not repeated on later checks.
    if (!bMissionManualEnding) manualMissionEnding();
    if (isTutorialLevel() && isHitLesson(nMissionID) && areFeatsDone(*this)) setData_MissionCompleted();

    switch (pMissionData.nMissionType) {
        case MT_Collection:
            if (nCollectedItemCount >= pMissionData.nTargetCount) setData_MissionCompleted();
            break;
        case MT_Challenges:
            if (areFeatsDone(*this)) setData_MissionCompleted();
            break;
        case MT_WordFinding:
            if (isWordFound(*this)) setData_MissionCompleted();
            EnergyMeterCalcHero();
            break;
        case MT_BringBackHere: bringItemBack(*this); break;
        case MT_MultipleCollection:
            if (areAllKindsCollected(*this)) setData_MissionCompleted();
            break;
        // MT_Catching lands here too: the switch holds no win for it, and manualMissionEnding
        // watches its limits.
        default: break;
    }
}

void ZUQ_Hero::manualMissionEnding() {
    constexpr double kLessonSeconds = 120;
    const int target = pMissionData.nTargetCount;
    bool isLost = false;
    switch (pMissionData.nMissionType) {
        case MT_Collection:
            isLost = nNoOfCollectionObjHeroCrossed >= chancesFor(target, C::fMissionItemMissingProb);
            break;
        case MT_Challenges:
            isLost = nNoOfCollectionObjHeroCrossed >= chancesFor(target, C::fChallengeItemCrossedProb) ||
                     nNoOfChallengeObjHeroMissed >= chancesFor(target, C::fMissionItemMissingProb);
            break;
        case MT_Catching: watchCatchingLimit(*this); break;
        case MT_WordFinding:
            nTimeLeft_in_WordFindingMode = wholeSecondsLeft(*this, dLiftTime_of_WordFindingMode);
            if (nTimeLeft_in_WordFindingMode == 0) failWith(*this, C::TimeUp, View::nSizeTimeUp);
            break;
        case MT_BringBackHere:
            nTimeLeft_in_BringBackMode = wholeSecondsLeft(*this, dLifeTime_of_BringBackMode);
            isLost = nTimeLeft_in_BringBackMode == 0;
            break;
        case MT_MultipleCollection: isLost = areAllKindsUsedUp(*this); break;
        // Types without a case of their own get 120 seconds, except in Tutorial_Chase, which has
        // no time limit here.
        default: isLost = nMissionID != Tutorial_Chase && missionSeconds(*this) > kLessonSeconds; break;
    }
    // Raised but never lowered here: assigning isLost outright would undo the flag that failWith
    // sets inside the switch.
    if (isLost) bMissionManualEnding = true;
}

void ZUQ_Hero::setData_MissionCompleted() {
    playSound(Sound_LevelUp, 0.35f, false);
    bMissionCompleted = bGameOver = true;
    // A win overrides a loss noted earlier, even in the same check.
    bMissionManualEnding = false;
    HeroAnimation::nHeroAnimState = Human_Anim_MissionSucces;
    HeroAnimation::HeroAnimator->play("MissionSuccess", 0);
    View::nArrowAnimType = Hint_None;
    PlayerObj->DestroyAllTypesofObjects(false);
    ReducingPlayerAlphaWhileUsingUseKey(true);

    // Applies to the last lesson: with 6 lessons, that is ID 5. finishTutorial sets nTutorial to
    // 1, so a replay does not reset the chase alerts again.
    if (nTutorial == 0 && isTutorialLevel() && nMissionID + 1 == nTutorialLevelCount) finishTutorial(*this);
    View::bChaseLockedAlert = false;
    showStandingShadow();
}

void ZUQ_Hero::setMissionFailedInCatchMode() {
    constexpr float kSlumpFrom = 0.3f;
    bMissionManualEnding = bGameOver = true;
    HeroAnimation::nHeroAnimState = Human_Anim_Looser;
    HeroAnimation::HeroAnimator->play("looser", 0, kSlumpFrom);

    // While this is up, GameOver_AnimationSelection plays no crash, so the clip started above is
    // not replaced by one.
    View::bOutOfEnergyTextAlert = true;
    View::fOutOfEnergyTextAlert_StrtTime = platform::gameTime();
    View::pAnim_MissionCompleted_star2.resetAllValues();

    // A hero who is out of energy may yet be revived, on the street as it stands.
    if (PlayerObj->nEnergyMeter > 0) PlayerObj->DestroyAllTypesofObjects(false);
    // gameoverHideItems would also switch both shadows off, and one of them is wanted below.
    dropHeldBottle();
    splPower_Hide();
    showStandingShadow();
}

// Places nothing until the hero is 0.5 into the street and PartialObjPlacement_curStep is 0, nor
// on a street no longer than 10; missionEndWall then stays as it was.
void ZUQ_Hero::createEndingWall() {
    constexpr float kHeroInStreet = 0.5f, kShortestStreet = 10, kEndMargin = 1, kSightLine = 0.5f;
    ZUQ_PathInfo& walker = *PlayerObj;
    const int street = walker.currentPathIndex;
    const float length = walker.pathLength.at(street);
    if (walker.fDistFrmStrtPnt < kHeroInStreet || PartialObjPlacement_curStep != 0 ||
        length <= kShortestStreet)
        return;

    // findPos counts from the street's start, so in reverse both distance and side are mirrored:
    // on a street of 100, 30 from the entry becomes 70, with the lane negated.
    const auto inRightLane = [&](float fromEntry) {
        const float lane = walker.fTotalOffsetDeviation;
        return walker.bTraverseReverse ? walker.findPos(street, length - fromEntry, -lane)
                                       : walker.findPos(street, fromEntry, lane);
    };
    const float farthest = length - kEndMargin;
    // Stays 1 short of the street's end: a street of 40 caps the distance at 39.
    const float distance =
        isTutorialLevel() ? farthest : std::min<float>(C::nDistBtwHero_MissionEndGate, farthest);
    const Vec3 position = inRightLane(distance);
    // The direction is taken over the last 0.5 before the gate, so it follows a bend; dropping y
    // keeps the gate upright on a slope.
    Vec3 onward = position - inRightLane(distance - kSightLine);
    onward.y = 0;

    missionEndWall = platform::instantiate(ZUQ_ObjPlacing::EndWall, position, platform::lookRotation(onward));
    missionEndWall.setTag(C::Tag_MissionFailedGate);
    missionEndWall.setName("EndGate");
    // Done before setActive so that activation does not set the clip off.
    if (const auto closing = missionEndWall.getInChildren<platform::ClipPlayer>()) {
        closing->playAutomatically = false;
        closing->stop();
    }
    missionEndWall.setActive(true);
}

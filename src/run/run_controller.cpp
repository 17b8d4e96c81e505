// The hero's frame: which phase the run is in, and the running itself.

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "run/touch_handler.h"
#include "store/life_calc.h"
#include "track/obj_placing.h"
#include "ui/game_view.h"

namespace {

using Driver = ZUQ_AnimStatesCntrler;

constexpr float kLaneChangeSeconds = 0.2f;
/// This near the end of a street, a sideways swipe chooses the exit.
constexpr float kJunctionApproach = 2;
constexpr float kPickUpTimeoutSeconds = 2;
/// The bottle's model is tiny, to suit the scale of the hand's bones.
constexpr float kCarriedBottleScale = 40;

constexpr int kLevelsWithHints = 3;
constexpr float kThrowHintRange = 8;
/// The first level does not ask for a throw on this short street.
constexpr int kStreetWithoutThrowHint = 23;

bool isPlaying(std::string_view state) {
    return Driver::HeroAnimator->isInState(state);
}

bool isJumping() {
    return Driver::nHeroAnimState == Human_Anim_Jumping;
}

bool hasSpeedPower(const ZUQ_Hero& hero) {
    return hero.bSpdInc || hero.bSpdDec;
}

// Mission numbers 0, 1 and 2 qualify, provided they are also within the tutorial levels.
bool showsHints(const ZUQ_Hero& hero) {
    return hero.isTutorialLevel() && hero.nMissionID < kLevelsWithHints;
}

// No catch is tested while a speed power is in force, nor when there is no robber to catch.
void testForCatch(ZUQ_Hero& hero) {
    if (!hero.isAIplayerAvailable || hasSpeedPower(hero)) return;
    if (hero.isTutorialLevel())
        hero.DemoLevels_LevelUp_Checking();
    else
        hero.Checking_LevelUp();
}

// At most one gesture a frame moves from the queue into `nUserInput`. Once the catch animation has
// started, touches are no longer read.
void takeGesture(ZUQ_Hero& hero) {
    if (hero.nAIPlayerActionState == ActionState_Died) return;
    hero.TchObj->TouchProcessingArea();
    std::queue<int>& gestures = ZUQ_Hero::userInputQueue;
    if (gestures.empty()) return;
    // A second swipe to the same side waits for the first lane change to end.
    if (gestures.front() == ZUQ_Hero::nUserInput && isSideways(gestures.front())) return;
    // A different gesture replaces the current one at once, even if that is unfinished. A repeated
    // sideways swipe stays at the front instead, and holds back whatever is queued behind it.
    ZUQ_Hero::nUserInput = gestures.front();
    gestures.pop();
}

void moveAlongStreet(ZUQ_Hero& hero) {
    hero.OffsetFixing(kLaneChangeSeconds);
    hero.Movement();

    ZUQ_PathInfo& walker = *hero.PlayerObj;
    // On a street 40 long this returns up to 38. From there on, `bTurning` is set again each frame
    // until `enterStreet` clears it for the next street.
    if (walker.fDistFrmStrtPnt < walker.pathLength.at(walker.currentPathIndex) - kJunctionApproach) return;
    hero.bTurning = true;
    walker.Show_AdjStreets(walker.currentPathIndex, walker.bTraverseReverse);
}

// The sound plays on each call, so callers first check that the action is not already under way.
void startAction(ZUQ_Hero& hero, Human_Animation_Types action, SoundIdx sound, float volume) {
    Driver::nHeroAnimState = action;
    hero.playSound(sound, volume, false);
}

// A ball within range comes before a bottle in the hand. The kick is only requested here, through
// `bKickAnimCanEnable`, while a throw starts at once.
void kickOrThrow(ZUQ_Hero& hero) {
    const int screen = ZUQ_GameView::nScreenMode;
    if ((screen != Screen_GameScreen && screen != Screen_Tutorial) || isJumping()) return;
    if (ZUQ_Hero::bKickWithinAnimRange && !isPlaying("Leftkick") && !isPlaying("Kick"))
        ZUQ_Hero::bKickAnimCanEnable = true;
    else if (ZUQ_Hero::bThrwObjPicked && !isPlaying("Throw"))
        startAction(hero, Human_Anim_Throw, Sound_Throw, 1);
}

/// A jump or a slide stays the current gesture until its clip ends.
void actOnGesture(ZUQ_Hero& hero) {
    // A jump or slide that is refused during a lane change is not dropped. It stays in
    // `nUserInput`, is tried again each frame, and starts when the lane change is over unless
    // another gesture has replaced it.
    const bool changingLane = hero.bLeftLaneShift || hero.bRightLaneShift;
    switch (ZUQ_Hero::nUserInput) {
        case Swipe_Tap:
            kickOrThrow(hero);
            // The tap is used up even when it did nothing. Left in place, it would kick the next
            // ball that came within range.
            ZUQ_Hero::nUserInput = Swipe_Straight;
            break;
        case Swipe_Down:
            if (!changingLane && Driver::nHeroAnimState != Human_Anim_Sliding && !isPlaying("Pick"))
                startAction(hero, Human_Anim_Sliding, Sound_Slide, 0.9f);
            break;
        case Swipe_Up:
            if (!changingLane && !isJumping()) startAction(hero, Human_Anim_Jumping, Sound_Jump, 1);
            break;
    }
}

// An index of -1 stands for no ball, and `liesAhead` refuses it. This runs before the look ahead,
// since clearing afterwards could wipe what that had just found.
void forgetMissedBallAndBottle(ZUQ_Hero& hero) {
    if (!ZUQ_Hero::bKickWithinAnimRange)
        hero.PlayerObj->pObj->kickObjId = ZUQ_Objects::kickObj_InstanceID = -1;

    // For a bottle chosen at 10 seconds, the stoop is given up after 12. A pick-up clip that is
    // still playing is allowed to finish first.
    const bool overdue = platform::gameTime() - hero.dPickobjSelectdTime > kPickUpTimeoutSeconds;
    if (ZUQ_Hero::bPickObjSelected && overdue && !isPlaying("Pick")) {
        Driver::nHeroAnimState = Human_Anim_Running;
        ZUQ_Hero::bPickObjSelected = false;
    }
}

// The bounds are tested before the record is read, so -1 or an index left over from a longer list
// gives false. An object that the hero has already passed is refused too.
bool liesAhead(const ZUQ_Objects& objects, int index) {
    const ObjInfoList& records = objects.ObjListInCurPathOfHero;
    return index >= 0 && index < std::ssize(records) && !records[index].bplyrCrsd;
}

// The rest of `advanceRun` still runs in this frame; `playPhase` turns to `playEnding` on the next
// one. Clearing `bLevelUp` marks the ending as a loss, not a catch.
void fallIntoPit(ZUQ_Hero& hero) {
    startAction(hero, Human_Anim_Pit, Sound_PitFall, 0.3f);
    ZUQ_Hero::bGameOver = true;
    ZUQ_Hero::bLevelUp = false;
    hero.gameoverHideItems();
}

// Protection cancels pits and hits only; balls and bottles are dealt with all the same.
void reactToObjectsAhead(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    ZUQ_Objects& objects = *walker.pObj;
    const float streetLength = walker.pathLength.at(walker.currentPathIndex);

    hero.playerCollisionStates =
        objects.CheckCollisions(walker.fDistFrmStrtPnt, hero.player.position(), hero.offset_Laneoffset,
                                walker.bTraverseReverse, streetLength, walker.speed);
    switch (hero.playerCollisionStates) {
        case Collision_Type_Pit:
            if (!hero.isProtected()) fallIntoPit(hero);
            break;
        case Collision_Type_Kick:
            // An airborne hero cannot kick, so the ball is left alone during a jump.
            if (!liesAhead(objects, objects.kickObjId) || isJumping()) break;
            // Gestures were already handled this frame, so the earliest tap that can use this flag
            // is in the next one.
            ZUQ_Hero::bKickWithinAnimRange = true;
            hero.kickObjects();
            break;
        case Collision_Type_Throw:
            if (liesAhead(objects, objects.PickObjId)) hero.pickingThrowObjects();
            break;
        case Collision_Type_Hit:
            if (!hero.isProtected()) hero.GameOver_AnimationSelection(Crash_Plain);
            break;
    }
    if (showsHints(hero)) {
        objects.CheckCollisions_Tutorial(
            walker.fDistFrmStrtPnt, hero.player.position(), hero.offset_Laneoffset, walker.bTraverseReverse,
            streetLength, walker.speed, walker.currentPathIndex, ZUQ_Hero::bThrwObjPicked, hero.nMissionID);
    }
}

/// Otherwise he keeps the speed that the level's start and the powers gave him.
bool followsLevelSpeed(const ZUQ_Hero& hero) {
    // Once the robber is within reach, the catch has charge of the speed and the level's formula
    // must not overwrite it.
    if (hero.nAIPlayerActionState != ActionState_None) return false;
    if (!hero.isAIplayerAvailable) {
        const int challenge = hero.pMissionData.nChallengesInnerItemType;
        // Without a robber, only challenges about jumping or sliding follow the level's speed, and
        // then only while no speed power is active.
        const bool isHurdling = challenge == CT_Jump || challenge == CT_Slide || challenge == CT_Jump_Slide;
        return hero.isMissionOf(MT_Challenges) && isHurdling && !hasSpeedPower(hero);
    }
    if (hero.nGameMode == GMT_EndlessRun) return !hasSpeedPower(hero);
    return hero.isMissionOf(MT_Challenges) || hero.isMissionOf(MT_Catching);
}

void updateSpeedAndScore(ZUQ_Hero& hero) {
    if (hero.isAIplayerAvailable) {
        hero.DisplayDirectionOfEnemy();
        hero.EnergyMeterCalcHero();
    }
    if (followsLevelSpeed(hero)) hero.SpeedCalc();
    // This must follow `SpeedCalc`: the ramp at the start replaces the speed set there, and the
    // clip rate is worked out from the result.
    hero.AnimationSpeedCalc();
    hero.ScoreCalculation();
    // Raised last, the multiplier first counts in the next frame's speed.
    if (hero.nGameMode == GMT_EndlessRun) hero.GlobalSpdMultiplierCalc();
}

// The hint needs both runners on one street, the hero more than 1 along it, and the robber less
// than 8 away in a straight line.
bool hasClearThrow(const ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    if (!hero.isAIplayerAvailable || walker.currentPathIndex != ZUQ_AIPlayer::AI_PlayerObj->currentPathIndex)
        return false;
    if (hero.nMissionID == Tutorial_Chase && walker.currentPathIndex == kStreetWithoutThrowHint) return false;
    return walker.fDistFrmStrtPnt > 1 &&
           glm::distance(hero.player.position(), ZUQ_AIPlayer::AI_Player.position()) < kThrowHintRange;
}

// Called after the hero has moved, so that the bottle is placed by where his wrist is now and does
// not trail a frame behind.
void carryBottle(ZUQ_Hero& hero) {
    if (!ZUQ_Hero::bThrwObjPicked) return;
    const SceneObject bottle = ZUQ_ObjPlacing::placedObject(ZUQ_Objects::PickedObj_InstanceID);
    // A bottle that is in the air, gone, or replaced by some other object is no longer carried.
    // The null test must come before the name is read. Placed objects are named by their code,
    // hence the comparison with a number as text.
    if (ZUQ_Hero::bPickdObjCanThrow || !bottle || bottle.name() != std::to_string(Code_Bottle)) {
        ZUQ_Hero::bThrwObjPicked = false;
        ZUQ_Objects::PickedObj_InstanceID = -1;
        return;
    }
    bottle.setPosition(hero.Hero_HandWristPos.position());
    bottle.setRotation(hero.player.rotation());
    bottle.setLocalScale(Vec3(kCarriedBottleScale));
    if (showsHints(hero) && hasClearThrow(hero)) ZUQ_GameView::nArrowAnimType = Hint_Tap;
}

// One phase at most runs in a frame, and the order decides which. The theft comes before the start
// flags because it tests them itself and must hold the bag in place until then. The next robber
// comes before the ending, so the hand-over wins if `bGameOver` is set as well.
void playPhase(ZUQ_Hero& hero) {
    if (ZUQ_Hero::bPauseButton) return;
    if (!ZUQ_Hero::bRobbingSceneFinished) return hero.playRobbingScene();
    if (!ZUQ_Hero::bStrtButton || !ZUQ_Hero::bMissionIntro) return;
    if (hero.bNextAIPlayerGonnaPickPurse) return hero.awaitNextRobber();
    if (ZUQ_Hero::bGameOver) return hero.playEnding();
    hero.advanceRun();
}

}  // namespace

// Everything after the phase runs during a pause too. The count-down depends on that, because
// `bPauseButton` stays set until it ends.
void ZUQ_Hero::update() {
    startFrame = platform::gameTime();
    playPhase(*this);

    AndroidMobileButtonEvents_Update();
    calcFPS();
    CountDownAnimation();
    pZUq_LifeCalc->lifeAddingProcessCalc();
    // A mission that is quit stays paused behind the map.
    platform::holdScene(bPauseButton && ZUQ_GameView::nScreenMode != Screen_MapScreen);
}

// The gesture is taken before the hero moves, and the look ahead comes after, so it judges his new
// position. In `bAIMode`, `autoPlay` stands in for all of these steps, while speed, score and
// mission checks are shared.
void ZUQ_Hero::advanceRun() {
    endingCounted = false;
    testForCatch(*this);
    if (bAIMode) {
        autoPlay();
    } else {
        takeGesture(*this);
        moveAlongStreet(*this);
        surprisePlayerActionInit();
        actOnGesture(*this);
        forgetMissedBallAndBottle(*this);
        reactToObjectsAhead(*this);
    }
    if (bReduceAlpha) ReducingPlayerAlphaWhileUsingUseKey(false);
    updateSpeedAndScore(*this);
    carryBottle(*this);

    // The check stops once the mission is completed, so completion is not handled again each
    // frame.
    if (nGameMode == GMT_Missions && !bMissionCompleted) MissionCompletionChecking();
    if (bSplPowersActivated) splPowersFunctionalities();
    if (!pCoinObj.empty()) CoinAnimation();
}

bool ZUQ_Hero::isRunLive() {
    return bStrtButton && bRobbingSceneFinished && !bPauseButton && !bGameOver && !bLevelUp;
}

// A daily challenge may carry the same mission number, and does not count as the lesson.
bool ZUQ_Hero::isBringBackLesson() const {
    return nGameMode == GMT_Missions && nMissionID == ZUQ_Constants::nBB_Demo_LevelID &&
           !ZUQ_GameView::bDailyChallenge;
}

// With a count of 5, missions 0 to 4 are tutorial levels.
bool ZUQ_Hero::isTutorialLevel() const {
    return nGameMode == GMT_Missions && nMissionID < nTutorialLevelCount && !ZUQ_GameView::bDailyChallenge;
}

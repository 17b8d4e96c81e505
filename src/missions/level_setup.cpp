// Gets a run ready to start once the player has picked a level or the chase.

#include "missions/level_setup.h"

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "run/cam_control.h"
#include "ui/game_view.h"

using namespace level_setup;

namespace {

using Tuning = ZUQ_Constants;

// The tuning values are statics, so whatever is written here stays in force until something else
// overwrites it. The one difficulty value fills the whole array of static-object probabilities.
void applyLevelTuning(const ZUQ_Missions& record) {
    Tuning::nValfrStaticObjEnablingInPath = record.nStaticObjEnablingInPathVal;
    Tuning::nValArrForEachStaticObjEnableProbability.fill(record.StaticObjPlacingDifficulty);
    Tuning::nDynamicObj_PlacingProb = record.nDynamicObjPlacingProb;
    Tuning::nSurpriseAI_SelProb = record.nSurpriseplayerProb;
    Tuning::nSplPowers_PlacingProb = record.nSplPowersProb;
    Tuning::nVehicle_SelProb = record.nVehicleProb;
    Tuning::nKick_Throw_AdjFactor = record.nKickThrowAdjVal;
    Tuning::nSplPow_Pos_AdjFactor = record.nSpl_Pos_AdjVal;
    Tuning::nSplPow_Neg_AdjFactor = record.nSpl_Neg_AdjVal;
    Tuning::nCoin_PlacingProb = record.nCoinPlacingProb;
}

// Does nothing when there is no animation driver or its animator is empty. The played clip and the
// noted state change together, so that they agree.
void standRobberIdle() {
    const auto& driver = ZUQ_AIPlayer::pAIPlayerAnimController;
    if (!driver || !driver->AIHeroAnimator) return;
    driver->AIHeroAnimator->play("Idle", 0);
    driver->nHeroAnimState = Human_Anim_Idle;
}

// Works in a fixed order: the level number goes in first because the record is chosen by it, the
// record then supplies the start and the robber flag, and the kind of mission adds its own set-up
// on top.
void setUpMission(ZUQ_Hero& hero, int level) {
    constexpr int kLeastStartEnergy = 25;
    hero.nMissionID = level;
    ZUQ_GameView::pMissionInfo_TextureName = kNoPicture;
    chooseRecord(hero);

    // A reference to the hero's own record, so the raised energy below lands in it, and changes
    // that later helpers make to the record reach applyLevelTuning.
    ZUQ_Missions& record = hero.pMissionData;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    walker.nGameStrtPath = record.nStartPathID;
    walker.nGameStrtPoint = record.nStartPointID;
    walker.bTraverseReverse = record.bTravRev;
    hero.isAIplayerAvailable = record.bIsAiPlayerNeed;
    if (!hero.isAIplayerAvailable) hero.DestroyAllAIPlayersUsingTags();
    // A floor, not a fixed value: a record with 10 starts the hero with 25, one with 40 keeps its
    // 40.
    record.HeroStartEnergy = std::max(record.HeroStartEnergy, kLeastStartEnergy);
    resetMissionTally(hero);

    // A robber who is spawned here brings his own tuning, so the level's comes after.
    setUpMissionKind(hero);
    applyLevelTuning(record);

    if (ZUQ_Hero::bRobbingSceneFinished) {
        standHeroIdle();
        if (hero.isAIplayerAvailable) standRobberIdle();
    }
    // Read after setUpMissionKind, which sets the speed for this kind of mission; read earlier, it
    // would hold the speed from before that.
    hero.fTempMissionSpdStrtUpAdj = walker.speed;
}

// The chase has no level record to follow, so the values a mission would read from one are set
// directly. Clearing the mission type also keeps standHeroAtStart from treating a chase as a
// bring-back mission.
void setUpChase(ZUQ_Hero& hero) {
    hero.pMissionData.nMissionType = kNoMissionType;
    hero.isAIplayerAvailable = true;
    hero.dChaseModeStrtTime = platform::gameTime();
    hero.PlayerObj->nGameStrtPath = kRobbingPath;
    hero.PlayerObj->nGameStrtPoint = 1;
    resetHandOver(hero);
    Tuning::nCoin_PlacingProb = 100;

    // The attempt is counted and saved while the run is being prepared, so a run that is broken
    // off counts too. An index outside the list makes at() throw.
    ++hero.pZUQ_CaughtDet.at(hero.nAIPlayerIndex).nAttempts;
    hero.save_CaugthDetails();
}

/// The index of the waypoint that the walker stands on.
int standingPoint(const ZUQ_PathInfo& walker) {
    // With currentPoint at 5, a walker going forwards stands on 5 and one in reverse stands on 4.
    return walker.bTraverseReverse ? walker.currentPoint - 1 : walker.currentPoint;
}

// Needs the start path, point and direction that the mission or chase set-up has written. PathInit
// comes first because standingPoint and the distances below depend on the walker's state on the
// path.
void putWalkerAtStart(ZUQ_Hero& hero) {
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    const int path = walker.nGameStrtPath;
    walker.PathInit(path, walker.nGameStrtPoint);

    const Vec3 start = walker.waypoint(path, standingPoint(walker));
    walker.animPointX = start.x;
    walker.animPointY = start.y;
    walker.animPointZ = start.z;
    // Current, previous and next position begin equal, so the first comparison between them shows
    // no movement left over from an earlier run.
    hero.nextExpectedPos = hero.animPointVec_Spline = hero.PlayerCurPos = hero.PlayerprevPos = start;
    walker.fGameStrtDist = walker.objDistFrmStrtPoint(path, walker.nGameStrtPoint, start);

    const float along = walker.objDistFrmStrtPoint(path, standingPoint(walker), start);
    // Distance is counted in the direction of travel. On a path 120 long, a point 30 from its
    // first waypoint gives 30 forwards and 90 in reverse.
    walker.fDistFrmStrtPnt = walker.bTraverseReverse ? walker.pathLength.at(path) - along : along;
}

void restartPlacement(ZUQ_Hero& hero) {
    constexpr float kShareOfStreetForPlacing = 0.4f;
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    ZUQ_Hero::fTimeFrObjDiffculty = platform::gameTime();
    ZUQ_PathInfo::updateObjectSpacing();
    walker.CumulativeProbCalc();

    hero.PartialObjPlacement_curStep = 0;
    // The first 40 percent of the street's length is shared out over the placing steps: a street
    // 200 long with 10 steps gives 8 per step.
    hero.PartialObjPlacement_MinDist = walker.pathLength.at(walker.currentPathIndex) *
                                       kShareOfStreetForPlacing / Tuning::PartialObjPlacement_MaxStep;
    walker.pObj->ObjListInCurPathOfHero = walker.objDetInGivenPath(walker.currentPathIndex);
    walker.nAdjPIDs.clear();
}

/// Without a robbery to watch, the hero waits at his start.
void standHeroAtStart(ZUQ_Hero& hero) {
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    // The next waypoint in the direction of travel, one index down in reverse. The hero is turned
    // to face it.
    const int ahead = standingPoint(walker) + (walker.bTraverseReverse ? -1 : 1);
    hero.player.setPosition(hero.nextExpectedPos);
    hero.player.lookAt(walker.waypoint(walker.currentPathIndex, ahead));

    if (hero.pMissionData.nMissionType == MT_BringBackHere)
        placeWaitingHeroine(hero);
    else if (hero.Heroine)
        hero.Heroine.setActive(false);
}

void putCameraBehindHero(ZUQ_Hero& hero) {
    constexpr float kTurnAtOnce = 0.9f, kShareOfHeadHeight = 0.75f;
    CamFollow& follow = *hero.pZuqCamControl->pCamFollow;
    const SceneObject camera = hero._MainCam;
    const Vec3 heroPosition = hero.player.position();

    // Covers nine tenths of the turn at once: from 0 towards 100 degrees the camera gets 90.
    const float yaw =
        platform::lerpAngle(camera.eulerAngles().y, follow.camTarget.eulerAngles().y, kTurnAtOnce);
    follow.currentRotation = platform::fromEuler({0, yaw, 0});
    // Steps back from the hero against the new direction, so the rotation has to be set before
    // this.
    follow.CamCurPos = heroPosition - follow.currentRotation * platform::kForward * follow.CamdistFrmTarget;
    follow.mCamPrevPos = follow.CamCurPos;

    const float height = follow.CamheightFrmGround + Tuning::fDist_GroundTo_HeroHead * kShareOfHeadHeight;
    // The height is measured from the hero's own position, so the camera keeps its clearance on
    // raised ground. With a camera height of 2 and a head height of 1.6 it stands 2 + 1.2 = 3.2
    // above him.
    camera.setPosition({follow.CamCurPos.x, heroPosition.y + height, follow.CamCurPos.z});
    camera.setRotation(hero.player.rotation());
    // Uses the camera's new position, so it must follow setPosition.
    follow.camPrevDir_Lookat = directionTo(camera.position(), follow.camTarget.position());
    follow.fAngleNeedtoRotate = follow.fAvgAngleToRotate = 0;
    follow.towardsCatchLens = 0;
}

// The early returns matter: a tutorial level chooses its own contents and skips the rest, and an
// endless run gets its coins but leaves the camera alone.
void fillFirstStreet(ZUQ_Hero& hero) {
    if (hero.isTutorialLevel()) return hero.tutorial_DataSel();

    ZUQ_PathInfo& walker = *hero.PlayerObj;
    walker.placingObjAtStartPah(walker.nGameStrtPath);
    if (hero.nGameMode == GMT_EndlessRun) return walker.coinPlacing_In_GivenPath(walker.nGameStrtPath, false);

    putCameraBehindHero(hero);
    if (hero.isBringBackLesson())
        walker.tutorial_ObjPlacing_atStarting(walker.nGameStrtPath, hero.nMissionID);
}

// Empties the tally of placed powers and starts its clock now, so the last run's placements do not
// count against this one.
void restartPowerRations() {
    constexpr float kFirstCoinPowerSeconds = 60;
    Tuning::splPowers_Chase_placedObj = {};
    Tuning::splPowers_Chase_LastPlacedTime = platform::gameTime();
    Tuning::Interval_Coin = kFirstCoinPowerSeconds;
}

}  // namespace

// The stages depend on one another. The old run is cleared first, the mission or chase then
// decides the start, the walker is put there, and placement, hero, street contents and exits all
// work from the walker's position.
void ZUQ_Hero::setLevelData(int missionNum) {
    resetRun(*this);
    if (nGameMode == GMT_Missions)
        setUpMission(*this, missionNum);
    else
        setUpChase(*this);
    // Dropped after the mode's own set-up, which may still need to know that this is a retry.
    bRestart = false;

    putWalkerAtStart(*this);
    restartPlacement(*this);
    if (bRobbingSceneFinished) standHeroAtStart(*this);
    fillFirstStreet(*this);
    // Made once and then kept: an existing bag is not replaced, and without a robber or his wrist
    // there is nothing to hang it on.
    if (!Endless_Bag && isAIplayerAvailable && ZUQ_AIPlayer::AI_Wrist)
        EndlessBag_Creation(ZUQ_AIPlayer::AI_Wrist);
    restartPowerRations();

    // The exits depend on the direction of travel as well as the street, so both must be settled
    // by now.
    nHeroAdjPath = PlayerObj->exitsOf(PlayerObj->currentPathIndex, PlayerObj->bTraverseReverse);
    PlayerObj->ShowGiven_Streets(PlayerObj->currentPathIndex, PlayerObj->bTraverseReverse, true);
}

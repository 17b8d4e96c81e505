// Moves the hero along the curve through a street's waypoints.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "run/path_info.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;

/// A frame's step may differ from the speed by this share before it is corrected.
constexpr float kSpeedTolerance = 0.02f;
constexpr float kCorrectedTolerance = 0.01f;
constexpr int kMostCorrections = 8;

/// He faces the point this many times as far into the segment as he is.
constexpr float kLookAhead = 1.5f;

constexpr float kGateClosesAtDistance = 3.5f;
/// Below this the robber is about to be caught, and the streets ahead stay empty.
constexpr float kSpentRobberEnergy = 0.1f;
/// The levels before it, like the one that teaches bringing back, are laid out in advance.
constexpr int kFirstStreamedLevel = 4;

bool fillsStreetsAhead(const ZUQ_Hero& hero) {
    if (hero.nAIPlayerActionState != ActionState_None ||
        hero.PartialObjPlacement_curStep >= C::PartialObjPlacement_MaxStep)
        return false;
    if (ZUQ_GameView::bDailyChallenge) return true;
    if (hero.nGameMode == GMT_EndlessRun)
        return ZUQ_AIPlayer::AI_PlayerObj->nEnergyMeter > kSpentRobberEnergy;
    return hero.nMissionID >= kFirstStreamedLevel && hero.nMissionID != C::nBB_Demo_LevelID;
}

void approachEndGate(ZUQ_Hero& hero) {
    if (!hero.missionEndWall) return hero.createEndingWall();
    if (hero.PlayerObj->fDistFrmStrtPnt <= C::nDistBtwHero_MissionEndGate - kGateClosesAtDistance) return;
    const auto closing = hero.missionEndWall.getInChildren<platform::ClipPlayer>();
    if (closing->playAutomatically) return;
    closing->playAutomatically = true;
    closing->play();
    hero.playSound(Sound_GateClose, 1, false);
}

/// At the street's end the walk goes on into the exit on the side that he is swiping.
WalkResult walkPastSegment(const ZUQ_Hero& hero, float distance) {
    return hero.PlayerObj->PositionBasedGivenDistBw2Points(hero.pathIDFrFindingPosBasedGivenDist,
                                                           hero.StrtPosIDFrFindingPosBasedGivenDist, distance,
                                                           hero.PlayerObj->bTraverseReverse, ZUQ_Hero::nUserInput);
}

/// The curve's parameter is not its length, so the point may need correcting.
Vec3 pointAtRunningSpeed(ZUQ_Hero& hero, const WalkResult& curve) {
    const Vec3 point =
        ZUQ_PathInfo::CurvePoints(curve.before, curve.start, curve.end, curve.after, hero.fDistBw2Points);
    const float speed = hero.PlayerObj->speed;
    const float wanted = speed * platform::frameTime();
    if (std::abs(glm::distance(hero.PlayerprevPos, point) - wanted) < kSpeedTolerance * wanted) return point;
    return ZUQ_Hero::VelocityOptimization(speed, hero.PlayerprevPos, point, platform::frameTime(),
                                          hero.fDistBw2Points, curve.before, curve.start, curve.end,
                                          curve.after);
}

void stepTo(ZUQ_Hero& hero, Vec3 centre) {
    hero.PlayerCurPos = hero.animPointVec_Spline = centre;
    // Without a step there is no direction, and he would drop out of his lane.
    if (!platform::samePoint(hero.PlayerprevPos, centre))
        hero.movingDirOfPlayer = directionTo(hero.PlayerprevPos, centre);
    hero.crossProductVal = rightOf(hero.movingDirOfPlayer);
    hero.nextExpectedPos = centre + hero.crossProductVal * hero.offset_Laneoffset;

    hero.PlayerObj->fDistFrmStrtPnt += glm::distance(hero.PlayerprevPos, centre);
    hero.PlayerObj->fTotDistTraveled += glm::distance(hero.player.position(), hero.nextExpectedPos);
    hero.player.setPosition(hero.nextExpectedPos);
}

void faceAhead(ZUQ_Hero& hero, const WalkResult& curve) {
    const float ahead = kLookAhead * hero.fDistBw2Points;
    const float chord = glm::distance(curve.start, curve.end);
    if (ahead < chord) {
        hero.player.lookAt(
            ZUQ_PathInfo::CurvePoints(curve.before, curve.start, curve.end, curve.after, ahead) +
            hero.crossProductVal * hero.offset_Laneoffset);
    } else {
        hero.NeededPos = walkPastSegment(hero, ahead - chord);
        hero.player.lookAt(hero.NeededPos.pointInLane(hero.offset_Laneoffset));
    }
}

}  // namespace

void ZUQ_Hero::Movement() {
    if (PlayerObj->bMovingFinishdInPath) {
        crossJunction();
        if (!bHeroPathSelctionUptoReachAnotherPathEndFinishd) pathSelctionUptoReachAnotherPathEnd();
        return;
    }
    PlayerMovement();
    if (bMissionManualEnding)
        approachEndGate(*this);
    else if (fillsStreetsAhead(*this))
        PartialObjPlacementTechnique();
}

void ZUQ_Hero::PlayerMovement() {
    ZUQ_PathInfo& walker = *PlayerObj;
    if (walker.bTotalTarReached) return leaveStreet();

    pathIDFrFindingPosBasedGivenDist = walker.currentPathIndex;
    StrtPosIDFrFindingPosBasedGivenDist = walker.selectControlPoints();
    MovingInPath(walker._curPos, walker._nextPos, walker._prevPos, walker._nextToTarPos);
    if (walker.bTargetReached) walker.passWaypoint();
}

void ZUQ_Hero::MovingInPath(Vec3 curpos, Vec3 nextpos, Vec3 prevpos, Vec3 endpos) {
    fDistBw2Points += PlayerObj->speed * platform::frameTime();
    PlayerprevPos = PlayerCurPos;

    const float chord = glm::distance(curpos, nextpos);
    if (chord < fDistBw2Points) {
        NeededPos = walkPastSegment(*this, fDistBw2Points - chord);
        fDistBw2Points = NeededPos.distanceIntoSegment();
        PlayerObj->bTargetReached = true;
        stepTo(*this, pointAtRunningSpeed(*this, NeededPos));
    } else {
        const WalkResult curve{.before = prevpos, .start = curpos, .end = nextpos, .after = endpos};
        stepTo(*this, pointAtRunningSpeed(*this, curve));
        faceAhead(*this, curve);
    }
}

Vec3 ZUQ_Hero::VelocityOptimization(float speed, Vec3 prevHeroPos, Vec3 calcHeroPos, float frameTime,
                                    float& selectedDist, Vec3 prevPos, Vec3 curPos, Vec3 nextPos,
                                    Vec3 endPos) {
    if (frameTime == 0) return calcHeroPos;
    const float smallestStep = glm::distance(curPos, nextPos) / 1000;
    int steps = 1;
    int lastDirection = 0;
    for (int i = 0; i < kMostCorrections; ++i) {
        const float pace = glm::distance(prevHeroPos, calcHeroPos) / frameTime / speed;
        const int direction = (pace < 1 - kCorrectedTolerance) - (pace > 1 + kCorrectedTolerance);
        if (direction == 0) break;
        // It strides out while it keeps going the same way, and creeps once it has overshot.
        steps = direction != lastDirection ? 1 : steps < 5 ? steps * 2 : steps + 1;
        lastDirection = direction;
        selectedDist += direction * steps * smallestStep;
        calcHeroPos = ZUQ_PathInfo::CurvePoints(prevPos, curPos, nextPos, endPos, selectedDist);
    }
    selectedDist = std::max(selectedDist, 0.0f);
    return calcHeroPos;
}

void ZUQ_Hero::PartialObjPlacementTechnique() {
    const float distance = PlayerObj->fDistFrmStrtPnt;
    int& step = PartialObjPlacement_curStep;
    if (distance > PartialObjPlacement_MinDist * C::PartialObjPlacement_MaxStep) {
        for (; step < C::PartialObjPlacement_MaxStep; ++step) PlayerObj->objplaceInfo(step);
    } else if (distance >= PartialObjPlacement_MinDist * step) {
        PlayerObj->objplaceInfo(step);
        ++step;
    }
}

// Carries the hero from the end of one street to the start of the next, in his lane.

#include "run/junction_crossing.h"

#include "core/hero.h"
#include "platform/clock.h"
#include "run/path_info.h"

namespace {

/// Corners are taken briskly.
constexpr float kTurnPace = 1.5f;
/// He faces the point this many times as far into the junction as he is.
constexpr float kJunctionLookAhead = 1.5f;

/// Each end of the curve moves sideways with the street that it belongs to.
WalkResult shiftedIntoLane(const WalkResult& curve, float offset) {
    const Vec3 entering = rightOf(directionTo(curve.before, curve.start)) * offset;
    const Vec3 leaving = rightOf(directionTo(curve.end, curve.after)) * offset;
    const Vec3 here = rightOf(directionTo(curve.start, curve.end)) * offset;
    return {curve.position + here, curve.before + entering, curve.start + entering, curve.end + leaving,
            curve.after + leaving};
}

/// The point in his lane, a distance into the new street.
Vec3 walkIntoStreet(ZUQ_Hero& hero, float distance) {
    hero.NeededPos = hero.PlayerObj->PositionBasedGivenDistBw2Points(
        hero.pathIDFrFindingPosBasedGivenDist, hero.StrtPosIDFrFindingPosBasedGivenDist, distance,
        hero.PlayerObj->bTraverseReverse, ZUQ_Hero::nUserInput);
    const WalkResult lane = shiftedIntoLane(hero.NeededPos, hero.offset_Laneoffset);
    return crossingPoint(lane, lane.distanceIntoSegment());
}

void stepTo(ZUQ_Hero& hero, Vec3 centre, Vec3 inLane) {
    hero.PlayerprevPos = hero.PlayerCurPos;
    hero.PlayerCurPos = hero.animPointVec_Spline = centre;
    hero.nextExpectedPos = inLane;
    hero.PlayerObj->fTotDistTraveled += glm::distance(hero.player.position(), inLane);
    hero.player.setPosition(inLane);
}

/// Lands him that far into the new street.
void leaveJunction(ZUQ_Hero& hero, float distance) {
    const Vec3 inLane = walkIntoStreet(hero, distance);
    hero.fDistBw2Points = hero.NeededPos.distanceIntoSegment();
    stepTo(hero, crossingPoint(hero.NeededPos, hero.fDistBw2Points), inLane);
    hero.PlayerObj->bMovingFinishdInPath = false;
}

bool isTurningOff(const ZUQ_PathInfo& walker) {
    return walker.nAdjpathToCurPath.empty() ||
           walker.nAdjpathToCurPath[Swipe_Straight] != walker.currentPathIndex;
}

/// From the last two waypoints of the street that he has left to the first two of the new one.
void chooseCurve(ZUQ_Hero& hero) {
    ZUQ_PathInfo& walker = *hero.PlayerObj;
    hero.pathIDFrFindingPosBasedGivenDist = walker.currentPathIndex;
    hero.StrtPosIDFrFindingPosBasedGivenDist = walker.selectJunctionControlPoints();
    hero.bSelectDataFrMovingBWPath = true;
}

}  // namespace

Vec3 crossingPoint(const WalkResult& curve, float distance) {
    return ZUQ_Hero::MovingInBtwPathsUsingEqualDist(curve.before, curve.start, curve.end, curve.after,
                                                    distance);
}

void ZUQ_Hero::crossJunction() {
    ZUQ_PathInfo& walker = *PlayerObj;
    if (!bSelectDataFrMovingBWPath) chooseCurve(*this);
    MovingInBetweenPath(walker._curPos, walker._nextPos, walker._prevPos, walker._nextToTarPos);
    if (!walker.bMovingFinishdInPath) enterStreet();
}

void ZUQ_Hero::MovingInBetweenPath(Vec3 curpos, Vec3 nextpos, Vec3 prevpos, Vec3 endpos) {
    fDistBw2Points += (isTurningOff(*PlayerObj) ? kTurnPace : 1) * PlayerObj->speed * platform::frameTime();
    const WalkResult centre{.before = prevpos, .start = curpos, .end = nextpos, .after = endpos};
    const WalkResult lane = shiftedIntoLane(centre, offset_Laneoffset);
    const float laneChord = glm::distance(lane.start, lane.end);

    if (laneChord < fDistBw2Points) return leaveJunction(*this, fDistBw2Points - laneChord);

    stepTo(*this, crossingPoint(centre, glm::distance(curpos, nextpos) * fDistBw2Points / laneChord),
           crossingPoint(lane, fDistBw2Points));
    if (fDistBw2Points <= 0) return;
    const float ahead = kJunctionLookAhead * fDistBw2Points;
    player.lookAt(ahead < laneChord ? crossingPoint(lane, ahead) : walkIntoStreet(*this, ahead - laneChord));
}

Vec3 ZUQ_Hero::MovingInBtwPathsUsingEqualDist(Vec3 prev, Vec3 cur, Vec3 next, Vec3 end, float dist) {
    const float chord = glm::distance(cur, next);
    return ZUQ_PathInfo::CurvePoints(prev + directionTo(cur, prev) * chord, cur, next,
                                     end + directionTo(next, end) * chord, dist);
}

Vec3 ZUQ_Hero::MovingInBtwPathsUsingMidPoint(Vec3 prev, Vec3 cur, Vec3 next, Vec3 end, float dist) {
    constexpr float kBulge = 0.15f;
    const Vec3 outward = (directionTo(prev, cur) + directionTo(end, next)) * 0.5f;
    const Vec3 middle = (cur + next) * 0.5f + outward * (kBulge * glm::distance(cur, next));
    const float firstHalf = glm::distance(cur, middle);
    return dist > firstHalf ? ZUQ_PathInfo::CurvePoints(cur, middle, next, end, dist - firstHalf)
                            : ZUQ_PathInfo::CurvePoints(prev, cur, middle, next, dist);
}

Vec3 ZUQ_Hero::FindAvgVectorBasedGivenPosition(Vec3 strt, Vec3 end, float upVectPercentage) {
    return platform::normalized(directionTo(strt, end) + platform::kUp * upVectPercentage);
}

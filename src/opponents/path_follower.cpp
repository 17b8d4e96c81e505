/*
 * Moves an opponent one frame at a time along a street's waypoints and over the junction into the
 * next street. Movement_AiPlayer picks the phase from bMovingFinishdInPath: leaveStreet sets it
 * once an exit is found, and finishCrossing clears it before calling enterStreet. Both phases
 * store the waypoint from which walkOn counts, so walkOn depends on them having run. Derived
 * classes choose the exit and the movement within a street, while the crossing itself is done
 * here. Positions are kept on the centre line, and the lane offset is added only when the body is
 * placed.
 */
#include "opponents/path_follower.h"

#include <algorithm>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "run/anim_states_cntrler.h"
#include "run/junction_crossing.h"
#include "run/path_info.h"

namespace {

Vec3 sideways(Vec3 from, Vec3 to, float lane) {
    return rightOf(directionTo(from, to)) * lane;
}

/// The same stretch, moved sideways into a lane.
WalkResult inLane(const WalkResult& walk, float lane) {
    // The two ends are shifted across different directions, the way in and the way out, so on a
    // bend the lane's chord differs in length from the centre line's.
    const Vec3 entering = sideways(walk.before, walk.start, lane);
    const Vec3 leaving = sideways(walk.end, walk.after, lane);
    return {.position = walk.position + sideways(walk.start, walk.position, lane),
            .before = walk.before + entering,
            .start = walk.start + entering,
            .end = walk.end + leaving,
            .after = walk.after + leaving};
}

}  // namespace

void PathFollower::restart(const ZUQ_PathInfo& walker) {
    // Going in reverse, currentPoint is one above the waypoint he stands on: a value of 3 means
    // waypoint 2.
    const int standingAt = walker.bTraverseReverse ? walker.currentPoint - 1 : walker.currentPoint;
    AI_PlayerCurPos = AI_PlayerprevPos = walker.waypoint(walker.currentPathIndex, standingAt);
    AI_fDistBw2Points = 0;
    AI_bNxtPathAvail = true;
    AI_bSelectDataFrMovingBWPath = false;
}

void PathFollower::Movement_AiPlayer(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    if (!walker.bMovingFinishdInPath) {
        AI_PlayerMovement(runner);
        return;
    }
    // The control points are taken once per crossing, whereas AI_PlayerMovement takes them afresh
    // on each frame. The flag must be cleared before another crossing, or that one would reuse the
    // old waypoint.
    if (!AI_bSelectDataFrMovingBWPath) {
        AI_pathIDFrFindingPosBasedGivenDist = walker.currentPathIndex;
        AI_StrtPosIDFrFindingPosBasedGivenDist = walker.selectJunctionControlPoints();
        AI_bSelectDataFrMovingBWPath = true;
    }
    MovingInBetweenPath_AIPlayer(runner);
}

void PathFollower::AI_PlayerMovement(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    if (!walker.bTotalTarReached) {
        AI_pathIDFrFindingPosBasedGivenDist = walker.currentPathIndex;
        AI_StrtPosIDFrFindingPosBasedGivenDist = walker.selectControlPoints();
        if (MovingInPath_AIPlayer(runner)) {
            walker.passWaypoint();
            // Unlike the hero, who must be given time to choose, he cuts the street's last segment.
            walker.bTotalTarReached =
                walker.noOfTargetReached >= walker.pointCount.at(walker.currentPathIndex) - 1;
        }
    }
    // Tested again rather than in an else, so that he looks for an exit in the same frame in which
    // he passes the last waypoint that counts. With 5 waypoints that is when noOfTargetReached
    // gets to 4.
    if (walker.bTotalTarReached) leaveStreet(runner);
}

void PathFollower::leaveStreet(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    // The exit is chosen first, while the walker still describes the street he is leaving;
    // exitByAngle reads its current path, point and direction.
    const int nInputFrAIPlayer = chooseExit(runner);
    walker.rememberFinishedPath();

    const int street = walker.currentPathIndex;
    // These two waypoints give the direction in which he leaves. With 5 waypoints they are 3 and 4
    // going forward, and 1 and 0 in reverse, so a street needs at least two.
    const int last = walker.bTraverseReverse ? 0 : walker.pointCount.at(street) - 1;
    const int beforeLast = walker.bTraverseReverse ? 1 : last - 1;
    AI_bNxtPathAvail = walker.findNearstPath(street, walker.waypoint(street, beforeLast),
                                             walker.waypoint(street, last), nInputFrAIPlayer);

    // Without an exit the crossing does not begin. If the hero has already won, the ending clip is
    // marked finished instead, which makes playCaught stop moving the robber.
    if (AI_bNxtPathAvail)
        walker.bMovingFinishdInPath = true;
    else if (ZUQ_Hero::bLevelUp)
        ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = EndingClip_Finished;
    else
        platform::log("Next path not found");
}

void PathFollower::MovingInBetweenPath_AIPlayer(const Runner& runner) {
    ZUQ_PathInfo& walker = runner.walker;
    AI_fDistBw2Points += crossingPace(walker) * walker.speed * platform::frameTime();
    AI_PlayerprevPos = AI_PlayerCurPos;

    const WalkResult centre{.position = walker._curPos,
                            .before = walker._prevPos,
                            .start = walker._curPos,
                            .end = walker._nextPos,
                            .after = walker._nextToTarPos};
    const WalkResult lane = inLane(centre, runner.lane);
    // Progress is measured along the chord of the lane, not of the centre line. With a chord of 3
    // and 3.1 covered, the crossing ends and the surplus 0.1 is carried into the new street, so no
    // ground is lost at the border.
    const float chord = glm::distance(lane.start, lane.end);
    if (chord < AI_fDistBw2Points) {
        finishCrossing(runner, AI_fDistBw2Points - chord);
        return;
    }

    // Round a corner the lane is longer or shorter than the centre line, which keeps in step with it.
    AI_PlayerCurPos =
        crossingPoint(centre, AI_fDistBw2Points * glm::distance(centre.start, centre.end) / chord);
    runner.body.setPosition(crossingPoint(lane, AI_fDistBw2Points));

    // With a chord of 3 and 1 covered he looks at the point 1.5 along it. With 2.5 covered the
    // look-ahead is 3.75, which is 0.75 past the end, so he faces the end of the segment found
    // there.
    const float ahead = kLookAhead * AI_fDistBw2Points;
    runner.body.lookAt(ahead < chord ? crossingPoint(lane, ahead)
                                     : inLane(walkOn(walker, ahead - chord), runner.lane).end);
}

void PathFollower::finishCrossing(const Runner& runner, float leftover) {
    // Must come before enterStreet, since it counts from the waypoint stored for this crossing.
    const WalkResult centre = walkOn(runner.walker, leftover);
    const WalkResult lane = inLane(centre, runner.lane);
    AI_PlayerCurPos = crossingPoint(centre, centre.distanceIntoSegment());
    runner.body.setPosition(crossingPoint(lane, lane.distanceIntoSegment()));

    runner.walker.bMovingFinishdInPath = false;
    AI_bSelectDataFrMovingBWPath = false;
    enterStreet(runner, {.centre = centre, .segmentEnd = lane.end, .leftover = leftover});
}

WalkResult PathFollower::walkOn(const ZUQ_PathInfo& walker, float distance) const {
    return walker.PositionBasedGivenDistBw2Points(AI_pathIDFrFindingPosBasedGivenDist,
                                                  AI_StrtPosIDFrFindingPosBasedGivenDist, distance,
                                                  walker.bTraverseReverse, Swipe_Straight);
}

Vec3 PathFollower::alongSegment(const ZUQ_PathInfo& walker, float distance) {
    return ZUQ_PathInfo::CurvePoints(walker._prevPos, walker._curPos, walker._nextPos, walker._nextToTarPos,
                                     distance);
}

Vec3 PathFollower::moveTo(const Runner& runner, Vec3 centre) {
    // The old point is saved first, because the step between the two gives the direction for the
    // lane offset here and for exitByAngle later.
    AI_PlayerprevPos = AI_PlayerCurPos;
    AI_PlayerCurPos = centre;
    const Vec3 toLane = sideways(AI_PlayerprevPos, AI_PlayerCurPos, runner.lane);
    runner.body.setPosition(centre + toLane);
    return toLane;
}

int PathFollower::exitByAngle(const Runner& runner, Heading heading) const {
    constexpr float kStepAhead = 0.25f;
    const ZUQ_PathInfo& walker = runner.walker;
    const Vec3 toHero = directionTo(runner.body.position(), runner.hero.player.position());
    const Vec3 AI_movingDirOfPlayer = directionTo(AI_PlayerprevPos, AI_PlayerCurPos);
    const Vec3 from =
        walker.waypoint(walker.currentPathIndex, walker.currentPoint) + AI_movingDirOfPlayer * kStepAhead;

    int best = Swipe_Straight;
    // Starts from the worst angle for the heading, and the comparison below accepts equality, so
    // even an exit at exactly that angle can be taken.
    float bestAngle = heading == Heading::TowardsHero ? 180 : 0;
    for (const int side : {Swipe_Straight, Swipe_Left, Swipe_Right}) {
        const JunctionExit exit =
            walker.findPathBasedInput(walker.currentPathIndex, walker.bTraverseReverse, side);
        if (exit.path == kNoPath) continue;
        const float angle = platform::angleBetween(
            toHero, directionTo(from, walker.waypoint(exit.path, exit.joiningPoint())));
        // On a tie the later side wins: towards the hero, with straight at 90 degrees and left and
        // right both at 40, the result is right.
        if (heading == Heading::TowardsHero ? angle <= bestAngle : angle >= bestAngle) {
            best = side;
            bestAngle = angle;
        }
    }
    return best;
}

int PathFollower::streetOnSide(const ZUQ_PathInfo& walker, int side) {
    return walker.getAdjPathID(walker.currentPathIndex, walker.bTraverseReverse, side);
}

float distanceFromEntry(const ZUQ_PathInfo& walker, int path, int point, bool reverse) {
    float fromFirst = 0;
    // A point past the end is cut to the last waypoint, and point 0 adds nothing. With waypoints
    // 0, 3, 7 and 12 along a street of length 12, point 2 gives 7 going forward and 5 in reverse.
    for (int i = 1; i <= std::min(point, walker.pointCount.at(path) - 1); ++i)
        fromFirst += glm::distance(walker.waypoint(path, i - 1), walker.waypoint(path, i));
    return reverse ? walker.pathLength.at(path) - fromFirst : fromFirst;
}

void turnAbout(ZUQ_PathInfo& walker) {
    const int points = walker.pointCount.at(walker.currentPathIndex);
    // Going forward over 5 waypoints with 2 reached, the count becomes 3 and currentPoint becomes
    // 5 + 1 - 3 = 3, which in reverse means standing at waypoint 2. The formula needs the new
    // count but the old direction, so the direction is flipped last.
    walker.noOfTargetReached = points - walker.noOfTargetReached;
    walker.currentPoint = walker.nStartPoint =
        walker.bTraverseReverse ? walker.noOfTargetReached - 1 : points + 1 - walker.noOfTargetReached;
    walker.bTraverseReverse = !walker.bTraverseReverse;
}

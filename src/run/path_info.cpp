/*
 * Moves a walker through the street network waypoint by waypoint and supplies the control points
 * of its curve. Once passWaypoint flags the end of a street, rememberFinishedPath must record it
 * before PathInit, directly or through findNearstPath, overwrites the current path;
 * selectJunctionControlPoints then joins the two. In reverse, currentPoint and nStartPoint stand
 * one above the waypoint they mean. findPos and the clip pace are independent of this progress.
 */
#include "run/path_info.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

constexpr float kEnergyBlendSeconds = 2;
/// Where something that would stand before a street's start is put instead.
constexpr float kJustInsideStreet = 0.05f;

using Pace = std::array<float, 10>;
/// The clips whose pace is uneven, in tenths of their length.
constexpr std::pair<int, Pace> AnimationCurvesSpeed[] = {
    {Human_Anim_Attacked, {1, 1, 0.9f, 0.85f, 0.8f, 0.8f, 0.9f, 1, 1, 1}},
    {Human_Anim_UTurn, {1, 0.8f, 0.85f, 0.85f, 0.9f, 0.9f, 0.95f, 1, 1, 1}},
};

/// The waypoint of the street straight beyond one end of the walker's own.
Vec3 pointBeyond(const ZUQ_PathInfo& walker, bool atFirstWaypoint, Vec3 ifDeadEnd) {
    const JunctionExit exit =
        walker.findPathBasedInput(walker.currentPathIndex, atFirstWaypoint, Swipe_Straight);
    return exit.path == kNoPath ? ifDeadEnd : walker.waypoint(exit.path, exit.joiningPoint());
}

}  // namespace

void ZUQ_PathInfo::PathInit(int path, int point) {
    const int count = pointCount.at(path);
    SetPath(platform::waypointPaths()[path]);
    currentPathIndex = path;
    currentPoint = nStartPoint = point;
    fDistFrmStrtPnt = 0;
    bTargetReached = bTotalTarReached = false;
    // Discards the angle that findNearstPath has just stored, so that angle survives only when no
    // street is entered.
    fMinAngle = WalkerPosition{}.fMinAngle;
    bTraverseReverse = point >= count / 2;
    // Chosen so that passWaypoint flags the end at currentPoint count - 1 going forward, or 1 in
    // reverse, which means waypoint 0. With a count of 6, entry at 0 starts from 1 and takes five
    // passes; entry at 5 starts from 2 and takes four.
    noOfTargetReached = bTraverseReverse ? count - point + 1 : point + 1;
}

void ZUQ_PathInfo::SetPath(const platform::WaypointPath& path) {
    // Keeps only the address, so the path must outlive its use here.
    pathContainer = &path;
    waypoints = path.points;
}

bool ZUQ_PathInfo::findNearstPath(int curPath, Vec3 fromPos, Vec3 endPos, int side) {
    const BestExit best = bestExitFrom(curPath, fromPos, endPos, side);
    fMinAngle = best.angle;
    if (best.exit.path == kNoPath) return false;
    // Written before the angle check, so after a refusal these name the street that was turned
    // down.
    fMinPathIdx = best.exit.path;
    fMinPathCurPntIdx = best.exit.entryPoint;
    if (!isSideways(side) && best.angle > kStraightOnDegrees) return false;
    PathInit(best.exit.path, best.exit.entryPoint);
    return true;
}

void ZUQ_PathInfo::rememberFinishedPath() {
    prevPathIndex = currentPathIndex;
    bTravRevFrPrevPath = bTraverseReverse;
    prevPathID_LastPointID = {currentPathIndex, bTraverseReverse ? currentPoint - 1 : currentPoint};
    prevPathID_BeforeLastPointID = {currentPathIndex, bTraverseReverse ? currentPoint : currentPoint - 1};
    _prevPathEndPos = waypoint(currentPathIndex, prevPathID_LastPointID.point);
    _prevPath_BeforeEndPos = waypoint(currentPathIndex, prevPathID_BeforeLastPointID.point);
}

void ZUQ_PathInfo::passWaypoint() {
    const int step = bTraverseReverse ? -1 : 1;
    bTargetReached = false;
    nStartPoint += step;
    currentPoint += step;
    if (++noOfTargetReached == pointCount.at(currentPathIndex)) bTotalTarReached = true;
}

int ZUQ_PathInfo::selectControlPoints() {
    const std::vector<Vec3>& points = pointPos.at(currentPathIndex);
    const int step = bTraverseReverse ? -1 : 1;
    // In reverse with nStartPoint 5, the segment runs from waypoint 4 to 3, with 5 behind and 2
    // beyond.
    const int start = bTraverseReverse ? nStartPoint - 1 : nStartPoint;
    const int behind = start - step, beyond = start + 2 * step;

    _curPos = points.at(start);
    _nextPos = points.at(start + step);
    const Vec3 chord = _nextPos - _curPos;
    // The end behind the walker is the first waypoint when going forward, hence the negated flag.
    // At a dead end the chord is extended backward, which makes the curve's start tangent equal to
    // the chord.
    _prevPos = behind >= 0 && behind < std::ssize(points)
                   ? points[behind]
                   : pointBeyond(*this, !bTraverseReverse, _curPos - chord);
    // In reverse the next street takes over one waypoint early.
    _nextToTarPos = beyond > 0 && beyond < std::ssize(points)
                        ? points[beyond]
                        : pointBeyond(*this, bTraverseReverse, _nextPos + chord);
    return start + step;
}

int ZUQ_PathInfo::selectJunctionControlPoints() {
    const int entry = bTraverseReverse ? currentPoint - 1 : currentPoint;
    _prevPos = waypoint(prevPathID_BeforeLastPointID.path, prevPathID_BeforeLastPointID.point);
    _curPos = waypoint(prevPathID_LastPointID.path, prevPathID_LastPointID.point);
    _nextPos = waypoint(currentPathIndex, entry);
    _nextToTarPos = waypoint(currentPathIndex, bTraverseReverse ? entry - 1 : entry + 1);
    return entry;
}

void ZUQ_PathInfo::blendEnergy() {
    float& progress = fTimeForEnergyMeterChanges;
    nEnergyMeter = (1 - progress) * nEnergyMeterPrev + progress * nEnergyMeterNext;
    progress += platform::frameTime() / kEnergyBlendSeconds;
    if (progress <= 1) return;
    progress = 1;
    bEnergyMeterChangesinBezier = false;
}

Vec3 ZUQ_PathInfo::findPos(int path, float dist, float offset) {
    const std::vector<Vec3>& points = pointPos.at(path);
    dist = dist < 0 ? kJustInsideStreet : std::min(dist, pathLength[path]);

    std::size_t start = 0;
    float walked = 0;
    // Stops at the last segment whatever the rounding, so start + 1 stays valid on a street of two
    // or more points. With waypoints at 0, 10 and 25, a distance of 18 ends on the second segment
    // with `walked` at 10, hence 8 along it.
    for (; start + 2 < points.size(); ++start) {
        const float reach = walked + glm::distance(points[start], points[start + 1]);
        if (reach >= dist) break;
        walked = reach;
    }
    const Vec3 direction = directionTo(points[start], points[start + 1]);
    const Vec3 sideways = rightOf(direction) * offset;
    // Each call overwrites these members, so read them before the next one.
    prevPosFrFndngRot = points[start] + sideways;
    segmentEndForRotation = points[start + 1] + sideways;
    posFrFndngRot = points[start] + direction * (dist - walked) + sideways;
    return posFrFndngRot;
}

float ZUQ_PathInfo::GetAnimSpeedBasedNormalizeTime(int state, float normalizedTime) {
    // 0.34 rounds to 3 and picks index 2, a full 1.0 picks 9, and whatever rounds to 0 shares
    // index 0.
    const int tenth = std::max(platform::roundToInt(std::min(normalizedTime, 1.0f) * 10) - 1, 0);
    for (const auto& [clip, pace] : AnimationCurvesSpeed) {
        if (clip == state) return pace.at(tenth);
    }
    return 1;
}

/*
 * Does the street network's position arithmetic: distance along a street, passing a target, and
 * the curve through the waypoints, which pointInLane shifts sideways into a lane. Distances into a
 * segment are measured on its straight chord, not along the curve.
 */
#include <algorithm>

#include "platform/clock.h"
#include "run/street_network.h"

float StreetNetwork::objDistFrmStrtPoint(int path, int endPoint, Vec3 position) const {
    if (endPoint < 1) return 0;
    const float beyond = glm::distance(waypoint(path, endPoint), position);
    return TotPathDistance(pointPos[path], endPoint + 1) + beyond;
}

Vec3 StreetNetwork::findRotation(Vec3 pos, Vec3 prevpos) {
    const Vec3 direction = directionTo(prevpos, pos);
    const float angle = platform::angleBetween(direction, platform::kForward);
    return {direction.z > 0 ? -angle : angle, 0, direction.x < 0 ? -angle : angle};
}

bool StreetNetwork::isTargetReached(Vec3 source, Vec3 movingPoint, Vec3 destination) {
    // The direction to the destination flips once it is passed, so a long frame that overshoots
    // still counts.
    return glm::dot(directionTo(source, destination), directionTo(movingPoint, destination)) <= 0;
}

Vec3 StreetNetwork::CurvePoints(Vec3 prevPt, Vec3 firstPt, Vec3 secondPt, Vec3 nextPt, float dist) {
    const Vec3 chord = secondPt - firstPt;
    const float length = glm::length(chord);
    if (length == 0) return firstPt;
    const float t = std::min(length, dist) / length;
    // Each tangent spans the neighbours of its own point, so adjoining segments share it and meet
    // without a kink. Halfway along, the three weights are 0.5, 0.125 and -0.125.
    const Vec3 startTangent = (secondPt - prevPt) * 0.5f;
    const Vec3 endTangent = (nextPt - firstPt) * 0.5f;
    // Relative to the first point: far from the origin, weighting whole positions makes a runner tremble.
    return firstPt + (t * t * (3 - 2 * t) * chord + t * (t - 1) * (t - 1) * startTangent +
                      t * t * (t - 1) * endTangent);
}

Vec3 StreetNetwork::CurvePoints(const WalkResult& walk) {
    return CurvePoints(walk.before, walk.start, walk.end, walk.after, walk.distanceIntoSegment());
}

Vec3 WalkResult::pointInLane(float offset) const {
    return StreetNetwork::CurvePoints(*this) + rightOf(directionTo(before, position)) * offset;
}

Vec3 StreetNetwork::ScaleDownObject(Vec3 curSize, Vec3 tarSize, float scaleFactor) {
    // Feeding the result back closes a share of the remaining gap per call: factor 5 with a frame
    // time of 0.02 gives a tenth.
    return platform::lerpClamped(curSize, tarSize, platform::frameTime() * scaleFactor);
}

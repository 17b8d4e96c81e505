/*
 * Answers angle, intersection, projection and containment questions about points, lines and
 * planes, orients and places scene objects, and measures pointer distances on screen. Most of the
 * line work rests on LinePlaneIntersection, through which plane pairs, closest points and
 * crossings are solved; liesAlongside then limits endless lines to segments. No state is kept
 * between calls, and a false result can still leave an output parameter written.
 */
#include "run/math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input.h"
#include "platform/rendering.h"

using glm::cross;
using glm::dot;
using platform::normalized;

namespace {

/// Planes nearer to parallel than this meet too far away to be of use.
constexpr float kParallelPlanes = 0.006f;
constexpr float kCoplanarLines = 0.00001f;

Vec3 onScreen(Vec3 point) {
    return {Vec2(platform::Camera::main()->worldToScreen(point)), 0};
}

Vec3 pointer() {
    return {platform::pointerPosition(), 0};
}

// Compares the projection with the squared length, which avoids a square root, and counts both
// ends. Distance from the line plays no part: from (0,0,0) to (2,0,0), the point (1.5,9,0) gives 3
// against a limit of 4 and passes.
bool liesAlongside(Vec3 point, Vec3 from, Vec3 to) {
    const float along = dot(point - from, to - from);
    return along >= 0 && along <= dot(to - from, to - from);
}

}  // namespace

float ZUQ_Math::AngleBtwPoints(Vec3 pointA, Vec3 pointB, Vec3 RefVec) {
    return SignedVectorAngle(RefVec, normalized(pointA - pointB), platform::kUp) + 180;
}

float ZUQ_Math::AngleBtwVectors(Vec3 a, Vec3 b, Vec3 n) {
    return std::fmod(SignedVectorAngle(a, b, n) + 180, 360.0f);
}

float ZUQ_Math::SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return dot(cross(normal, vectorA), vectorB);
}

// The triple product supplies only the sign; when it is zero the angle stays positive.
float ZUQ_Math::SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    const float angle = platform::angleBetween(referenceVector, otherVector);
    return SignedDotProduct(referenceVector, otherVector, normal) < 0 ? -angle : angle;
}

float ZUQ_Math::AngleVectorPlane(Vec3 vector, Vec3 normal) {
    return std::numbers::pi_v<float> / 2 - DotProductAngle(vector, normal);
}

float ZUQ_Math::DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(vec1, vec2), -1.0f, 1.0f));
}

bool ZUQ_Math::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                      Vec3 plane2Normal, Vec3 plane2Position) {
    lineVec = cross(plane1Normal, plane2Normal);
    // This direction lies in plane 2 at right angles to the shared line, so following it from
    // plane2Position meets plane 1 on that line. For unit normals the dot product below is the
    // squared sine of the angle between the planes, so 0.006 refuses those within about 4.4
    // degrees.
    const Vec3 towardsLine = cross(plane2Normal, lineVec);
    return std::abs(dot(plane1Normal, towardsLine)) > kParallelPlanes &&
           LinePlaneIntersection(linePoint, plane2Position, towardsLine, plane1Normal, plane1Position);
}

bool ZUQ_Math::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                     Vec3 planePoint) {
    // Neither vector needs unit length, as the division cancels it. From height 5 with lineVec
    // (0,-2,0) and a ground normal of (0,1,0), -5 / -2 gives 2.5 steps. A negative quotient is
    // accepted, so the hit may lie behind linePoint.
    const float approach = dot(lineVec, planeNormal);
    if (approach == 0) return false;
    intersection = linePoint + lineVec * (dot(planePoint - linePoint, planeNormal) / approach);
    return true;
}

bool ZUQ_Math::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                    Vec3 lineVec2) {
    // Parallel lines pass this test, their cross product being zero, and are refused by
    // ClosestPointsOnTwoLines instead.
    if (std::abs(dot(linePoint2 - linePoint1, cross(lineVec1, lineVec2))) >= kCoplanarLines) return false;
    Vec3 onSecond;
    return ClosestPointsOnTwoLines(intersection, onSecond, linePoint1, lineVec1, linePoint2, lineVec2) &&
           liesAlongside(intersection, linePoint1, linePoint1 + lineVec1);
}

bool ZUQ_Math::ClosestPointsOnTwoLines(Vec3& p1, Vec3& p2, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                       Vec3 lineVec2) {
    // Each line is cut by the plane that holds the other line and the common perpendicular.
    // Parallel lines make `across` zero, so both plane normals vanish and the result is false.
    const Vec3 across = cross(lineVec1, lineVec2);
    return LinePlaneIntersection(p1, linePoint1, lineVec1, cross(lineVec2, across), linePoint2) &&
           LinePlaneIntersection(p2, linePoint2, lineVec2, cross(lineVec1, across), linePoint1);
}

Vec3 ZUQ_Math::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    // Needs a unit lineVec: its length enters twice, so a length of 2 would scale the step by 4.
    return linePoint + lineVec * dot(point - linePoint, lineVec);
}

Vec3 ZUQ_Math::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 direction = normalized(linePoint2 - linePoint1);
    return linePoint1 + direction * std::clamp(dot(point - linePoint1, direction), 0.0f,
                                               glm::distance(linePoint1, linePoint2));
}

Vec3 ZUQ_Math::ProjectPoint_On_GivenLine(Vec3 srcPnt, Vec3 lineStrtPoint, Vec3 lineEndPoint) {
    const Vec3 direction = normalized(lineEndPoint - lineStrtPoint);
    const float along = dot(direction, srcPnt - lineStrtPoint);
    return lineStrtPoint + direction * (std::abs(along) < 1 ? along : 1);
}

ZUQ_Math::SegmentSide ZUQ_Math::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    // A point level with the start counts as before, one level with the end as within.
    if (dot(point - linePoint1, linePoint2 - linePoint1) <= 0) return Segment_Before;
    return liesAlongside(point, linePoint1, linePoint2) ? Segment_Within : Segment_Beyond;
}

Vec3 ZUQ_Math::ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return planePoint + ProjectVectorOnPlane(normalized(planeNormal), point - planePoint);
}

Vec3 ZUQ_Math::ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    return vector - planeNormal * dot(vector, planeNormal);
}

float ZUQ_Math::SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return dot(planeNormal, point - planePoint);
}

void ZUQ_Math::PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    planeNormal = normalized(cross(pointB - pointA, pointC - pointA));
    planePoint = (pointA + pointB + pointC) / 3.0f;
}

// Needs square corners, since it only measures along the edges A-B and A-D. Height off the plane
// is ignored.
bool ZUQ_Math::IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3, Vec3 rectB, Vec3 rectD) {
    return liesAlongside(point, rectA, rectB) && liesAlongside(point, rectA, rectD);
}

bool ZUQ_Math::IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                                 Vec3 rectD) {
    const auto holds = [&](Vec3 point) { return IsPointInRectangle(point, rectA, rectC, rectB, rectD); };
    const auto crosses = [&](Vec3 from, Vec3 to) {
        return AreLineSegmentsCrossing(linePoint1, linePoint2, from, to);
    };
    // The end points catch a line wholly inside, which crosses no edge; the edges catch one that
    // passes right through with both ends outside.
    return holds(linePoint1) || holds(linePoint2) || crosses(rectA, rectB) || crosses(rectB, rectC) ||
           crosses(rectC, rectD) || crosses(rectD, rectA);
}

bool ZUQ_Math::AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 onA, onB;
    // The gap between onA and onB is not tested, so segments at different heights can count as
    // crossing.
    return ClosestPointsOnTwoLines(onA, onB, pointA1, pointA2 - pointA1, pointB1, pointB2 - pointB1) &&
           liesAlongside(onA, pointA1, pointA2) && liesAlongside(onB, pointB1, pointB2);
}

void ZUQ_Math::LookRotationExtended(SceneObject object, Vec3 alignWithVector, Vec3 alignWithNormal,
                                    Vec3 customForward, Vec3 customUp) {
    // The inverse acts first, carrying the custom axes onto the standard ones, which the left
    // rotation then aims.
    object.setRotation(platform::lookRotation(alignWithVector, alignWithNormal) *
                       glm::inverse(platform::lookRotation(customForward, customUp)));
}

void ZUQ_Math::PreciseAlign(SceneObject object, Vec3 alignWithVector, Vec3 alignWithNormal,
                            Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                            Vec3 trianglePosition) {
    LookRotationExtended(object, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // Must follow the rotation, because toWorld depends on it.
    object.setPosition(object.position() + alignWithPosition - object.toWorld(trianglePosition));
}

void ZUQ_Math::VectorsToTransform(SceneObject object, Vec3 positionVector, Vec3 directionVector,
                                  Vec3 normalVector) {
    object.setPosition(positionVector);
    object.setRotation(platform::lookRotation(directionVector, normalVector));
}

float ZUQ_Math::MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2) {
    return glm::distance(pointer(),
                         ProjectPointOnLineSegment(onScreen(linePoint1), onScreen(linePoint2), pointer()));
}

float ZUQ_Math::MouseDistanceToCircle(Vec3 point, float radius) {
    return glm::distance(pointer(), onScreen(point)) - radius;
}

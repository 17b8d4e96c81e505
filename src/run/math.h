#pragma once

#include <span>
#include <vector>

#include "core/types.h"

/// Geometry beyond the platform's. Angles are degrees unless said otherwise.
class ZUQ_Math {
public:
    /// Turns a point about an axis through `dRotCenter`. A zero axis gives the centre.
    static Vec3 RotatePoint_ByAxis(Vec3 dSrcPt, float dRotAngle, Vec3 dRotAxis, Vec3 dRotCenter);
    /// The bearing of A as seen from B, 0 to 360: 180 along `RefVec`, more to its right.
    static float AngleBtwPoints(Vec3 pointA, Vec3 pointB, Vec3 RefVec);

    // Matrices as flat rows (run/math_matrices.cpp). Where there is no answer, the output is left alone.
    using Floats = std::span<float>;
    using ConstFloats = std::span<const float>;
    static void mat_getRotationMatrix(Vec3 axis, float angle, Floats rotMatrix);
    /// For orders 1 to 3.
    static void mat_matrixInverse(int order, ConstFloats inMatrix, Floats outMatrix);
    static void mat_matrixMultiply(int r1, int c1, ConstFloats inMatrix1, int r2, int c2,
                                   ConstFloats inMatrix2, Floats outMatrix);
    static float mat_matrixDeterminent(int order, ConstFloats matrix);
    static float mat_nXnDeterminant(const std::vector<std::vector<float>>& a, int n);
    static void mat_vectCrossProduct(Vec3 v1, Vec3 v2, Vec3& res) { res = glm::cross(v1, v2); }
    static float mat_vectMagnitude(Vec3 v) { return glm::length(v); }
    static void mat_vectNormalize(Vec3& v);

    // Vectors and angles
    static float AngleBtwVectors(Vec3 a, Vec3 b, Vec3 n);
    static Vec3 MidPointforTwo3dPoints(Vec3 src, Vec3 dst) { return (src + dst) * 0.5f; }
    static Vec3 AddVectorLength(Vec3 vector, float size) {
        return SetVectorLength(vector, glm::length(vector) + size);
    }
    static Vec3 SetVectorLength(Vec3 vector, float size) { return platform::normalized(vector) * size; }
    static float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
    static float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
    /// In radians, of unit vectors.
    static float AngleVectorPlane(Vec3 vector, Vec3 normal);
    static float DotProductAngle(Vec3 vec1, Vec3 vec2);

    // Lines (a point and a direction) and planes. False means that there is no answer.
    static bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                       Vec3 plane2Normal, Vec3 plane2Position);
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    /// True only within the length of `lineVec1`.
    static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                     Vec3 lineVec2);
    static bool ClosestPointsOnTwoLines(Vec3& p1, Vec3& p2, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                        Vec3 lineVec2);
    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    /// No farther than one unit from the start.
    static Vec3 ProjectPoint_On_GivenLine(Vec3 srcPnt, Vec3 lineStrtPoint, Vec3 lineEndPoint);
    enum SegmentSide : int { Segment_Within, Segment_Before, Segment_Beyond };
    static SegmentSide PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    static Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    static Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
    static float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    static void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);
    /// The corners run A, B, C, D round the rectangle.
    static bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectC, Vec3 rectB, Vec3 rectD);
    static bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                                  Vec3 rectD);
    static bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);

    // Rotations and placing objects
    static Quat SubtractRotation(Quat B, Quat A) { return glm::inverse(A) * B; }
    static Vec3 GetForwardVector(Quat q) { return q * platform::kForward; }
    static Vec3 GetUpVector(Quat q) { return q * platform::kUp; }
    static Vec3 GetRightVector(Quat q) { return q * platform::kRight; }
    static Quat QuaternionFromMatrix(const platform::Mat4& m) { return platform::lookRotation(m[2], m[1]); }
    static Vec3 PositionFromMatrix(const platform::Mat4& m) { return m[3]; }
    static void LookRotationExtended(SceneObject object, Vec3 alignWithVector, Vec3 alignWithNormal,
                                     Vec3 customForward, Vec3 customUp);
    static void PreciseAlign(SceneObject object, Vec3 alignWithVector, Vec3 alignWithNormal,
                             Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                             Vec3 trianglePosition);
    static void VectorsToTransform(SceneObject object, Vec3 positionVector, Vec3 directionVector,
                                   Vec3 normalVector);

    // In pixels, as the main camera sees it
    static float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2);
    static float MouseDistanceToCircle(Vec3 point, float radius);
};

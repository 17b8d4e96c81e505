/*
 * Checks the geometry under a run: how a street network joins its paths at a junction, where a
 * walk of a given length ends, and the curve, pace and vector helpers used beside it. The street
 * tests that need a network build the same small crossroads afresh, and the expected numbers can
 * be worked out by hand. A walker heading along +z has -x on the left and +x on the right.
 */
#include "run/street_network.h"

#include <gtest/gtest.h>

#include "core/hero.h"
#include "platform/errors.h"
#include "run/lagrange_inter_polation.h"
#include "run/math.h"

namespace {

// The expected value is variadic because the commas between its components would otherwise split
// it into several macro arguments.
#define EXPECT_POINT(actual, ...) EXPECT_LT(glm::distance(actual, Vec3(__VA_ARGS__)), 1e-4f)

// The values double as path numbers, so they must keep the order of the array in crossroads(),
// which is also the first number in each path's name.
enum Street : int { South, North, West, East };

/// A crossroads at the origin. North and East run towards it, like South; West runs away from it.
StreetNetwork crossroads() {
    // Each path stops one unit short of the origin, so the junction itself is a gap that no path
    // covers.
    const platform::WaypointPath paths[] = {
        {"Path_0_2_0_1", {{0, 0, -7}, {0, 0, -5}, {0, 0, -3}, {0, 0, -1}}},
        {"Path_1_2.5_1_1", {{0, 0, 7}, {0, 0, 5}, {0, 0, 3}, {0, 0, 1}}},
        {"Path_2_2_2_0", {{-1, 0, 0}, {-3, 0, 0}, {-5, 0, 0}, {-7, 0, 0}}},
        {"Path_3_2_3_2", {{7, 0, 0}, {5, 0, 0}, {3, 0, 0}, {1, 0, 0}}},
    };
    return StreetNetwork(paths);
}

TEST(Streets, ExitsAreFoundByWhereTheirEndsLie) {
    const StreetNetwork streets = crossroads();
    // Exits are listed as ahead, left, right for the direction of travel. West walked backwards
    // heads along +x, so East is ahead, North left and South right. South walked backwards arrives
    // at z = -7, where no other path ends, and its three slots hold kNoPath.
    EXPECT_EQ(streets.exitsOf(South, false), (std::vector<int>{North, West, East}));
    EXPECT_EQ(streets.exitsOf(West, true), (std::vector<int>{East, North, South}));
    EXPECT_EQ(streets.exitsOf(South, true), (std::vector<int>{kNoPath, kNoPath, kNoPath}));

    const JunctionExit ahead = streets.findPathBasedInput(South, false, Swipe_Straight);
    // North also runs towards the crossroads, so it is entered at its last waypoint, index 3, and
    // walked backwards.
    EXPECT_TRUE(ahead.reverse());
    EXPECT_EQ(ahead.joiningPoint(), 3);
    EXPECT_EQ(ahead.candidates, 3);
}

TEST(Streets, AMisnamedPathStopsTheGame) {
    const platform::WaypointPath paths[] = {{"Path_0_2", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}}};
    EXPECT_THROW(StreetNetwork{paths}, platform::FatalError);
}

TEST(Streets, AWalkCrossesJunctionsAndOvershootsDeadEnds) {
    const StreetNetwork streets = crossroads();
    const auto walk = [&](float distance, int side) {
        // Distances count from South's waypoint 2, at z = -3.
        return streets.PositionBasedGivenDistBw2Points(South, 2, distance, false, side);
    };

    const WalkResult inJunction = walk(2.5f, Swipe_Up);
    EXPECT_POINT(inJunction.position, 0, 0, -0.5f);
    // The gap from z = -1 to z = 1 is a segment of its own, whose outer neighbours come from two
    // different paths: -3 on South and 3 on North.
    EXPECT_POINT(inJunction.before, 0, 0, -3);
    EXPECT_POINT(inJunction.after, 0, 0, 3);

    EXPECT_POINT(walk(5, Swipe_Straight).position, 0, 0, 2);
    EXPECT_POINT(walk(5, Swipe_Straight).before, 0, 0, -1);
    // Two units reach South's end, the square root of 2 cuts diagonally from (0, 0, -1) to (-1, 0,
    // 0), and the last unit follows West to x = -2.
    EXPECT_POINT(walk(3 + std::sqrt(2.0f), Swipe_Left).position, -2, 0, 0);
    // North ends at z = 7 with nothing joined to it, so the last 3 units carry straight on: -3 +
    // 13 = 10.
    EXPECT_POINT(walk(13, Swipe_Straight).position, 0, 0, 10);
}

TEST(Streets, AWaypointStartsARunnersSegmentButEndsAFlights) {
    const StreetNetwork streets = crossroads();
    // Two units from z = -7 land exactly on the waypoint at z = -5, which belongs to two segments.
    // The runner's lookup picks the one ahead, the thrown object's the one behind.
    EXPECT_POINT(streets.PositionBasedGivenDistBw2Points(South, 0, 2, false, 0).start, 0, 0, -5);
    EXPECT_POINT(streets.TarPosFindngfrKickThrowObjBasedDist(South, 0, 2, false, 0).end, 0, 0, -5);

    // Starts out true so that the check below proves the call has written to it.
    bool betweenPaths = true;
    EXPECT_POINT(streets.findPos_FrmGivenDatas(West, 4, 1, true, betweenPaths, 0).position, -6, 0, 0);
    EXPECT_FALSE(betweenPaths);
}

TEST(Streets, HeadingsAreSignedTowardsX) {
    // The first component is the plain angle from +z; the last carries the sign, positive towards
    // +x. Straight back counts as +180.
    EXPECT_POINT(StreetNetwork::findRotation({1, 0, 0}, {}), 90, 0, 90);
    EXPECT_POINT(StreetNetwork::findRotation({-1, 0, 0}, {}), 90, 0, -90);
    EXPECT_POINT(StreetNetwork::findRotation({0, 0, -1}, {}), 180, 0, 180);
}

TEST(Streets, AStepOnAnUnevenCurveIsCorrectedToTheSpeed) {
    // The gap before the segment is twice as long as the segment, so equal steps of the curve
    // parameter do not cover equal distances. At speed 3 a frame of 0.02 may cover 0.06, but the
    // parameter 0.06 lands beyond 0.08. The correction must also lower the parameter itself, or
    // the next step would start from the wrong place.
    const Vec3 before{0, 0, -2}, start{0, 0, 0}, end{0, 0, 1}, after{0, 0, 2};
    float along = 0.06f;
    const Vec3 tooFar = StreetNetwork::CurvePoints(before, start, end, after, along);
    ASSERT_GT(tooFar.z, 0.08f);
    EXPECT_NEAR(ZUQ_Hero::VelocityOptimization(3, start, tooFar, 0.02f, along, before, start, end, after).z,
                0.06f, 0.005f);
    EXPECT_LT(along, 0.05f);
}

TEST(PaceCurve, PassesThroughItsPointsAndClimbsBeyondThem) {
    ZUQ_LagrangeInterPolation curve;
    // The values are read in pairs of position and result, and the lone 99 at the end takes no
    // part.
    curve.addReferenceValues({1, 1, 0.75f, 0.97f, 0.5f, 0.9f, 0.25f, 0.75f, 0.1f, 0.65f, 0, 0.6f, 99});
    EXPECT_NEAR(curve.getResultValue(0.25f), 0.75f, 1e-5);
    // Beyond the last point the polynomial is not clamped to 1 but keeps rising.
    EXPECT_NEAR(curve.getResultValue(1.5f), 1.722f, 1e-3);
}

TEST(Geometry, PointsTurnAboutAnAxisOfAnyLength) {
    // The offset (1, 0, 0) from the pivot turns to (0, 0, -1); the axis length of 5 must not scale
    // it.
    EXPECT_POINT(ZUQ_Math::RotatePoint_ByAxis({2, 0, 1}, 90, {0, 5, 0}, {1, 0, 1}), 1, 0, 0);
    EXPECT_POINT(ZUQ_Math::RotatePoint_ByAxis({1, 0, 0}, 90, {0, 0, 1}, {}), 0, 1, 0);
    // An axis of zero length gives the pivot itself rather than a division by zero.
    EXPECT_POINT(ZUQ_Math::RotatePoint_ByAxis({2, 0, 1}, 90, {}, {1, 0, 1}), 1, 0, 1);
}

TEST(Geometry, BearingsGrowToTheRight) {
    const Vec3 ahead{0, 0, 1};
    // Straight ahead is 180 here, not 0.
    EXPECT_NEAR(ZUQ_Math::AngleBtwPoints({0, 0, 4}, {}, ahead), 180, 1e-3);
    EXPECT_NEAR(ZUQ_Math::AngleBtwPoints({4, 0, 0}, {}, ahead), 270, 1e-3);
    EXPECT_NEAR(ZUQ_Math::AngleBtwPoints({-4, 0, 0}, {}, ahead), 90, 1e-3);
}

TEST(Geometry, AMatrixTimesItsInverseIsTheIdentity) {
    const float matrix[] = {2, 1, 0, 0, 3, 1, 4, 0, 5};
    float inverse[9], product[9];
    ZUQ_Math::mat_matrixInverse(3, matrix, inverse);
    ZUQ_Math::mat_matrixMultiply(3, 3, matrix, 3, 3, inverse, product);
    // In a 3 by 3 matrix stored row by row, the indices 0, 4 and 8 form the diagonal.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(product[i], i % 4 == 0, 1e-5);
    EXPECT_EQ(ZUQ_Math::mat_matrixDeterminent(3, matrix), 34);
}

TEST(Geometry, LinesMeetOnlyWhereTheyCross) {
    Vec3 point, direction;
    // Each line is a point and a direction here, whereas the segment checks below take two end
    // points.
    ASSERT_TRUE(ZUQ_Math::LineLineIntersection(point, {0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {0, 0, 3}));
    EXPECT_POINT(point, 1, 0, 0);
    // The endless lines would meet at (1, 0, 0), but the second segment starts only at z = 1. The
    // next pair is parallel.
    EXPECT_FALSE(ZUQ_Math::AreLineSegmentsCrossing({0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {1, 0, 3}));
    EXPECT_FALSE(ZUQ_Math::AreLineSegmentsCrossing({0, 0, 0}, {4, 0, 0}, {0, 0, 1}, {4, 0, 1}));
    ASSERT_TRUE(
        ZUQ_Math::PlanePlaneIntersection(point, direction, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 3, 0}));
    EXPECT_POINT(point, 2, 3, 0);
}

TEST(Geometry, ProjectionsStopWhereTheirLinesDo) {
    const Vec3 start{1, 0, 0}, end{5, 0, 0};
    EXPECT_POINT(ZUQ_Math::ProjectPointOnLineSegment(start, end, {3, 2, 0}), 3, 0, 0);
    EXPECT_POINT(ZUQ_Math::ProjectPointOnLineSegment(start, end, {9, 2, 0}), 5, 0, 0);
    EXPECT_POINT(ZUQ_Math::ProjectPoint_On_GivenLine({4, 2, 0}, start, end), 2, 0, 0);
    EXPECT_POINT(ZUQ_Math::ProjectPointOnPlane({0, 1, 0}, {0, 2, 0}, {3, 7, 4}), 3, 2, 4);
    // The two ends are treated differently: the start still counts as before the segment, the end
    // as within it.
    EXPECT_EQ(ZUQ_Math::PointOnWhichSideOfLineSegment(start, end, start), ZUQ_Math::Segment_Before);
    EXPECT_EQ(ZUQ_Math::PointOnWhichSideOfLineSegment(start, end, end), ZUQ_Math::Segment_Within);
}

TEST(Geometry, ALineIsInARectangleEvenWithBothEndsOutside) {
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{4, 0, 2}, d{0, 0, 2};
    // The corners go in as a, c, b, d here but in order around the rectangle for
    // IsLineInRectangle. A point on the edge counts as inside.
    EXPECT_TRUE(ZUQ_Math::IsPointInRectangle({4, 0, 1}, a, c, b, d));
    EXPECT_TRUE(ZUQ_Math::IsLineInRectangle({2, 0, -1}, {3, 0, 3}, a, b, c, d));
    EXPECT_FALSE(ZUQ_Math::IsLineInRectangle({5, 0, -1}, {6, 0, 3}, a, b, c, d));
}

}  // namespace

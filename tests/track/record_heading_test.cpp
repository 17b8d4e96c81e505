#include <gtest/gtest.h>

#include <cmath>

#include "run/path_info.h"
#include "track/objects.h"
#include "track/placement_rules.h"

namespace {

/// Far from the origin, as the town's streets are, with waypoints a metre apart: east for ten
/// metres, a diagonal towards the south-east, then south.
ZUQ_PathInfo bendingStreet() {
    platform::WaypointPath street{"Path_0_2_0_1", {}};
    for (int x = 100; x <= 110; ++x) street.points.push_back({x, 0, 50});
    street.points.insert(street.points.end(), {{111, 0, 49}, {111, 0, 48}, {111, 0, 47}});
    ZUQ_PathInfo walker;
    static_cast<StreetNetwork&>(walker) = StreetNetwork(std::span(&street, 1));
    return walker;
}

float hairPast(float distance) {
    return std::nextafter(distance, distance + 1);
}

}  // namespace

TEST(RecordHeading, IsItsSegmentsDirectionHoweverCloseItStandsToAWaypoint) {
    constexpr float kEast = 90, kSouthEast = 135, kSouth = 180;
    ZUQ_PathInfo walker = bendingStreet();
    const float toDiagonal = 10, pastDiagonal = StreetNetwork::TotPathDistance(walker.pointPos[0], 12);
    const float length = walker.pathLength[0];
    const struct {
        float distance;
        float heading;
    } cases[] = {
        {0, kEast},
        {hairPast(0), kEast},
        {3.5f, kEast},
        {8, kEast},
        {hairPast(8), kEast},
        // A waypoint belongs to the segment that ends there; the next one starts just past it.
        {toDiagonal, kEast},
        {hairPast(toDiagonal), kSouthEast},
        {pastDiagonal, kSouthEast},
        {hairPast(pastDiagonal), kSouth},
        {length, kSouth},
        {length + 5, kSouth},
    };
    for (const float lane : {-0.4f, 0.0f, 0.4f}) {
        for (const auto& c : cases) {
            const ZUQ_ObjInfo record = placedAt(walker, {}, 0, c.distance, lane);
            EXPECT_NEAR(record.objRot.z, c.heading, 0.01f) << "at " << c.distance << " in lane " << lane;
        }
    }
}

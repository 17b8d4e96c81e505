// The clearance check's own geometry, on records with the sizes of the object data.

#include <gmock/gmock.h>

#include "playtest/pickup_geometry.h"
#include "playtest/street_headings.h"

using namespace playtest;

namespace {

// Obstacles all stand at 10 along the street, where the pickups below stand too, so a case turns
// on lane and height. The record's length lies across the street and its width along it.
ZUQ_ObjInfo obstacle(int kind, float offset, float across, float along, float top, float bottom = 0) {
    return {.fDistFrmStrtPnt = 10,
            .fOffset = offset,
            .objType = kind,
            .fLength = across,
            .fWidth = along,
            .fHeight = top,
            .fHeight1 = bottom};
}

// Leaves objType unset: what the pickup is comes from the PickupLook passed beside the record.
ZUQ_ObjInfo pickup(float distance, float offset, float across, float along, float recordHeight) {
    return {.fDistFrmStrtPnt = distance,
            .fOffset = offset,
            .fLength = across,
            .fWidth = along,
            .fHeight = recordHeight};
}

const ZUQ_ObjInfo kHurdle = obstacle(Collision_Type_Jump, 0, 0.6f, 0.3f, 0.16f);
const ZUQ_ObjInfo kBoard = obstacle(Collision_Type_Slide, 0.4f, 0.6f, 0.3f, 0.5f, 0.32f);
// Centred between the lanes at 0 and 0.4 and 1 wide, it reaches from -0.3 to 0.7 and covers the
// middle of both.
const ZUQ_ObjInfo kTwoLaneBoard = obstacle(Collision_Type_Slide, 0.2f, 1, 0.3f, 0.5f, 0.32f);
const ZUQ_ObjInfo kBarrel = obstacle(Collision_Type_Blocked, 0.4f, 0.6f, 0.36f, 0.55f);
const ZUQ_ObjInfo kBall = obstacle(Collision_Type_Kick, 0, 0.3f, 0.2f, 0.18f);

const ZUQ_ObjInfo kCoin = pickup(10, 0, 0.14f, 0.14f, 0.13f);
const ZUQ_ObjInfo kMissionCoin = pickup(10, 0, 0.14f, 1, 0.26f);
const ZUQ_ObjInfo kItemOverHurdle = pickup(10, 0, 0.25f, 0.25f, 0.75f);
const ZUQ_ObjInfo kItemUnderBoard = pickup(10, 0, 0.25f, 0.25f, 0);
const ZUQ_ObjInfo kLetter = pickup(10, 0, 0.25f, 1, 0.3f);
const ZUQ_ObjInfo kPower = pickup(10, 0, 0.3f, 0.3f, 0.36f);

// The offset replaces the lane in the pickup's record before it is judged, and the rise goes to
// pickupBody. The obstacle is a reference to one of the constants above, which outlive the table.
struct ClearanceCase {
    const char* what;
    ZUQ_ObjInfo pickup;
    PickupLook look;
    float offset, rise;
    const ZUQ_ObjInfo& obstacle;
    Clearance expected;
};

}  // namespace

// The same record is judged against different obstacles: kItemOverHurdle is over the hurdle in
// lane 0 but inside the board in lane 0.4. The barrel reaches across from 0.1 to 0.7, so a coin
// 0.14 wide is apart from it at offset 0, where it ends at 0.07, and inside it at 0.2.
TEST(ClearanceCheck, TellsPickupsInsideObstaclesFromThoseOverAndUnderThem) {
    const ClearanceCase cases[] = {
        {"an item moved over a hurdle's height into a board", kItemOverHurdle, PickupLook::Item, 0.4f, 0,
         kBoard, Clearance::Inside},
        {"an item over a hurdle", kItemOverHurdle, PickupLook::Item, 0, 0, kHurdle, Clearance::Over},
        {"an item moved from under a board into a hurdle", kItemUnderBoard, PickupLook::Item, 0, 0, kHurdle,
         Clearance::Inside},
        {"an item under a board", kItemUnderBoard, PickupLook::Item, 0.4f, 0, kBoard, Clearance::Under},
        {"a letter at road height under a two-lane board", kLetter, PickupLook::Letter, 0.4f, 0,
         kTwoLaneBoard, Clearance::Under},
        {"a coin in a ball", kCoin, PickupLook::Coin, 0, 0, kBall, Clearance::Inside},
        {"a mission coin in a ball", kMissionCoin, PickupLook::MissionCoin, 0, 0, kBall, Clearance::Inside},
        {"the top coin of an arc", kCoin, PickupLook::Coin, 0, 0.295f, kHurdle, Clearance::Over},
        {"a coin under a board", kCoin, PickupLook::Coin, 0.4f, 0, kBoard, Clearance::Under},
        {"a coin in the lane beside a barrel", kCoin, PickupLook::Coin, 0, 0, kBarrel, Clearance::Apart},
        {"a coin easing past a barrel", kCoin, PickupLook::Coin, 0.2f, 0, kBarrel, Clearance::Inside},
        {"a power in a hurdle", kPower, PickupLook::Power, 0, 0, kHurdle, Clearance::Inside},
        {"a power in a barrel", kPower, PickupLook::Power, 0.4f, 0, kBarrel, Clearance::Inside},
    };
    for (const ClearanceCase& c : cases) {
        // A copy takes the case's offset, because the table is const.
        ZUQ_ObjInfo record = c.pickup;
        record.fOffset = c.offset;
        EXPECT_EQ(clearanceOf(pickupBody(record, c.look, c.rise), obstacleBody(c.obstacle)), c.expected)
            << c.what;
    }
}

TEST(ClearanceCheck, PickupsStandOnEachOtherWhenTheirFootprintsMeetAndTheyAreShownCloseInHeight) {
    const Body coin = pickupBody(kCoin, PickupLook::Coin, 0);
    // Both conditions are needed: footprints alone would put an item high above a coin on top of
    // it.
    const auto isOn = [](const Body& a, const Body& b) {
        return footprintsOverlap(a, b) && areCloseInHeight(a, b);
    };

    ZUQ_ObjInfo power = kPower;
    // Half the power's 0.3 and half the coin's 0.14 make 0.22, more than the 0.17 between their
    // middles, so the footprints meet.
    power.fDistFrmStrtPnt = 10.17f;
    EXPECT_TRUE(isOn(pickupBody(power, PickupLook::Power, 0), coin)) << "a power a step's hair beside a coin";
    power.fOffset = -0.4f;
    EXPECT_FALSE(isOn(pickupBody(power, PickupLook::Power, 0), coin)) << "in the next lane";

    EXPECT_FALSE(isOn(pickupBody(kItemOverHurdle, PickupLook::Item, 0), coin)) << "an item high over a coin";
    EXPECT_TRUE(isOn(pickupBody(kMissionCoin, PickupLook::MissionCoin, 0), coin))
        << "a mission coin floats where a coin does";

    ZUQ_ObjInfo letter = kLetter;
    // The record is 1 long along the street, and half of that would reach the coin 0.4 away. Half
    // of the 0.25 across does not, even with the coin's 0.07 added.
    letter.fDistFrmStrtPnt = 10.4f;
    EXPECT_FALSE(isOn(pickupBody(letter, PickupLook::Letter, 0), coin))
        << "a letter covers no more along the street than across it";
}

TEST(ClearanceCheck, ObstaclesStandAcrossTheirStreetWhicheverFaceComesFirst) {
    // Along x, with waypoints a metre apart, and then a right-angled bend towards z.
    const std::vector<Vec3> street = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}};
    // Taking the angle from the street itself keeps the test independent of the axis from which
    // headings are counted.
    const float alongX = streetHeadingsAt(street, 1.5f).at(0);

    EXPECT_FLOAT_EQ(degreesOffStreet(street, 1.5f, alongX), 0);
    // Half a turn shows the other face but leaves the obstacle across the street, so it counts as
    // 0 degrees off.
    EXPECT_FLOAT_EQ(degreesOffStreet(street, 1.5f, alongX + 180), 0);
    EXPECT_FLOAT_EQ(degreesOffStreet(street, 2.0f, alongX - 90), 90) << "turned a quarter at a waypoint";
    // Distance 3 is the corner, where the first stretch ends and the second begins at a right
    // angle to it. The smaller difference counts, so a quarter turn is 0 off here but 90 off at
    // the straight waypoint 2.
    EXPECT_FLOAT_EQ(degreesOffStreet(street, 3.0f, alongX - 90), 0)
        << "at the bend it may follow either stretch";
    EXPECT_FLOAT_EQ(degreesOffStreet(street, 3.5f, alongX), 90) << "past the bend";
    EXPECT_EQ(streetHeadingsAt(street, 1.5f).size(), 1u);
}

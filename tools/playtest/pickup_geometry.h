#pragma once

// Where a pickup is shown, and whether it stands on another pickup or inside an obstacle there.
// Plain geometry on the records' numbers, so that it can be tried without a street.

#include "track/obj_info.h"

namespace playtest {

/// A box on the street: its centre, its sizes along and across, and the heights it spans above
/// the road, all in street units.
struct Body {
    float distance = 0, offset = 0;
    float along = 0, across = 0;
    float bottom = 0, top = 0;

    float middle() const { return (bottom + top) / 2; }
};

/// Records closer than this along the street, or across it, stand at the same spot.
inline constexpr float kSameDistance = 0.001f;
/// Higher than this above the road, a record is lifted into an arc.
inline constexpr float kLiftTolerance = 0.001f;

/// Closer than this in shown height, two pickups look like one on top of the other.
inline constexpr float kPickupsApartInHeight = 0.2f;

/// What a pickup is drawn as, by the list it comes from.
enum class PickupLook { Coin, MissionCoin, Item, Letter, Power };

/// A pickup's body. `rise` is how far its record's base stands above the road: the lift of an arc.
Body pickupBody(const ZUQ_ObjInfo& record, PickupLook look, float rise);
/// An obstacle's body: a board hangs between its two heights, anything else stands on the road.
Body obstacleBody(const ZUQ_ObjInfo& record);

bool footprintsOverlap(const Body& a, const Body& b);
/// Closer than `kPickupsApartInHeight` in the height they are shown at: with footprints that
/// overlap, one looks as if it stood on the other.
bool areCloseInHeight(const Body& a, const Body& b);

enum class Clearance {
    Apart,   ///< along the street they do not meet, or the pickup's middle is outside the obstacle's lanes
    Inside,  ///< the pickup is shown inside the obstacle
    Over,    ///< above it: an arc or an item over a hurdle or a pit
    Under,   ///< below it: coins and items under a board
};
Clearance clearanceOf(const Body& pickup, const Body& obstacle);

/// Where a pickup sits, by the height that placement gave its record.
enum class HeightClass { Road, OverHurdle, UnderBoard, Arc };
HeightClass heightClassOf(const ZUQ_ObjInfo& record, PickupLook look, float rise);
const char* nameOf(HeightClass height);

}  // namespace playtest

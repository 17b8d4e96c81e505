#pragma once

// Whether the placement lays what the player sees as it is meant: obstacles across their street,
// and pickups clear of each other and of the obstacles. Prints a line for every level, then one
// line of JSON, and says whether the game passed.

#include <cstddef>

#include "playtest/game_driver.h"
#include "track/obj_info.h"

namespace playtest {

/// Starts each level from the map and fills the exits of every street `passes` times. Counts, by
/// kind, what is laid, obstacles turned off their street, coins on coins in their lane, powers,
/// items and letters on other pickups at the height they are shown, and pickups inside obstacles
/// at that height; coins and items over hurdles and pits or under boards, and pickups over others
/// at another height, are counted apart. Passes if none is turned, on another or inside.
bool checkPickupClearance(const Options& options, int from, int to, int passes);

/// How many mission items, from `first` on, follow each other on one street and lane at the steps
/// of a row. Rows are told from single items only so, and a row of one counts as a single item.
std::size_t rowLengthAt(const ObjInfoList& items, std::size_t first);

/// The coin as it is drawn: a mission coin's record is larger, to keep other items off it.
const ZUQ_ObjInfo& coinSize();
/// Closer than a coin's size to each other, along the street and across it.
bool coinsOverlap(const ZUQ_ObjInfo& coin, const ZUQ_ObjInfo& other);
/// How far the record's base stands above the road of the hero's street it is on: the lift of an arc.
float riseOf(const ZUQ_ObjInfo& record);
/// On the hero's streets, not lifted into an arc over a hurdle.
bool isOnTheRoad(const ZUQ_ObjInfo& coin);
/// On one of the three lanes that coins keep to, not on the way from one to another.
bool isOnACoinLane(const ZUQ_ObjInfo& coin);
/// Within `reach` of the obstacle's footprint along the street, and inside it across the street.
bool standsInside(const ZUQ_ObjInfo& item, float reach, const ZUQ_ObjInfo& obstacle);

}  // namespace playtest

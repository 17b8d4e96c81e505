#pragma once

// Whether the pickups of the missions keep clear of the obstacles. Prints a line for every level,
// then one line of JSON, and says whether the game passed.

#include <cstddef>

#include "playtest/game_driver.h"
#include "track/obj_info.h"

namespace playtest {

/// Starts each level from the map, fills the exits of every street `passes` times, and counts the
/// pickups that stand inside an obstacle in their own lane at open-road height, and the coins that
/// stand on other coins. Passes if no collectable, letter or coin stands inside an obstacle (a coin
/// under a board does not: it is there to be slid under); powers and coins on coins are counted only.
bool checkPickupClearance(const Options& options, int from, int to, int passes);

/// How many mission items, from `first` on, follow each other on one street and lane at the steps
/// of a row. Rows are told from single items only so, and a row of one counts as a single item.
std::size_t rowLengthAt(const ObjInfoList& items, std::size_t first);

}  // namespace playtest

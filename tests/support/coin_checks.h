#pragma once

// What the placement tests ask of a layout of coins, judged with the clearance check's own tests.

#include <optional>
#include <string>

#include "track/obj_info.h"

/// From one coin of a row to the next, along the street.
float coinStep();

/// The first two coins of a lane that stand closer than a coin's size, as "distance/lane on
/// distance/lane"; none when there are none.
std::optional<std::string> coinOnCoin(const ObjInfoList& coins);

/// At road height, and inside the obstacle's footprint.
bool isOnTheRoadInside(const ZUQ_ObjInfo& coin, const ZUQ_ObjInfo& obstacle);

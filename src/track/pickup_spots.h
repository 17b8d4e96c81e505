#pragma once

// Where a power, a collectable or a letter may stand: never on a coin or on another pickup at the
// height it is shown, and never inside an obstacle.

#include <optional>
#include <vector>

#include "track/obj_info.h"

class ZUQ_PathInfo;

/// How a pickup's height follows what stands in its lane.
enum class Lift {
    Fixed,         ///< it keeps its own height, and a lane with an obstacle is refused
    WithObstacle,  ///< over a hurdle, on the road under a board, else its own height; a lane with
                   ///< anything else in it is refused
};

/// The pickup at the first of `lanes` where it stands clear, with the height that lane asks for.
/// None when no lane is clear.
std::optional<ZUQ_ObjInfo> placedClear(ZUQ_PathInfo& walker, const ZUQ_ObjInfo& pickup, int path,
                                       float distance, const std::vector<float>& lanes, Lift lift);

/// The lanes to try for a pickup that the lane test moved from `wanted` to `tested`: that one, then
/// the one it wanted, then the others from left to right.
std::vector<float> lanesFrom(const ZUQ_PathInfo& walker, float tested, float wanted);

/// Puts a pattern's pickup in its slot, which keeps its lane: the coins under it are left out, and
/// taken off the street if they are shown. False, and nothing put, when another pickup stands there.
bool putInSlot(ZUQ_PathInfo& walker, ObjInfoList& list, const ZUQ_ObjInfo& pickup);

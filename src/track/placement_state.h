#pragma once

#include <memory>
#include <vector>

#include "track/objects.h"
#include "track/pattern_data_loading.h"

struct ObjectLine;

/// A pattern laid on a street, in whole units from the street's first waypoint.
struct PlacedPattern {
    int path = 0;
    int pattern = 0;
    int span = 0;
    int start = 0;
    int end = 0;

    bool operator==(const PlacedPattern&) const = default;
};

/// What a walker keeps in order to fill the streets ahead. Only the hero's walker does so.
struct PlacementState {
    std::unique_ptr<ZUQ_Objects> pObj = std::make_unique<ZUQ_Objects>();
    ZUQ_PatternDataLoading pZUQ_PatternDataLoading;

    std::vector<int> nAdjPIDs;  ///< the exits being filled in this pass
    std::vector<PlacedPattern> nPatternPlacementDetails;
    /// By street: the game time at which it last got mission items, 0 for never.
    std::vector<float> collItemPlacdTimeInPath;

    // How often `getRandomNumber` was called in this frame
    int preFrameCount = 0;
    int methodInvokeCount = 0;
};

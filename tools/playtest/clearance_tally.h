#pragma once

// The figures of the clearance check: what one level's placement laid, fill by fill, and which
// of it a player would see as wrong.

#include <vector>

#include "platform/json.h"

namespace playtest {

/// Counts what the hero's walker holds on the streets of a fill.
class ClearanceTally {
public:
    /// After a fill of the exits of a street.
    void countFill(const std::vector<int>& exits);
    platform::Json result() const;

private:
    platform::Json figures = platform::Json::object();
};

/// The counts of a total of tallies that fail the check, by fault, and their sum as "all".
platform::Json judgedCounts(const platform::Json& total);

}  // namespace playtest

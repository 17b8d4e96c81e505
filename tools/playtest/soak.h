#pragma once

#include "playtest/game_driver.h"

namespace playtest {

/// Plays chases, and the map between them, for that much game time, drawing one frame in a few.
/// Prints the highest resident memory of every few minutes, then one line of JSON, and passes if
/// the second half of the time goes no higher than the first.
bool watchMemory(const Options& options, double minutes);

}  // namespace playtest

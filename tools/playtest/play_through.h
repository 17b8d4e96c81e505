#pragma once

// The autopilot's long tests. Each prints a line for every level or run, then one line of JSON, and
// says whether the game passed.

#include "playtest/game_driver.h"

namespace playtest {

/// Passes if nothing gets stuck, every hand-made level is won, and nineteen in twenty of the others.
bool playMissions(const Options& options, int from, int to);
/// Passes if nothing gets stuck and, given ten runs or more, one catches all ten robbers.
bool playChases(const Options& options, int runs);

}  // namespace playtest

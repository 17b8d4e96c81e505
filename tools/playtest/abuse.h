#pragma once

// The monkey's long tests. Each prints its progress, then one line of JSON, and says whether the game
// passed.

#include "playtest/game_driver.h"

namespace playtest {

/// Stops at the first thing that must never happen, and prints what led to it. With an even seed the
/// player starts rich, and with a multiple of three the daily challenges are open.
bool playAsMonkey(const Options& options, double minutes);

/// Kills one life of the game after another on the same profile, in runs and in the shop. Passes if
/// every start finds all that the last finished frame had.
bool survivesKills(const Options& options, int kills);

}  // namespace playtest

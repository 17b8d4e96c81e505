#pragma once

#include "playtest/game_driver.h"

namespace playtest {

/// Times a chase through all four districts, and the map: once undrawn for the game's logic, once
/// drawn at the best quality, from the launch on, so that the first second at home is timed too.
/// Prints one line of JSON, and says whether the budgets hold.
bool bench(const Options& options);

}  // namespace playtest

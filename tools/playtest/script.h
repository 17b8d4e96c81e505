#pragma once

#include <istream>

#include "playtest/game_driver.h"

namespace playtest {

/// Launches the game and carries out one command a line; "#" starts a comment. Throws, naming the
/// line, when a command is bad or fails.
void runScript(GameDriver& game, std::istream& script);

}  // namespace playtest

#pragma once

// Finding the way through the screens by touches. Whatever does not get there throws.

#include <string>

#include "playtest/game_driver.h"

class ZUQ_Button;

namespace playtest {

/// In the reference space.
platform::Vec2 middleOf(const ZUQ_Button& button);
/// Taps the button and gives the screen a moment to answer.
void press(GameDriver& game, const ZUQ_Button& button);

/// Types a name into the open nickname window and taps OK.
void enterNickname(GameDriver& game, const std::string& name = "Tester");

/// From wherever the game stands, dismissing any window on the way.
void goHome(GameDriver& game);
/// Scrolls the map to the level, counted from 1, and says where it can be tapped.
platform::Vec2 findLevel(GameDriver& game, int number);
/// Finds the level and taps it.
void startLevel(GameDriver& game, int number);
/// Starts an endless chase; if it is still locked, first wins the level that unlocks it.
void startChase(GameDriver& game);

}  // namespace playtest

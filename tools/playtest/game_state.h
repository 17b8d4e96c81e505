#pragma once

// What tools and tests may read of the running game.

#include <string>

#include "playtest/game_driver.h"
#include "screens/screen_modes.h"

class ZUQ_Hero;
class ZUQ_GameView;

namespace playtest {

/// False until the game scene has started.
bool hasStarted();
ZUQ_Hero& hero();
ZUQ_GameView& view();
/// A ScreenModes value; -1 until the game scene has started.
int currentScreen();

/// Runs frames until that screen shows; false if it does not in time.
bool reachScreen(GameDriver& game, int screen, double seconds = 30);
/// Launches the game and waits until the home screen has settled. Throws if it never comes.
void bootToHome(GameDriver& game);

/// One line of JSON.
std::string describeState();

}  // namespace playtest

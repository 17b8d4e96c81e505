#pragma once

// What the autopilot makes of the streets. It only reads the game.

#include "playtest/lane_plan.h"

class ZUQ_Hero;

namespace playtest {

/// The side to take at the end of the hero's street: Swipe_Straight, Swipe_Left or Swipe_Right.
int chooseExit(const ZUQ_Hero& hero);
/// The next moments, along the hero's street and out by that side.
Outlook lookAhead(const ZUQ_Hero& hero, int side);

}  // namespace playtest

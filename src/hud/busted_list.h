#pragma once

/// The chase board's third tab: every robber, with the player's catches and attempts.
void drawBustedList();

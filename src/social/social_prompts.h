#pragma once

#include "core/types.h"

class ZUQ_Button;

// What the friends lists and the life windows show in place of friends. All in pixels.

/// Asks the player to log in, with the connect button moved to that height.
void drawConnectPrompt(Vec2 textCorner, float buttonY);
void drawInviteButton(const ZUQ_Button& button, float iconY);
/// A tilted heart that promises lives.
void drawLifeBadge(Vec2 corner, int lives, float heartAngle = 20, float textAngle = 22, float textShift = 0);

/// An invite would earn lives now.
bool isInviteRewardDue();

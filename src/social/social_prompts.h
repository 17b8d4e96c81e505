#pragma once

#include "core/types.h"

class ZUQ_Button;

// What the friends lists and the life windows show in place of friends. All in pixels.

/// Asks the player to log in, with the connect button moved to that height.
void drawConnectPrompt(Vec2 textCorner, float buttonY);
/// The invite button with its caption and the network's icon at that height.
void drawInviteButton(const ZUQ_Button& button, float iconY);
/// A heart that promises lives, turned about its top-left corner, with the count turned about its own.
void drawTurnedLifeBadge(Vec2 corner, int lives, float heartAngle = 20, float textAngle = 22,
                         float textShift = 0);

/// An invite would earn lives now.
bool isInviteRewardDue();

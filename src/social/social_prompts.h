#pragma once

#include "core/types.h"

class ZUQ_Button;

// What the friends lists and the life windows show in place of friends. All in pixels.

/// Asks the player to log in, with the connect button moved to that height.
void drawConnectPrompt(Vec2 textCorner, float buttonY);
/// With a badge, while an invite would earn lives.
void drawInviteButton(const ZUQ_Button& button);
/// A tilted heart that promises lives.
void drawLifeBadge(Vec2 centre, int lives);

/// An invite would earn lives now.
bool isInviteRewardDue();

#pragma once

// What the social windows draw alike.

#include <string>

#include "core/types.h"

class ZUQ_Button;
struct ListRow;

/// Draws the button that many pixels to the right of its own place.
void drawShifted(ZUQ_Button& button, float slide);
/// A row of 220 by 50 that starts at `x` pixels, with a friend's picture, name and check box.
/// A caption goes under the name.
void drawFriendRow(const ListRow& row, float x, const std::string& userID, bool ticked,
                   const std::string& caption = "");

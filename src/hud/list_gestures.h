#pragma once

#include "ui/scroll_list.h"

/// Lets a list follow its fling or its bounce. Its drawer calls this before the rows.
void advanceScrolling(const ScrollList& list);

/// The top of that row in pixels from the top of the list's view, or nothing if it is out of sight.
std::optional<float> visibleRowTop(const ScrollList& list, int row);

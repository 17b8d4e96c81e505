#pragma once

// Drawing the rows of a scrolling list, and finding the one that was tapped.

#include <functional>
#include <optional>

#include "ui/reference_space.h"
#include "ui/scroll_list.h"

/// A row as it is drawn, inside the list's view.
struct ListRow {
    int index;
    float top;  ///< pixels

    // Places in the row, in reference units from its top
    Rect at(float x, float y, float width, float height) const {
        return movedBy(scaledRect(x, y, width, height), 0, top);
    }
    Rect square(float x, float y, float side) const { return movedBy(scaledSquare(x, y, side), 0, top); }
};

/// Draws the rows that are in view, cut off at the list's edges.
void drawRows(ListId id, int rowCount, const std::function<void(const ListRow&)>& drawRow);
/// The row on which the routed touch completes a tap, if it is one of the first `rowCount`.
std::optional<int> rowUnderTap(ListId id, Rect tapArea, int rowCount);

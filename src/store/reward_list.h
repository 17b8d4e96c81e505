#pragma once

// What the shop's list and the daily challenges' list have in common.

#include <functional>
#include <optional>

#include "hud/list_gestures.h"
#include "ui/reference_space.h"

inline constexpr Color kCounterYellow{0.96f, 0.93f, 0.47f};

/// A row as it is drawn, inside the list's view.
struct RewardRow {
    int index;
    float top;  ///< pixels

    // Places in the row, in reference units from its top
    Rect at(float x, float y, float width, float height) const {
        return movedBy(scaledRect(x, y, width, height), 0, top);
    }
    Rect square(float x, float y, float side) const { return movedBy(scaledSquare(x, y, side), 0, top); }
    Rect bar() const { return at(10, 0, 300, 53); }
};

/// Draws the rows that are in view, cut off at the list's edges.
void drawRows(ListId id, int rowCount, const std::function<void(const RewardRow&)>& drawRow);
/// The row on which the routed touch completes a tap, if it is one of the first `rowCount`.
std::optional<int> rowUnderTap(ListId id, Rect tapArea, int rowCount);

/// A balance on its counter, sized to its digits.
void drawCounterNumber(Rect rect, int number);

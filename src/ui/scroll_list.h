#pragma once

#include <optional>

#include "ui/scroller.h"

enum class ListId { Shop, Busted, MailBox, SendLife, AskLife, DailyChallenge };

/// One of the view's scrolling lists, seen the same way whichever it is. Pixels, unless noted.
struct ScrollList {
    ListId id;
    ZUQ_Scroller& scroller;
    float& offset;  ///< reference units; a larger one moves the rows down
    float& minY;    ///< the offset that shows the last row
    float& maxY;    ///< the offset that shows the first
    Rect viewRect;
    float firstRowY;
    float rowHeight;
    float rowGap;

    /// Sets minY and maxY for that many rows, with `topRow` as the first that may be shown.
    /// With too few rows to fill the view, minY exceeds maxY and they scroll in from below.
    void setBounds(int rowCount, int topRow = 0) const;
    /// Puts the list at that offset and stops its fling or bounce, which would otherwise take it,
    /// as soon as it is drawn again, to where they were heading.
    void stopAt(float newOffset) const;
};

ScrollList scrollList(ListId id);
int listRowCount(ListId id);
/// The list that is on show and takes the gestures, if any.
std::optional<ScrollList> activeScrollList();

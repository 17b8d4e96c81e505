/*
 * Drawing and tap detection both start from the list's current scroll state, fetched afresh by id,
 * so rows are hit where they were scrolled to.
 */
#include "ui/list_rows.h"

#include "hud/list_gestures.h"
#include "platform/system.h"
#include "ui/game_view.h"

using View = ZUQ_GameView;

void drawRows(ListId id, int rowCount, const std::function<void(const ListRow&)>& drawRow) {
    const ScrollList list = scrollList(id);
    gui::beginClip(list.viewRect);
    for (int index = 0; index < rowCount; ++index)
        if (const std::optional<float> top = visibleRowTop(list, index)) drawRow({index, *top});
    gui::endClip();
}

std::optional<int> rowUnderTap(ListId id, Rect tapArea, int rowCount) {
    const ScrollList list = scrollList(id);
    // Touches count y from the bottom and the GUI from the top: on a screen 1920 high, a touch at
    // 1900 becomes 20.
    const int row = View::OnClickEventsInPurchaseWindow(
        View::pTouchPhase, View::pTouchPositon.x, platform::screenHeight() - View::pTouchPositon.y,
        sy(list.offset), list.rowHeight + list.rowGap, list.viewRect, tapArea);
    if (row < 0 || row >= rowCount) return std::nullopt;
    return row;
}

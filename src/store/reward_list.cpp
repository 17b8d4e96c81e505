/*
 * Draws scrolling lists and finds the tapped row, with both sides using the same offset and pitch
 * from scrollList so that taps match the picture.
 */
#include "store/reward_list.h"

#include "platform/system.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

using View = ZUQ_GameView;

void drawRows(ListId id, int rowCount, const std::function<void(const RewardRow&)>& drawRow) {
    const ScrollList list = scrollList(id);
    const float pitch = list.rowHeight + list.rowGap;
    gui::beginClip(list.viewRect);
    for (int index = 0; index < rowCount; ++index) {
        const float top = sy(list.offset) + pitch * index;
        // With a pitch of 60 and an offset of -130 pixels, rows 0 and 1 are skipped and row 2, at
        // -10, is drawn partly cut off.
        if (top >= -pitch && top <= list.viewRect.height) drawRow({index, top});
    }
    gui::endClip();
}

std::optional<int> rowUnderTap(ListId id, Rect tapArea, int rowCount) {
    const ScrollList list = scrollList(id);
    // The touch's y is flipped to count from the top.
    const int row = View::OnClickEventsInPurchaseWindow(
        View::pTouchPhase, View::pTouchPositon.x, platform::screenHeight() - View::pTouchPositon.y,
        sy(list.offset), list.rowHeight + list.rowGap, list.viewRect, tapArea);
    if (row < 0 || row >= rowCount) return std::nullopt;
    return row;
}

void drawCounterNumber(Rect rect, int number) {
    const std::string text = std::to_string(number);
    const int size = View::findFontSize_In_PurchaseWindow(static_cast<int>(text.size()));
    drawText(rect, text, {.size = size, .color = kCounterYellow, .shadow = 2});
}

#include "hud/list_gestures.h"

#include <algorithm>
#include <cmath>

#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;

/// A list that has moved this far under the finger, in reference units, was dragged and not tapped.
constexpr float kTapSlack = 5;

std::optional<ScrollList> boundedActiveList() {
    const std::optional<ScrollList> list = activeScrollList();
    if (!list) return list;
    list->setBounds(listRowCount(list->id));
    // A list shorter than its view rests at the top.
    list->minY = std::min(list->minY, list->maxY);
    return list;
}

bool touchesRect(Rect rect, float x, float y) {
    return x >= rect.x && x <= rect.xMax() && y >= rect.y && y <= rect.yMax();
}

}  // namespace

void advanceScrolling(const ScrollList& list) {
    if (View::bScrollAnim) return;
    if (list.scroller.computeFlingScroller())
        list.offset = ZUQ_UIcommonFunc::reScaleY(list.scroller.getFlingY());
    if (list.scroller.CalcEdgeEffect()) list.offset = ZUQ_UIcommonFunc::reScaleY(list.scroller.getEdgeY());
}

std::optional<float> visibleRowTop(const ScrollList& list, int row) {
    const float pitch = list.rowHeight + list.rowGap;
    const float top = sy(list.offset) + row * pitch;
    if (top < -pitch || top > list.viewRect.height) return std::nullopt;
    return top;
}

void ZUQ_GameView::OnScroll(float, float y) {
    if (const auto list = activeScrollList()) list->offset += ZUQ_UIcommonFunc::reScaleY(y);
}

void ZUQ_GameView::OnFling(float, float, float, float velocityY) {
    if (const auto list = boundedActiveList())
        list->scroller.fling(0, sy(list->offset), 0, velocityY, 0, 0, list->minY, list->maxY);
}

void ZUQ_GameView::OnViewRectBounceChecking() {
    if (const auto list = boundedActiveList())
        list->scroller.checkOutOfEdge(0, sy(list->offset), 0, 0, list->minY, list->maxY);
}

void ZUQ_GameView::onOutOfRectScroll() {
    OnViewRectBounceChecking();
}

int ZUQ_GameView::OnClickEventsInPurchaseWindow(int touchphase, float touchx, float touchY,
                                                float scrollCurPosY, float barHeight, Rect scrollRect,
                                                Rect butRect) {
    // A press lasts as long as the touch that made it: a new touch starts without one, and a touch
    // that ends anywhere but on a counted tap takes it away, even when it ends off the list.
    if (touchphase == platform::Touch_Began) isPurchaseButBtnDown = false;
    if (!touchesRect(scrollRect, touchx, touchY)) {
        if (touchphase == platform::Touch_Ended) isPurchaseButBtnDown = false;
        return -1;
    }
    const float listTop = scrollRect.y + scrollCurPosY;
    const int row = static_cast<int>((touchY - listTop) / barHeight);
    const bool onButton = touchesRect(movedBy(butRect, 0, listTop + row * barHeight), touchx, touchY);

    if (touchphase == platform::Touch_Ended && isPurchaseButBtnDown) {
        if (onButton && std::abs(scrollCurPosY - fPurChaseButClickDownPos) < sy(kTapSlack)) return row;
        isPurchaseButBtnDown = false;
    } else if (touchphase == platform::Touch_Began && onButton) {
        fPurChaseButClickDownPos = scrollCurPosY;
        isPurchaseButBtnDown = true;
    }
    return -1;
}

int ZUQ_GameView::findFontSize_In_PurchaseWindow(int lenth) {
    return fontPixels(lenth < 2 ? 18 : lenth < 4 ? 16 : lenth < 7 ? 14 : lenth < 10 ? 12 : 8);
}

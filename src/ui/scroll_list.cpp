/*
 * Presents six lists, whose state lives in static members of the view, through one struct.
 * activeScrollList asks listOnShow which list takes the gestures and has scrollList bind a
 * ScrollList to that list's members. The scroller, the offset and the bounds are references, so
 * setBounds and stopAt, though const, change the view itself.
 */
#include "ui/scroll_list.h"

#include <algorithm>

#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;

// The order of the tests decides when several conditions hold. On the purchase screen the shop
// wins whatever the window flags say. The busted list gives way to asking for lives, but not to
// the mailbox or to sending lives. Those three windows come before the daily challenge.
std::optional<ListId> listOnShow() {
    if (View::nScreenMode == Screen_PurchaseScreen) return ListId::Shop;
    if (View::nScreenMode == Screen_GameOverScreen && View::nGameoverScrollType == GST_Busted &&
        !View::bHS_asklife)
        return ListId::Busted;
    if (View::bHS_mailbox) return ListId::MailBox;
    if (View::bHS_sendlife) return ListId::SendLife;
    if (View::bHS_asklife) return ListId::AskLife;
    if (View::nScreenMode == Screen_DailyChallenge) return ListId::DailyChallenge;
    return std::nullopt;
}

}  // namespace

void ScrollList::setBounds(int rowCount, int topRow) const {
    const float pitch = rowHeight + rowGap;
    // With 10 rows at a pitch of 40, a view 166 high and the first row at 5, minY is 166 - 400 - 5
    // = -239. A topRow of 3 makes maxY 5 - 120 = -115; a topRow of 8 would make it -315, so it
    // stops at minY. Two rows give a minY of 81, and the inner min then holds maxY at 5.
    minY = viewRect.height - pitch * rowCount - firstRowY;
    maxY = std::max(firstRowY - pitch * topRow, std::min(minY, firstRowY));
}

// newOffset is in reference units while minY and maxY are pixels, so a bound has to pass through
// reScaleY first.
void ScrollList::stopAt(float newOffset) const {
    scroller.forceStopFlingAction();
    offset = newOffset;
}

// The view rectangle, first row and row sizes are copies taken at the call, so fetch a new
// ScrollList after changing them.
ScrollList scrollList(ListId id) {
    switch (id) {
        case ListId::Shop:
            return {id,
                    View::pScroller_PuchaseWindow,
                    View::purchaseWindow_CurPos.y,
                    View::purchaseWindow_ScrollviewRectMinY,
                    View::purchaseWindow_ScrollviwRectMaxY,
                    View::ScrollViewRect_purchaseWindow,
                    View::purchaseWindow_BarStrtPosY,
                    View::purchaseWindow_BarHeight,
                    View::purchaseWindow_BarGap};
        // This list has a gap of its own, GameoverScroll_BarGap_Busted, in place of
        // GameoverScroll_BarGap.
        case ListId::Busted:
            return {id,
                    View::pScroller_GameoverScroll,
                    View::GameoverScroll_CurPos.y,
                    View::GameoverScroll_ScrollviewRectMinY,
                    View::GameoverScroll_ScrollviwRectMaxY,
                    View::ScrollViewRect_GameoverScreen,
                    View::GameoverScroll_BarStrtPosY,
                    View::GameoverScroll_BarHeight,
                    View::GameoverScroll_BarGap_Busted};
        case ListId::MailBox:
            return {id,
                    View::pScroller_MailBoxScroll,
                    View::MailBoxScroll_CurPos.y,
                    View::MailBoxScroll_ScrollviewRectMinY,
                    View::MailBoxScroll_ScrollviwRectMaxY,
                    View::ScrollViewRect_MailBoxScroll,
                    View::MailBoxScroll_BarStrtPosY,
                    View::MailBoxScroll_BarHeight,
                    View::MailBoxScroll_BarGap};
        case ListId::SendLife:
            return {id,
                    View::pScroller_SendLifeScroll,
                    View::SendLifeScroll_CurPos.y,
                    View::SendLifeScroll_ScrollviewRectMinY,
                    View::SendLifeScroll_ScrollviwRectMaxY,
                    View::ScrollViewRect_SendLifeScroll,
                    View::SendLifeScroll_BarStrtPosY,
                    View::SendLifeScroll_BarHeight,
                    View::SendLifeScroll_BarGap};
        case ListId::AskLife:
            return {id,
                    View::pScroller_AskLifeScroll,
                    View::AskLifeScroll_CurPos.y,
                    View::AskLifeScroll_ScrollviewRectMinY,
                    View::AskLifeScroll_ScrollviwRectMaxY,
                    View::ScrollViewRect_AskLifeScroll,
                    View::AskLifeScroll_BarStrtPosY,
                    View::AskLifeScroll_BarHeight,
                    View::AskLifeScroll_BarGap};
        case ListId::DailyChallenge: break;
    }
    return {id,
            View::pScroller_DailyChallenge,
            View::DailyChallenge_CurPos.y,
            View::DailyChallenge_ScrollviewRectMinY,
            View::DailyChallenge_ScrollviwRectMaxY,
            View::ScrollViewRect_DailyChallenge,
            View::DailyChallenge_BarStrtPosY,
            View::DailyChallenge_BarHeight,
            View::DailyChallenge_BarGap};
}

int listRowCount(ListId id) {
    switch (id) {
        case ListId::Shop: return View::shopRowCount(View::nPurchaseType);
        case ListId::Busted: return View::nBustedScrollCount;
        case ListId::MailBox: return static_cast<int>(View::listAskSend.size());
        case ListId::SendLife:
        case ListId::AskLife:
            // The cast comes before the subtraction because size() is unsigned: an empty list
            // gives -1, raised to 0, and not a huge count.
            return std::max(static_cast<int>(View::fbList->size()) - 1, 0);  // less the player
        case ListId::DailyChallenge: break;
    }
    return View::nDailyChallengeCount;
}

std::optional<ScrollList> activeScrollList() {
    const std::optional<ListId> id = listOnShow();
    if (!id) return std::nullopt;
    return scrollList(*id);
}

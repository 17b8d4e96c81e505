// The contents of the three lives windows: receiving, sending and asking.

#include "core/constants.h"
#include "hud/list_gestures.h"
#include "social/face_book.h"
#include "social/social_drawing.h"
#include "social/social_prompts.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/list_rows.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr Color kPaleYellow{0.96f, 0.96f, 0.52f};

// What the shared drawing and tapping code needs to know of one window. The members refer to the
// view's own data, so a copy of this struct still acts on the same flag, rows and buttons, and
// rowX gives the value of the moment.
struct LifeWindow {
    bool& isOpen;
    ListId list;
    std::vector<MailBoxAskSendInfo>& rows;
    const float& rowX;
    ZUQ_Button& accept;
    ZUQ_Button& checkAll;
};

const LifeWindow kMailBox{View::bHS_mailbox,     ListId::MailBox,
                          View::listAskSend,     View::MailBoxScroll_BarStrtPosX,
                          View::But_Mail_Accept, View::But_Mail_CheckAll};
const LifeWindow kSendLife{View::bHS_sendlife,        ListId::SendLife,
                           View::listSendLife,        View::SendLifeScroll_BarStrtPosX,
                           View::But_SendLife_Accept, View::But_SendLife_CheckAll};
const LifeWindow kAskLife{View::bHS_asklife,        ListId::AskLife,
                          View::listAskLife,        View::AskLifeScroll_BarStrtPosX,
                          View::But_AskLife_Accept, View::But_AskLife_CheckAll};

void drawNotice(Rect rect, const std::string& text, float size, Color color = colors::kWhite) {
    drawText(rect, text, {.size = fontPixels(size), .color = color, .wrap = true, .stroke = 1});
}

void drawInvitation() {
    const ZUQ_Button& invite = View::But_MailBox_FBInvite;
    drawInviteButton(invite, invite.Y + sy(10));
    if (isInviteRewardDue())
        drawTurnedLifeBadge({invite.X + sx(130), invite.Y - sy(8)}, C::nFBInviteLife, 20, 22, sx(2));
}

// Takes the left edge, width and height of the invite button, so that a notice lines up with it; y
// is in reference units.
Rect aboveInviteButton(float y) {
    Rect rect = View::But_MailBox_FBInvite.hitArea();
    rect.y = sy(y);
    return rect;
}

/// Draws what comes before any contents. True once the window is ready to show its own.
bool drawOpening(const LifeWindow& window) {
    // Runs before the login test, so scrolling moves on even while only the connect prompt is
    // drawn.
    advanceScrolling(scrollList(window.list));
    if (View::pFacebook->isFBLoginSucess()) return View::pAnim_MailBox.isAnimFinished();
    View::But_MailBox_FBConnect.setX(View::rect_MailBoxWin.x + sx(56));
    drawConnectPrompt({View::rect_MailBoxWin.x + sx(53), sy(180)}, sy(225));
    return false;
}

void drawList(const LifeWindow& window) {
    drawRows(window.list, static_cast<int>(window.rows.size()), [&](const ListRow& row) {
        const MailBoxAskSendInfo& entry = window.rows[row.index];
        drawFriendRow(row, window.rowX, entry.userID, entry.bCheckbox, entry.Draw_msg);
    });
}

// Shared by the sending and asking windows. An empty list means "no friends" only once
// isFbFriendListCompleted is set, so the loading test must stay ahead of the row count.
void drawFriendPicker(const LifeWindow& window) {
    if (!drawOpening(window)) return;
    if (!View::isFbFriendListCompleted) return drawNotice(View::rect_MailBoxWin, C::Loading, 17);
    if (listRowCount(window.list) > 0) return drawList(window);

    drawNotice(scaledRect(85, 180, 150, 30), C::EmptyFriendList, 12);
    drawInvitation();
}

// Flips the tick of the row under the tap, then sets both buttons from the new ticks. With three
// rows and only the second ticked, a tap on the second leaves none: accept goes off and check-all
// stays on.
void toggleTappedRow(const LifeWindow& window) {
    if (!View::pFacebook->isFBLoginSucess()) return;
    // The first row's area, shifted by the window's position and the scrolling, so that taps
    // follow the rows as they move.
    const Rect tapArea = movedBy(scaledRect(20, 0, 220, 50), window.rowX, scrollList(window.list).firstRowY);
    const std::optional<int> row = rowUnderTap(window.list, tapArea, static_cast<int>(window.rows.size()));
    if (!row) return;

    window.rows[*row].bCheckbox = !window.rows[*row].bCheckbox;
    window.accept.setEnable(std::ranges::any_of(window.rows, &MailBoxAskSendInfo::bCheckbox));
    window.checkAll.setEnable(!std::ranges::all_of(window.rows, &MailBoxAskSendInfo::bCheckbox));
}

}  // namespace

void ZUQ_GameView::MailBoxWindowDataSelection() {
    if (!drawOpening(kMailBox)) return;
    // Emptiness is tested first, so the loading notice appears only while there are old rows to
    // hold back.
    if (listAskSend.empty()) {
        drawNotice(aboveInviteButton(120), C::NoNewMsgs, 11);
        drawNotice(aboveInviteButton(190), C::InviteAndAsk, 12, kPaleYellow);
        drawInvitation();
    } else if (dMailBoxisLoading) {
        drawNotice(aboveInviteButton(190), C::Loading, 17, kPaleYellow);
    } else {
        drawList(kMailBox);
    }
}

void ZUQ_GameView::SendLifeWindowDataSelection() {
    drawFriendPicker(kSendLife);
}

void ZUQ_GameView::AskLifeWindowDataSelection() {
    drawFriendPicker(kAskLife);
}

void ZUQ_GameView::mailBoxcheckBoxBtnEvent() {
    // The rows are not drawn while loading, so they take no taps either.
    if (!dMailBoxisLoading) toggleTappedRow(kMailBox);
}

void ZUQ_GameView::sendLifecheckBoxBtnEvent() {
    toggleTappedRow(kSendLife);
}

void ZUQ_GameView::askLifecheckBoxBtnEvent() {
    toggleTappedRow(kAskLife);
}

// One handler for all three windows, which FBLoginCompleted calls as well. The life requests are
// fetched even if no window was open.
void ZUQ_GameView::mailBoxCloseBtnEvent() {
    for (const LifeWindow& window : {kMailBox, kSendLife, kAskLife}) {
        // Reads the old flag and clears it in one step. A window that was already closed keeps its
        // scroll place and ticks.
        if (!std::exchange(window.isOpen, false)) continue;
        scrollList(window.list).stopAt(0);
        window.checkAll.setEnable(true);
        for (MailBoxAskSendInfo& row : window.rows) row.bCheckbox = false;
    }
    fetchLifeRequests();
}

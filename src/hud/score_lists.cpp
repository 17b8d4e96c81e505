// The friends and global lists, on a result board or in the leaderboard window.

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "hud/busted_list.h"
#include "hud/score_board.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "social/face_book.h"
#include "social/social_prompts.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

enum class Surface { Board, Window };
// A plain int enum, because the tab arrives as the view's int scroll type.
enum ListTab : int { Tab_Friends, Tab_Global };

constexpr int kMedalCount = 3;
/// A split list shows the leaders, an ellipsis, and from this index the player's neighbourhood.
constexpr int kAfterEllipsis = 3;
// From this length on, the rank's font stops shrinking and the text is moved right instead.
constexpr int kLongRankDigits = 7;

/// Where the parts of a row go, in pixels from the screen's left and the row's top.
struct RowLayout {
    // The y values are relative to the row, so drawRow has to add the slot's top to each of them
    // before drawing.
    Rect bar, medal, medalRank, rank, picture, name, score;
    int medalFontSize;
};

// Both surfaces fill the same fields from their own sets of view rectangles. inBand pushes a part
// down by that surface's gap between the bar's edge and its contents; the bar itself starts at 0.
RowLayout rowLayout(Surface surface) {
    if (surface == Surface::Board) {
        const auto inBand = [](Rect rect) { return movedBy(rect, 0, View::GameoverScroll_DatasGapFrmBar); };
        return {.bar = {View::GameoverScroll_BarStrtPosX, 0, View::GameoverScroll_BarWid,
                        View::GameoverScroll_BarHeight},
                .medal = inBand(View::rect_GameoverScroll_IdxBg),
                .medalRank = movedBy(inBand(View::rect_GameoverScroll_Idx), 0, sy(3)),
                .rank = inBand(View::rect_GameoverScroll_Idx),
                .picture = inBand(View::rect_GameoverScroll_pic),
                .name = inBand(View::rect_GameoverScroll_Name),
                .score = inBand(View::rect_GameoverScroll_Score),
                .medalFontSize = View::fontSize_GameoverScrollName - fontPixels(2)};
    }
    const auto inBand = [](Rect rect) { return movedBy(rect, 0, View::menuLB_DatasGapFrmBar); };
    const Rect bar{View::menuLB_BarStrtPosX, 0, View::menuLB_BarWidth, View::menuLB_BarHeight};
    const Rect medal = inBand(View::rect_menuLB_IdxBG);
    return {.bar = bar,
            .medal = {medal.x, medal.y, medal.width + sx(5), medal.height + sy(5)},
            .medalRank = movedBy(inBand(View::rect_menuLB_Idx), 0, sy(5)),
            .rank = inBand(View::rect_menuLB_Idx),
            .picture = View::adj_drawrect(bar, View::rect_menuLB_pic, 0),
            .name = inBand(View::rect_menuLB_Name),
            .score = inBand(View::rect_menuLB_Score),
            .medalFontSize = View::fontSize_GameoverScrollName};
}

// Pairs a list entry with a place on screen. The two are separate because a split board leaves an
// entry out.
struct Slot {
    int index;  ///< in the list
    float top;
};

// The board has room for four rows. Split, it leaves out entry 2 to make way for the ellipsis and
// shows 0, 1, 3 and 4; for a friends list built around the player, 3 is the friend above him and 4
// is himself.
std::vector<Slot> boardSlots(bool split) {
    const float first = View::Gameover_FBitems_StrtY,
                pitch = View::GameoverScroll_BarHeight + View::GameoverScroll_BarGap;
    if (split)
        return {{0, first},
                {1, first + pitch + sy(0.1f)},
                {3, first + 2 * (pitch + sy(4.7f))},
                {4, first + 3 * (pitch + sy(3.2f))}};
    std::vector<Slot> slots;
    for (int i = 0; i < 4; ++i) slots.push_back({i, sy(3) + first + i * (pitch + sy(1))});
    return slots;
}

std::vector<Slot> windowSlots(bool split) {
    // Each gap is multiplied by the row's index, not added up row by row. Row 3 gets 3 × 2.4 = 7.2
    // and row 4 gets 4 × 1.8 = 7.2, so these two sit one pitch apart, while the step from row 2 (2
    // × 0.8 = 1.6) to row 3 is 5.6 wider and holds the ellipsis.
    constexpr float kSplitGaps[] = {0.8f, 0.8f, 0.8f, 2.4f, 1.8f};
    const float pitch = View::menuLB_BarHeight + View::menuLB_BarGap + sy(1);
    std::vector<Slot> slots;
    for (int i = 0; i < std::ssize(kSplitGaps); ++i)
        slots.push_back({i, View::menuLB_FBitems_startY + i * (pitch + sy(split ? kSplitGaps[i] : 1))});
    return slots;
}

// Lies below two bars on the board and below three in the window, matching the number of leaders
// each shows when split. Changing the slots means changing this as well.
Rect ellipsisRect(Surface surface) {
    if (surface == Surface::Board)
        return movedBy(View::rect_GameoverScroll_Dot, 0,
                       View::Gameover_FBitems_StrtY + 2 * View::GameoverScroll_BarHeight);
    Rect rect = View::rect_menuLB_dot;
    rect.y = View::menuLB_FBitems_startY + 3 * View::menuLB_BarHeight + sy(8);
    return rect;
}

/// One list on one surface.
struct ListDrawer {
    // Callers give the first three members and the rest are filled in. The members are initialised
    // in order of declaration, so surface has to stay ahead of layout, which is worked out from
    // it.
    Surface surface;
    ListTab tab;
    std::vector<ZUQ_ScrollData>& rows;
    // Read once per drawer, so all rows of one drawing are compared with the same id.
    std::string ownId = ownScoreId();
    RowLayout layout = rowLayout(surface);

    // Without the test for empty, a player with no id yet would match a row whose Id is empty too.
    bool isOwn(const ZUQ_ScrollData& row) const { return !ownId.empty() && row.Id == ownId; }

    // A larger rank is a worse place: with rank 5, a player at "7" gives true and one at "3"
    // false. He must be both in the map and in the rows, and a rank that can't be parsed counts as
    // 0, hence false.
    bool isOwnRankAtLeast(int rank, const FriendMap& members) const {
        return members.contains(ownId) && std::ranges::any_of(rows, [&](const ZUQ_ScrollData& row) {
                   return isOwn(row) && platform::parseInt(row.Rank).value_or(0) >= rank;
               });
    }

    // Logged out, rows have neither picture nor border. A global row without a texture falls back
    // to the default picture; a friend's row draws the texture it holds.
    void drawFace(const ZUQ_ScrollData& row, Rect rect) const {
        if (!View::pFacebook->isFBLoginSucess()) return;
        if (row.pTexture || tab == Tab_Friends)
            gui::drawTexture(rect, row.pTexture);
        else
            drawPicture(Constants::defaultFB, rect);
        View::pZuq_Textures->drawBorder(rect, 2, View::Border_White);
    }

    void drawRow(Slot slot) const {
        ZUQ_ScrollData& row = rows[slot.index];
        // Stays in the shared row after drawing, since rows is a reference; that is also why a
        // const method can do it.
        if (isOwn(row)) row.Name = Constants::Me;
        const Color color = isOwn(row) ? colors::kYellow : colors::kWhite;
        const auto inRow = [&](Rect rect) { return movedBy(rect, 0, slot.top); };

        if (surface == Surface::Board)
            drawPicture(Constants::_GameOver_ScrollBar, inRow(layout.bar));
        else
            gui::drawTexture(inRow(layout.bar), View::Drawrect_clr1);
        drawFace(row, inRow(layout.picture));

        // Medals go by position in the list, not by the text in Rank.
        if (slot.index < kMedalCount) {
            gui::drawTexture(inRow(layout.medal), View::rankbg[slot.index]);
            drawText(inRow(layout.medalRank), row.Rank, {.size = layout.medalFontSize, .color = color});
        } else {
            const int digits = platform::textLength(row.Rank);
            drawText(movedBy(inRow(layout.rank), digits >= kLongRankDigits ? sx(12) : 0, 0), row.Rank,
                     {.size = View::getRankFontSize(digits), .color = color});
        }
        drawText(inRow(layout.name), row.Name.empty() ? fmt::format("Player_{}", slot.index + 1) : row.Name,
                 {.size = View::fontSize_GameoverScrollName, .color = color});
        drawText(inRow(layout.score), row.Score,
                 {.size = View::fontSize_GameoverScrollScore, .color = color});
    }

    /// True when the rows leave a slot empty.
    bool draw(bool split) const {
        // Slots come in rising index order, so the first one past the end of the rows means that
        // the later ones are empty too. The ellipsis is drawn after that test and so needs a row 3
        // to follow it.
        for (const Slot slot : surface == Surface::Board ? boardSlots(split) : windowSlots(split)) {
            if (slot.index >= std::ssize(rows)) return true;
            if (split && slot.index == kAfterEllipsis) drawPicture(Constants::_DotImg, ellipsisRect(surface));
            drawRow(slot);
        }
        return false;
    }
};

// The button is a shared static, so its place is set anew on each drawing, before drawInviteButton
// uses it.
void drawListInvite(Rect rect, float badgeLift) {
    ZUQ_Button& button = View::btnFBLeaderBoardInvite;
    button.setDimensions(rect.x, rect.y, rect.width, rect.height);
    button.CurrentButtonDimensions = rect;
    drawInviteButton(button, View::adj_drawrect(rect, scaledRect(0, 0, 30, 30), 0).y);
    if (isInviteRewardDue())
        drawTurnedLifeBadge({rect.x + sx(115), rect.y - sy(badgeLift)}, Constants::nFBInviteLife, 24, 20);
}

void drawFriendsTab(Surface surface, int gameType) {
    const bool onBoard = surface == Surface::Board;
    if (!View::pFacebook->isFBLoginSucess())
        return drawConnectPrompt({sx(85), sy(onBoard ? 70 : 220)}, sy(onBoard ? 120 : 270));

    const ScoreBoard board = scoreBoard(gameType);
    const ListDrawer list{surface, Tab_Friends, board.friendRows};
    // The board has four slots, so a player at rank 5 would fall off it and needs the split; the
    // window has five, so that starts at rank 6. The invite fills the space when there are too few
    // friends for the slots.
    board.showsInvite = list.draw(list.isOwnRankAtLeast(onBoard ? 5 : 6, board.friends));
    if (!board.showsInvite) return;
    const int count = static_cast<int>(board.friendRows.size());
    // The chase board hangs the badge a little higher.
    drawListInvite(onBoard ? View::GO_Invitebtn_decide_rect(count) : View::HS_Invitebtn_decide_rect(count),
                   onBoard && gameType == Lists_Chase ? 12 : 8);
}

void drawLists(Surface surface, int gameType, int tab) {
    const ScoreBoard board = scoreBoard(gameType);
    // Cleared first, so the flag stays false on the other tabs and for a logged-out player;
    // drawFriendsTab sets it again when a slot is empty.
    board.showsInvite = false;
    if (tab == Tab_Friends) drawFriendsTab(surface, gameType);
    if (tab != Tab_Global) return;
    const ListDrawer list{surface, Tab_Global, board.globalRows};
    // The window goes by the stored top-five flag, the board by the rank in the player's own row.
    list.draw(surface == Surface::Board ? list.isOwnRankAtLeast(5, board.global) : !board.inGlobalTopFive);
}

}  // namespace

void ZUQ_GameView::Alt_gameOverScrollDataSel() {
    drawLists(Surface::Board, Lists_Chase, nGameoverScrollType);
    if (nGameoverScrollType == GST_Busted) drawBustedList();
}

void ZUQ_GameView::Alt_missionCompletedScrollDataSel() {
    drawLists(Surface::Board, Lists_Mission, nMC_ScrollType);
}

// Uses the same tab variable as the chase result board, so a tab chosen in one is also the tab of
// the other. The mission pair shares nMC_ScrollType likewise.
void ZUQ_GameView::Alt_GFBleaderboardChase() {
    drawLists(Surface::Window, Lists_Chase, nGameoverScrollType);
}

void ZUQ_GameView::Alt_GFBleaderBoardData() {
    drawLists(Surface::Window, Lists_Mission, nMC_ScrollType);
}

// In reference units. With two or more rows the button moves down, from 120 to 161, to clear them.
Rect ZUQ_GameView::GO_Invitebtn_decide_rect(int listDataCount) {
    return scaledRect(95, listDataCount > 1 ? 161 : 120, 130, 42);
}

Rect ZUQ_GameView::HS_Invitebtn_decide_rect(int listDataCount) {
    return scaledRect(100, listDataCount > 1 ? 358 : 270, 120, 40);
}

// One character gives 16 - 1 = 15, four give 12, and seven or more stay at 9.
int ZUQ_GameView::getRankFontSize(int length) {
    return fontPixels(16 - std::min(length, kLongRankDigits));
}

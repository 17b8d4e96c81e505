/*
 * Draws the scrolling column of robbers, a numbered row for each with portrait, name, catches and
 * attempts. A call first lets the list follow its fling or bounce, then clips to the list's view
 * and draws the rows that visibleRowTop still finds in sight. Row tops are pixels from the top of
 * that view, so rows are drawn between beginClip and endClip.
 */
#include "hud/busted_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "hud/list_gestures.h"
#include "opponents/caught_details.h"
#include "platform/gui.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using View = ZUQ_GameView;
using Constants = ZUQ_Constants;

constexpr Color kAttemptsColor{1, 1, 0.501f};

// The index picks the portrait and, plus one, gives the number shown, so robber 0 is row "1.".
void drawRobber(int index, const ZUQ_CaughtDetails& record, float top) {
    const float band = top + View::GameoverScroll_DatasGapFrmBar;
    drawPicture(
        Constants::_GameOver_ScrollBar,
        {View::GameoverScroll_BarStrtPosX, top, View::GameoverScroll_BarWid, View::GameoverScroll_BarHeight});
    // The layout rect gives just the corner here; the picture's size is set below.
    const Rect picture = movedBy(View::rect_GameoverScroll_pic, -sx(5), band - sy(4));
    drawPictureInRatio(Constants::AIPlayer_FacePicx[index], {picture.x, picture.y, sx(30), sy(30)});
    drawText(movedBy(View::rect_GameoverScroll_Idx, 0, band), fmt::format("{}.", index + 1),
             {.size = View::fontSize_GameoverScrollName});
    drawText(movedBy(View::rect_GameoverScroll_Name, sx(15), band - sy(3)), record.Name,
             {.size = fontPixels(17), .anchor = platform::TextAnchor::MiddleLeft});
    drawText(movedBy(View::rect_GameoverScroll_Score, 0, band - sy(8)),
             fmt::format("{}:  {}", Constants::Caught, record.nCaughtCount),
             {.size = sizeByLength(Constants::Caught, 2)});
    drawText(movedBy(View::rect_GameoverScroll_Score, 0, band + sy(6)),
             fmt::format("{}  {}", record.nAttempts, Constants::Attempt),
             {.size = sizeByLength(Constants::Attempt),
              .color = kAttemptsColor});
}

}  // namespace

void drawBustedList() {
    const ScrollList list = scrollList(ListId::Busted);
    advanceScrolling(list);

    const auto& records = View::pHero->pZUQ_CaughtDet;
    // The smallest of three sizes, so that neither the records nor the portraits are indexed past
    // their end.
    const int count = std::min<int>(View::nBustedScrollCount,
                                    std::min(records.size(), Constants::AIPlayer_FacePicx.size()));
    gui::beginClip(list.viewRect);
    for (int robber = 0; robber < count; ++robber)
        if (const auto top = visibleRowTop(list, robber)) drawRobber(robber, records[robber], *top);
    gui::endClip();
}

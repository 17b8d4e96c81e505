/*
 * Draws the about window, which eases in vertically with a text that scrolls inside it. Each frame
 * the board's position is set first, and the text and close button are then placed from it.
 */
#include "screens/drawers.h"
#include "screens/screen_kit.h"

using namespace screens;

void screens::drawAboutWindow() {
    drawGreyOverlay();
    if (View::pAnim_MailBox.hasClosed()) {
        View::bHS_about = false;
        return;
    }
    View::rectAboutBG.y =
        View::pAnim_MailBox.easeFunctions(sy(kReferenceHeight), 1, 0.8f, Back_easeOut) + sy(20);
    drawPicture(Pictures::_SettingsBg, View::rectAboutBG);
    View::drawAbout();
    View::btn_AboutClose.setY(View::rectAboutBG.y + sy(5));
    View::btn_AboutClose.Draw_Button();
}

void ZUQ_GameView::drawAbout() {
    constexpr float kGoneAtTop = -532;
    constexpr float kDraggedOffBottom = 500;
    // The text rests while a finger is down, so that checkUpdatePos alone moves it.
    if (!bTouchEnabled) fAbtTexY -= 12 * platform::frameTime() + 0.6f;
    if (fAbtTexY < kGoneAtTop)
        fAbtTexY = kAboutTextStart;
    else if (fAbtTexY > kDraggedOffBottom)
        fAbtTexY = kGoneAtTop;

    const Rect board = rectAboutBG;
    // The text picture is taller than the board, so it is clipped 15 units inside the top and
    // bottom edges.
    gui::beginClip({board.x + sx(20), board.y + sy(15), board.width, board.height - sy(30)});
    drawPicture(Pictures::aboutTxt, {board.x - sx(28), sy(fAbtTexY), board.width, board.height + sy(100)});
    gui::endClip();
}

void ZUQ_GameView::checkUpdatePos(float /*x*/, float y) {
    constexpr float kDragStep = 5;
    // A drag moves the text by a fixed step, whatever its length; an unchanged y moves nothing.
    if (y > prevTouchPos.y) fAbtTexY -= kDragStep;
    if (y < prevTouchPos.y) fAbtTexY += kDragStep;
}

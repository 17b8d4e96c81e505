// The counters and buttons round the store's 3D wheel.

#include <optional>

#include "platform/rendering.h"
#include "screens/screen_kit.h"
#include "store/lucky_wheel.h"

using namespace screens;

namespace {

// Widens the camera's view on tall, narrow screens so that more of the scene fits in. A 1080 by
// 2340 picture has a ratio of 0.46 and gets 68 degrees; 1080 by 1920 has 0.56 and gets 60.
void fitWheelToScreen() {
    constexpr float kNarrowAspect = 0.55f;
    const auto camera = hero()._LuckywheelCam.getInChildren<platform::Camera>();
    const Rect picture = camera->pixelRect();
    camera->fieldOfView = picture.width / picture.height < kNarrowAspect ? 68 : 60;
}

void drawSpinCounter(ZUQ_Button& counter) {
    counter.Draw();
    const Rect face = counter.CurrentButtonDimensions;
    // Centring on a face made 8 units shorter lifts the icon by 4.
    drawPicture(shopPicture("Spin"), centredVertically({face.x - sx(20), 0, sx(40), sx(40)},
                                                       {face.x, face.y, face.width, face.height - sy(8)}));

    const int spins = hero().nLuckyWheel_SpinCount;
    // With no spin left, the counter shows the time until the next one in smaller type instead of
    // a zero.
    if (spins >= 1)
        drawText(movedBy(counter.hitArea(), sx(3), 0), std::to_string(spins),
                 {.size = fontPixels(22), .shadow = 2});
    else
        drawText(movedBy(counter.hitArea(), sx(7), 0), hero().getRemainingTimeFr_Spin_Adding(),
                 {.size = fontPixels(10.5f), .shadow = 2});
    drawPlusSign(counter);
}

void drawButtons() {
    ZUQ_Button& home = View::But_LuckyWheel_Home;
    // Uses the height of the moment, so the button's lower edge stays 5 units above the bar while
    // it changes size.
    const float homeHeight = home.CurrentButtonDimensions.height;
    home.setY(View::rect_Lw_bottom.y - (homeHeight + sy(5)));
    home.Draw();

    // The home button pops up now and then, which must not move its neighbour.
    ZUQ_Button& counter = View::But_LuckyWheel_SpinCount;
    // Lines up the two centres by the home button's steady Height. With the bar at 400, a gap of 5
    // and heights of 50 and 30, home sits at 345 and the counter at 355, both centred on 370.
    counter.setY(View::rect_Lw_bottom.y - sy(5) - home.Height / 2 - counter.Height / 2);
    drawSpinCounter(counter);
}

void drawWheelTexts() {
    const ZUQ_LuckyWheel& wheel = *View::pLuckyWheel;
    const TextLook look{.size = fontPixels(16), .shadow = 2};
    drawText({sx(140), View::rect_Lw_bottom.y - sy(22), sx(40), sy(25)}, wheel.LuckyOfffer, look);
    // LuckyState shows only in these two states of the wheel, while LuckyOfffer is drawn in all of
    // them.
    if (wheel.nWheelRotationState == Wheel_TurningBack || wheel.nWheelRotationState == Wheel_Coasting)
        drawText(scaledRect(140, 240, 40, 25), wheel.LuckyState, look);
}

/// Offsets are reference units from the figure's rectangle.
struct BalanceLayout {
    float boardX, boardWidth, iconX, figureX;
    std::optional<float> iconY;  ///< centred on the board when not given
};

// Mind the units: iconSize comes in pixels, already scaled, while the layout's offsets are scaled
// here.
void drawBalance(Rect place, int balance, const char* icon, Vec2 iconSize, BalanceLayout layout) {
    const Rect board{place.x + sx(layout.boardX), place.y - sy(3), sx(layout.boardWidth), sy(25)};
    drawPicture(Pictures::_Button_Blue, board);
    // The y stays 0 because both branches below supply it, one by adding to it and the other by
    // centring on the board.
    const Rect iconRect{place.x + sx(layout.iconX), 0, iconSize.x, iconSize.y};
    drawPicture(icon, layout.iconY ? movedBy(iconRect, 0, place.y + sy(*layout.iconY))
                                   : centredVertically(iconRect, board));
    drawText(movedBy(place, sx(layout.figureX), 0), std::to_string(balance),
             {.size = View::findFontSize_In_PurchaseWindow(digitCount(balance)),
              .color = {0.96f, 0.93f, 0.47f},
              .shadow = 2});
}

void drawAlertButton(ZUQ_Button& button, float dx, const std::string& caption) {
    // Starts from the original x, so that dx isn't added again on each draw.
    button.setX(button.OriginalDimensions.x + dx);
    button.Draw_Button();
    drawText(button.CurrentButtonDimensions, caption, {.size = sizeByLength(caption), .shadow = 1.25f});
}

}  // namespace

// Switches between the game and the wheel. The two cameras swap so that one of them is active, and
// hiding ends with finishPaidSpin and the swap. Showing also sends off a no-spin alert that was
// still up and fits the view to the screen.
void ZUQ_GameView::LuckyWheel_Setup(bool bShow) {
    bLuckyWheel = bShow;
    bShow ? pLuckyWheel->_InititalSetup() : pLuckyWheel->finishPaidSpin();
    pHero->_MainCam.setActive(!bShow);
    if (pHero->_LuckywheelCam) pHero->_LuckywheelCam.setActive(bShow);
    if (!bShow) return;
    if (pLuckyWheel->bNoSpinAlert) NoSpinCloseButEvents();
    fitWheelToScreen();
}

void ZUQ_GameView::draw_LuckyWheelWindow() {
    drawPicture(Pictures::_luckyWheel_Bottom, rect_Lw_bottom);
    drawButtons();
    // Moves the group along only while there is something in it.
    if (!pHero->pBezierAnimation_Group.empty()) pHero->BezierMovementGroupAnimation();
    drawWheelTexts();

    // The life icon is placed by hand: 7 units above the figure's rectangle and 12 taller, so it
    // reaches 5 below. The other two icons are centred on their boards.
    drawBalance(rect_Lifecount_Lw, lifeCount(), Pictures::_Life, {sx(32), rect_Lifecount_Lw.height + sy(12)},
                {.boardX = -11, .boardWidth = 60, .iconX = -26, .figureX = 0, .iconY = -7});
    drawBalance(rect_Keycount_Lw, Constants::nTotKeysCount, Pictures::_KeyImg, {sx(33), sy(30)},
                {.boardX = -18, .boardWidth = 60, .iconX = -30, .figureX = -7});
    drawBalance(rect_Coincount_Lw, Constants::nTotNoOfCoins, Pictures::_CoinImg, Vec2(sx(30)),
                {.boardX = -20, .boardWidth = 65, .iconX = -39, .figureX = -5});
}

void ZUQ_GameView::draw_NoSpinAlert() {
    if (!pLuckyWheel->bNoSpinAlert) return;
    // The tween must be advanced before hasClosed is asked. The board and both buttons then share
    // this one offset and move as a piece.
    const float dx = slideAcross(pAnim_NoSpin, rect_PausescreenBG, 0.75f);
    if (pAnim_NoSpin.hasClosed()) {
        pLuckyWheel->bNoSpinAlert = false;
        return;
    }
    const Rect board = movedBy(rect_PausescreenBG, dx, 0);
    drawPicture(Pictures::_AlertBoard_Blue, board);
    drawAlertButton(But_Upgrade_Store, dx, Texts::StoreLableName);
    drawAlertButton(But_Upgrade_Cancel, dx, Texts::Later);
    drawText({board.x + sx(2), board.y + sy(10), board.width, sy(50)},
             Texts::SpinsAvailable + " : " + std::to_string(pHero->nLuckyWheel_SpinCount),
             {.size = fontPixels(20), .stroke = 1, .shadow = 1});
    drawText({board.x + sx(6), board.y + sy(60), board.width - sx(12), sy(30)}, Texts::GetMore + "? ",
             {.size = fontPixels(14), .color = colors::kYellow, .wrap = true, .stroke = 1});
}

void ZUQ_GameView::NoSpinCloseButEvents() {
    // Only sets the closing going. bNoSpinAlert stays set until draw_NoSpinAlert finds the tween
    // closed, so the alert is still drawn on its way out.
    closeWhenOpen(pAnim_NoSpin);
}

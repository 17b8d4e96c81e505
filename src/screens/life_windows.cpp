// The no-more-lives window, and the frames of the windows in which friends trade lives.

#include <fmt/format.h>

#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "store/life_calc.h"

using namespace screens;

namespace {

// Draws one of the two offers at the foot of the no-more-lives window. In English the button's
// picture stands alone, and the icon and caption are added for other languages only.
void drawLifeOffer(ZUQ_Button& button, float y, const std::string& icon, const std::string& caption,
                   float size) {
    button.setY(y);
    button.Draw();
    if (View::bIsEnglishLanguage) return;
    const Rect face = button.CurrentButtonDimensions;
    // The caption takes its place from the button's current rectangle but its size from the
    // original one, so the lines don't break anew while the button is animated. It starts at 28,
    // where the icon ends, and stops 8 short of the full width.
    const Rect full = button.OriginalDimensions;
    drawPicture(icon, {face.x + sx(8), face.y + sy(10), sx(20), sy(20)});
    drawText({face.x + sx(28), face.y, full.width - sx(36), full.height}, caption,
             {.size = fontPixels(size), .color = colors::kBlack, .wrap = true});
}

void drawNextLifeTimer(Rect board) {
    const Vec2 at{board.center().x, board.center().y - sy(10)};
    const Rect heart{at.x - sx(40), at.y, sx(30), sx(30)};
    drawPicture(Pictures::_Life, heart);
    drawText(heart, "+1", {.size = fontPixels(12), .color = colors::kYellow, .stroke = 1, .shadow = 2});

    // Whole seconds are needed for the remainder and the padding: 125.9 becomes 125 and shows as
    // "2 : 05".
    const auto seconds = static_cast<long long>(hero().pZUq_LifeCalc->getRemainingTimeFrLifeAdding());
    drawText({at.x - sx(85), at.y, sx(200), sx(30)}, fmt::format("{} : {:02}", seconds / 60, seconds % 60),
             {.size = fontPixels(13), .shadow = 2});
}

/// Dims the screen and slides the shared window in from `fromX`. False once it has left again.
bool slideMailBoxWindow(float fromX, float seconds) {
    drawGreyOverlay();
    const float x = View::pAnim_MailBox.easeFunctions(sx(fromX), 1, seconds, Back_easeOut);
    if (View::pAnim_MailBox.hasClosed()) return false;
    View::rect_MailBoxWin.x = x + sx(32);
    return true;
}

void drawMailBoxFrame(const std::string& title, float titleStroke, const char* icon, Vec2 iconSize) {
    const Rect board = View::rect_MailBoxWin;
    const Rect name = View::rect_MailBoxName;
    drawPicture(Pictures::_SettingsBg, board);
    gui::drawTexture({board.x + sx(5), name.y, board.width - sx(11), name.height}, View::Drawrect_clr1);
    drawPicture(icon, {board.x - sx(10), board.y - sy(10), sx(iconSize.x), sy(iconSize.y)});

    // Serves only to measure the title. The text itself is drawn in the rectangle that starts at
    // 48, clear of the icon.
    const Rect room{board.x + sx(25), name.y, board.width - sx(50), name.height};
    drawText({board.x + sx(48), name.y, name.width, name.height}, title,
             {.size = View::CalculateFontSize(room, 0.5f, title, fontPixels(1), fontPixels(30), 0.06f),
              .color = colors::kYellow,
              .stroke = titleStroke,
              .shadow = 4});

    // Set on each draw because the board may still be sliding.
    View::But_MailBox_Close.setX(board.xMax() - sx(35));
    View::But_MailBox_Close.Draw_Button();
}

// Places both buttons from the window's left edge, 150 units apart, so they slide along with it.
// Their captions are drawn in every language.
void drawListActions(ZUQ_Button& accept, const std::string& acceptCaption, ZUQ_Button& checkAll) {
    const auto draw = [](ZUQ_Button& button, float x, const std::string& caption, bool wrap) {
        button.setX(View::rect_MailBoxWin.x + sx(x));
        button.Draw_Button();
        drawText(button.CurrentButtonDimensions, caption,
                 {.size = sizeByLength(caption, 5), .color = colors::kBlack, .wrap = wrap, .stroke = 1});
    };
    draw(accept, 13, acceptCaption, false);
    draw(checkAll, 163, Texts::CheckAll, true);
}

}  // namespace

void ZUQ_GameView::NoMoLiveAlertScreen() {
    // A call while the window is open must do nothing, or it would restart the slide and report
    // the popup again.
    if (bNoMoreLiveAlert) return;
    bNoMoreLiveAlert = true;
    pAnim_Alert.resetAllValues();
    But_NoLives_Close.ResetAnimationDatas();
    But_NoLives_AskFriends.ResetAnimationDatas();
    But_NoLives_GetFree.ResetAnimationDatas();
    pHero->post_Analytics_Popup("NoMoreLives");
}

void screens::drawNoMoreLivesWindow() {
    // With bHS_asklife set, the ask-life window takes over, and slideMailBoxWindow does its own
    // dimming.
    if (!View::bHS_asklife) drawGreyOverlay();
    const Rect home = View::rect_NoMoreLivesBg;
    // Starts above the screen: the board's top is at -1.25 of its height, so its bottom edge is a
    // quarter of its height out of sight.
    const float dy = View::pAnim_Alert.easeFunctions(-home.y - 1.25f * home.height, 0, 1, Back_easeOut);
    if (View::pAnim_Alert.hasClosed()) {
        View::bNoMoreLiveAlert = false;
        // Hands over to the ask-life window, whose slide starts afresh from here. When that one
        // closes, drawAskLifeWindow opens this one again.
        if (View::bHS_asklife) View::pAnim_MailBox.resetAllValues();
        return;
    }

    const Rect board = movedBy(home, 0, dy);
    drawPicture(Pictures::_AlertBoard_Green, board);
    drawPicture(Pictures::_Abort_LifeIcon, {board.x - sx(46) / 3, board.y - sy(35) / 3, sx(44), sx(44)});
    const std::string& title = lifeCount() < 1 ? Texts::NoMoreLives : Texts::RemainingLives;
    drawText({board.center().x - sx(25), board.y + sy(7), sx(50), sy(40)}, title,
             {.size = titleSizeByLength(title), .color = colors::kYellow, .shadow = 4});

    const Rect heart = movedBy(View::rect_NoMoreLivs_Heart, 0, dy);
    drawPicture(Pictures::_Life, heart);
    // Shrinks by 2 for each digit to fit the heart: 5 lives give size 20, 12 lives give 18.
    drawText(heart, std::to_string(lifeCount()),
             {.size = fontPixels(22 - 2 * digitCount(lifeCount())), .stroke = 1, .shadow = 1});

    // Counts from the original y, as adding dy to the current one would pile up from draw to draw.
    View::But_NoLives_Close.setY(View::But_NoLives_Close.OriginalDimensions.y + dy);
    View::But_NoLives_Close.Draw();
    // Lets the buttons straddle the board's bottom edge, with a little more than half of their
    // height inside.
    const float offersY = board.yMax() - View::But_NoLives_AskFriends.Height / 2 - sy(6);
    drawLifeOffer(View::But_NoLives_AskFriends, offersY, Pictures::_Life, Texts::AskFriends, 8);
    drawLifeOffer(View::But_NoLives_GetFree, offersY, shopPicture("WatchVideo"), Texts::GetFree, 7);

    // With the full number of lives no further one is on its way, so there is no countdown.
    if (lifeCount() < hero().pZUq_LifeCalc->nTotGivenLifeCount) drawNextLifeTimer(board);
}

void screens::drawMailBoxWindow() {
    if (!slideMailBoxWindow(-288, 1)) {
        View::bHS_mailbox = false;
        return View::But_HS_FreeLife.ResetAnimationDatas();
    }
    drawMailBoxFrame(Texts::MailBox, 0, Pictures::_Email, {40, 40});
    // The buttons act on the list, so they stay away until someone is logged in and a loaded list
    // has entries.
    if (isLoggedIn() && !View::listAskSend.empty() && !View::dMailBoxisLoading)
        drawListActions(View::But_Mail_Accept, Texts::Accept, View::But_Mail_CheckAll);
    View::MailBoxWindowDataSelection();
}

void screens::drawSendLifeWindow() {
    if (!slideMailBoxWindow(352, 1)) {
        View::bHS_sendlife = false;
        return View::But_HS_FreeLife.ResetAnimationDatas();
    }
    drawMailBoxFrame(Texts::SendLife, 1, Pictures::_SendLife, {40, 40});
    if (hasFriends()) drawListActions(View::But_SendLife_Accept, Texts::Send, View::But_SendLife_CheckAll);
    View::SendLifeWindowDataSelection();
}

void screens::drawAskLifeWindow() {
    if (!slideMailBoxWindow(-288, 0.3f)) {
        View::bHS_asklife = false;
        // This can reopen the window because drawNoMoreLivesWindow cleared bNoMoreLiveAlert when
        // it slid out. bHS_asklife has to be off by now, or that window would be drawn without its
        // dimming.
        return View::NoMoLiveAlertScreen();
    }
    drawMailBoxFrame(Texts::AskLife, 1, Pictures::_Abort_LifeIcon, {50, 40});
    if (hasFriends()) drawListActions(View::But_AskLife_Accept, Texts::Ask, View::But_AskLife_CheckAll);
    View::AskLifeWindowDataSelection();
}

// The no-more-lives window, and the frames of the windows in which friends trade lives.

#include <fmt/format.h>

#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "social/social_prompts.h"
#include "store/life_calc.h"

using namespace screens;

namespace {

void drawLifeOffer(ZUQ_Button& button, float y, const std::string& icon, const std::string& caption) {
    button.setY(y);
    button.Draw();
    if (!View::bIsEnglishLanguage) drawButtonOffer(button, icon, caption);
}

void drawNextLifeTimer(Rect board) {
    const Rect plate{board.center().x - sx(55), board.y + sy(136), sx(110), sy(26)};
    drawPlate(plate);
    ZUQ_LifeCalc& lives = *hero().pZUq_LifeCalc;
    if (lifeCount() >= lives.nTotGivenLifeCount)
        return drawText(plate, Texts::LifeFull, {.size = fontPixels(17)});

    drawLifeBadge({plate.x + sx(18), plate.center().y}, 1);
    const auto seconds = static_cast<long long>(lives.getRemainingTimeFrLifeAdding());
    drawText(movedBy(plate, sx(13), 0), fmt::format("{}:{:02}", seconds / 60, seconds % 60),
             {.size = fontPixels(17)});
}

/// Dims the screen and slides the shared window in from `fromX`. False once it has left again.
bool slideMailBoxWindow(float fromX, float seconds) {
    drawGreyOverlay();
    const float x = View::pAnim_MailBox.easeFunctions(sx(fromX), 1, seconds, Back_easeOut);
    if (View::pAnim_MailBox.hasClosed()) return false;
    View::rect_MailBoxWin.x = x + sx(32);
    return true;
}

void drawMailBoxFrame(const std::string& title, const char* icon) {
    const Rect board = View::rect_MailBoxWin;
    const Rect name = View::rect_MailBoxName;
    drawPicture(Pictures::_SettingsBg, board);
    drawPicture(icon, {board.x - sx(10), board.y - sy(10), sx(44), sx(44)});
    drawText({board.x + sx(40), name.y, board.width - sx(80), name.height}, title,
             {.size = fontPixels(21), .color = colors::kYellow, .fit = true, .shadow = 2});

    View::But_MailBox_Close.setX(board.xMax() - sx(35));
    View::But_MailBox_Close.Draw_Button();
}

void drawListActions(ZUQ_Button& accept, const std::string& acceptCaption, ZUQ_Button& checkAll) {
    const auto draw = [](ZUQ_Button& button, float x, const std::string& caption) {
        button.setX(View::rect_MailBoxWin.x + sx(x));
        // A disabled button is translucent, and stands on the window's frame.
        if (!button.isEnable) {
            const gui::SavedState saved;
            gui::setColor(colors::kBlack);
            gui::drawTexture(button.hitArea(), button.pTexture);
        }
        button.Draw_Button();
        drawButtonCaption(button, caption, 14, colors::kBlack);
    };
    draw(accept, 13, acceptCaption);
    draw(checkAll, 163, Texts::CheckAll);
}

}  // namespace

void ZUQ_GameView::NoMoLiveAlertScreen() {
    if (bNoMoreLiveAlert) return;
    bNoMoreLiveAlert = true;
    pAnim_Alert.resetAllValues();
    But_NoLives_Close.ResetAnimationDatas();
    But_NoLives_AskFriends.ResetAnimationDatas();
    But_NoLives_GetFree.ResetAnimationDatas();
    pHero->post_Analytics_Popup("NoMoreLives");
}

void screens::drawNoMoreLivesWindow() {
    if (!View::bHS_asklife) drawGreyOverlay();
    const Rect home = View::rect_NoMoreLivesBg;
    const float dy = View::pAnim_Alert.easeFunctions(-home.y - 1.25f * home.height, 0, 1, Back_easeOut);
    if (View::pAnim_Alert.hasClosed()) {
        View::bNoMoreLiveAlert = false;
        if (View::bHS_asklife) View::pAnim_MailBox.resetAllValues();
        return;
    }

    const Rect board = movedBy(home, 0, dy);
    drawPicture(Pictures::_AlertBoard_Green, board);
    drawPicture(Pictures::_Abort_LifeIcon, {board.x - sx(46) / 3, board.y - sy(35) / 3, sx(44), sx(44)});
    const std::string& title = lifeCount() < 1 ? Texts::NoMoreLives : Texts::RemainingLives;
    drawText({board.x + sx(38), board.y + sy(7), board.width - sx(76), sy(40)}, title,
             {.size = fontPixels(21), .color = colors::kYellow, .fit = true, .shadow = 2});

    const Rect heart = movedBy(View::rect_NoMoreLivs_Heart, 0, dy);
    drawPicture(Pictures::_Life, heart);
    drawText(heart, std::to_string(lifeCount()),
             {.size = fontPixels(34 - 3 * digitCount(lifeCount())), .stroke = 2, .shadow = 1});

    View::But_NoLives_Close.setY(View::But_NoLives_Close.OriginalDimensions.y + dy);
    View::But_NoLives_Close.Draw();
    const float offersY = board.yMax() - View::But_NoLives_AskFriends.Height / 2 - sy(6);
    drawLifeOffer(View::But_NoLives_AskFriends, offersY, Pictures::_Life, Texts::AskFriends);
    drawLifeOffer(View::But_NoLives_GetFree, offersY, shopPicture("WatchVideo"), Texts::GetFree);
    drawNextLifeTimer(board);
}

void screens::drawMailBoxWindow() {
    if (!slideMailBoxWindow(-288, 1)) {
        View::bHS_mailbox = false;
        return View::But_HS_FreeLife.ResetAnimationDatas();
    }
    drawMailBoxFrame(Texts::MailBox, Pictures::_Email);
    if (isLoggedIn() && !View::listAskSend.empty() && !View::dMailBoxisLoading)
        drawListActions(View::But_Mail_Accept, Texts::Accept, View::But_Mail_CheckAll);
    View::MailBoxWindowDataSelection();
}

void screens::drawSendLifeWindow() {
    if (!slideMailBoxWindow(352, 1)) {
        View::bHS_sendlife = false;
        return View::But_HS_FreeLife.ResetAnimationDatas();
    }
    drawMailBoxFrame(Texts::SendLife, Pictures::_SendLife);
    if (hasFriends()) drawListActions(View::But_SendLife_Accept, Texts::Send, View::But_SendLife_CheckAll);
    View::SendLifeWindowDataSelection();
}

void screens::drawAskLifeWindow() {
    if (!slideMailBoxWindow(-288, 0.3f)) {
        View::bHS_asklife = false;
        return View::NoMoLiveAlertScreen();
    }
    drawMailBoxFrame(Texts::AskLife, Pictures::_Abort_LifeIcon);
    if (hasFriends()) drawListActions(View::But_AskLife_Accept, Texts::Ask, View::But_AskLife_CheckAll);
    View::AskLifeWindowDataSelection();
}

#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {

void drawHomeLeaderboardChooser() {
    drawGreyOverlay();
    const float scale = View::pAnim_HS_LeaderBoard.easeFunctions(0.01f, 1, 1, Bounce_easeOut);
    if (View::pAnim_HS_LeaderBoard.hasClosed()) {
        View::bleaderboardHSbtnClick = false;
        return;
    }
    const gui::SavedState saved;
    gui::scaleAround(Vec2(scale), {5, 5});
    View::But_HS_GoogleLB.Draw();
    View::But_HS_FBLB.Draw();
}

void drawChaseUnlockWindow() {
    ZUQ_Animator& tween = View::pAnim_menu_LeaderBoard;
    if (!std::exchange(View::bChaseUnlockAlertAnim, true)) tween.resetAllValues();
    const Rect home = View::rect_lockBG;
    const Rect board =
        movedBy(home, tween.easeFunctions(-home.x - 1.25f * home.width, 0, 1, Back_easeOut), 0);

    drawGreyOverlay();
    drawPicture(Pictures::_NoMoreLives_BG, board);
    drawPicture(Pictures::_GameIcon, squareAround({board.x + sx(50), board.center().y - sy(1)}, sx(66)));
    drawText({board.x + sx(88), board.y + sy(14), sx(172), sy(30)}, Texts::ChaseUnlock,
             {.size = fontPixels(19), .color = colors::kYellow, .fit = true, .shadow = 2});

    ZUQ_Button& play = View::But_ChsUnlockAlert_Play;
    play.setX(board.x + sx(174) - play.Width / 2);
    play.Draw();
    drawButtonCaption(play, Texts::Play, 16, colors::kWhite);

    ZUQ_Button& close = View::But_ChsUnlockAlert_Close;
    close.setX(board.xMax() - close.Width - sx(2));
    close.Draw();
}

void drawExitAlert() {
    const float dy = View::pAnim_Alert.easeFunctions(sy(400), 0, 1, Back_easeOut);
    if (View::pAnim_Alert.hasClosed()) {
        View::bExitAlert = false;
        return;
    }
    drawGreyOverlay();
    const Rect board = movedBy(View::rect_ExitBg, 0, dy - View::rect_ExitBg.height / 2);
    drawPicture(Pictures::_NoMoreLives_BG, board);
    drawText({board.x + sx(20), board.y + sy(10), board.width - sx(40), sy(40)}, Texts::AreYouLeave,
             {.size = fontPixels(20), .color = colors::kYellow, .fit = true, .shadow = 2});

    const auto drawAnswer = [&](ZUQ_Button& button, const std::string& caption) {
        button.setY(board.yMax() - button.Height - sy(15));
        button.Draw();
        if (!View::bIsEnglishLanguage) drawButtonCaption(button, caption, 14, colors::kBlack);
    };
    drawAnswer(View::But_Exit_Ok, Texts::OK);
    drawAnswer(View::But_Exit_Cancel, Texts::Cancel);
}

}  // namespace screens

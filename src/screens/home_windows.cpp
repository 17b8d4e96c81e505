/*
 * Draws three pop-ups: the home leaderboard chooser, the chase-unlock window and the exit
 * question. Each call draws one moment of the window's easing, so the call must be repeated for as
 * long as the window shows. The chooser and the exit question end themselves: once easing is done
 * and their tween reports hasClosed, they clear their own flag and draw no buttons. In the two
 * windows with a board, the buttons are placed from the moving board before they are drawn, so
 * that they travel with it.
 */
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
    // Keeps the drawing state for the rest of the function, so the scaling about (5, 5) stays with
    // these two buttons.
    const gui::SavedState saved;
    gui::scaleAround(Vec2(scale), {5, 5});
    View::But_HS_GoogleLB.Draw();
    View::But_HS_FBLB.Draw();
}

void drawChaseUnlockWindow() {
    ZUQ_Animator& tween = View::pAnim_menu_LeaderBoard;
    // Rewinds the tween on the first draw only, since the exchange leaves the flag set. The flag
    // must be cleared before the next opening for the slide to play again. The menu's leaderboard
    // chooser uses the same tween.
    if (!std::exchange(View::bChaseUnlockAlertAnim, true)) tween.resetAllValues();
    const Rect home = View::rect_lockBG;
    // Starts wholly off the left edge: with x 40 and width 240 the offset is -340, so the board
    // spans -300 to -60 and then eases to its home.
    const Rect board =
        movedBy(home, tween.easeFunctions(-home.x - 1.25f * home.width, 0, 1, Back_easeOut), 0);

    drawPicture(Pictures::_Abort_BG, board);
    drawPicture(Pictures::_GameIcon, {board.x + sx(14), board.y + sy(26), sx(70), sy(70)});
    const Rect title{board.x + sx(25), board.y + sy(10), board.width - sx(50), sy(30)};
    drawText(title, Texts::ChaseUnlock,
             {.size = View::CalculateFontSize(title, 0.4f, Texts::ChaseUnlock, 2, fontPixels(15), 0.06f),
              .color = colors::kBlue,
              .stroke = 3,
              .strokeColor = colors::kYellow,
              .shadow = 1});

    ZUQ_Button& play = View::But_ChsUnlockAlert_Play;
    play.setX(board.center().x - play.Width / 2);
    play.Draw();
    drawText(play.CurrentButtonDimensions, Texts::Play,
             {.size = sizeByLength(Texts::Play), .wrap = true, .stroke = 1, .shadow = 1});

    ZUQ_Button& close = View::But_ChsUnlockAlert_Close;
    close.setX(board.xMax() - close.Width - sx(10));
    close.Draw();
}

void drawExitAlert() {
    const float dy = View::pAnim_Alert.easeFunctions(sy(400), 0, 1, Back_easeOut);
    if (View::pAnim_Alert.hasClosed()) {
        View::bExitAlert = false;
        return;
    }
    // The rectangle's y is where the middle of the board comes to rest: y 240 with height 160
    // gives a board from 160 to 320.
    const Rect board = movedBy(View::rect_ExitBg, 0, dy - View::rect_ExitBg.height / 2);
    drawPicture(Pictures::_NoMoreLives_BG, board);
    const Rect question{board.x + sx(30), board.y + sy(7), board.width - sx(60), sy(40)};
    drawText(question, Texts::AreYouLeave,
             {.size = View::CalculateFontSize(question, 0.6f, Texts::AreYouLeave, 0, fontPixels(17), 0.1f),
              .stroke = 1});

    ZUQ_Button& ok = View::But_Exit_Ok;
    ZUQ_Button& cancel = View::But_Exit_Cancel;
    ok.setY(board.yMax() - ok.Height - sy(10));
    ok.Draw();
    cancel.setY(ok.Y);
    cancel.Draw();
    // Change_Button_TexturesForLanguage gives these buttons their own English pictures, so
    // captions are drawn for the other languages only.
    if (View::bIsEnglishLanguage) return;
    // The two buttons are of a size, so one measurement serves both captions.
    const auto caption = [&](const ZUQ_Button& button, const std::string& text) {
        drawText(button.CurrentButtonDimensions, text,
                 {.size = View::CalculateFontSize(cancel.CurrentButtonDimensions, 0.4f, text, fontPixels(1),
                                                  fontPixels(15), 0.15f),
                  .color = colors::kBlack});
    };
    caption(ok, Texts::OK);
    caption(cancel, Texts::Cancel);
}

}  // namespace screens

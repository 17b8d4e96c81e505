// What is drawn over a run, a pause and a catch.

#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

void drawPauseButton(ZUQ_Button& button, float y, const std::string& caption) {
    button.setY(y);
    button.Draw();
    drawText(
        {button.X - sx(9), button.CurrentButtonDimensions.y + button.Height, button.Width + sx(18), sy(20)},
        caption, {.size = fontPixels(14), .fit = true, .shadow = 1.5f});
}

void drawAbortAlert() {
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star2;
    const float dx = tween.easeFunctions(View::SourceAbortAlert, View::DestAbortAlert, 1, Back_easeOut);
    if (tween.hasClosed()) {
        View::bAbortAlert = false;
        return;
    }
    drawGreyOverlay();
    const Rect board = movedBy(View::rect_AbortBg, dx, 0);
    drawPicture(Pictures::_Abort_BG, board);
    drawPicture(Pictures::_Abort_LifeIcon, {board.x - sx(46) / 3, board.y - sy(35) / 3, sx(46), sy(35)});
    drawText({board.x + sx(20), board.y + sy(7), board.width - sx(40), sy(40)}, Texts::AreYouSure,
             {.size = fontPixels(19), .color = colors::kYellow, .fit = true, .shadow = 2});
    drawPicture(Pictures::_Abort_Life, movedBy(View::rect_Abort_Heart, dx, 0));

    for (ZUQ_Button* button : {&View::But_Abort_Cancel, &View::But_Abort_Ok}) {
        button->setX(button->OriginalDimensions.x + dx);
        button->Draw();
    }
    drawButtonCaption(View::But_Abort_Cancel, Texts::Cancel, 14, colors::kBlack);
    drawButtonCaption(View::But_Abort_Ok, Texts::OK, 14, colors::kBlack);
}

}  // namespace

void drawGameScreen() {
    View::But_Gamescreen_Pause.Draw();
    View::draw_GameScreen();
    if (hero().nBezierAnimUIelementCount > 0) hero().BezierMovement_UiElements();
    if (hero().bSplPowersActivated) View::drawPowerIcons();
}

void drawPauseScreen() {
    const float drop = View::pAnim_HS_menuBG.easeFunctions(0.01f, 1, 1, Back_easeOut);
    const Rect home = View::rect_PausescreenBG;
    const Rect board{home.x, drop * home.y, home.width, home.height};
    drawPicture(Pictures::_Pause_Bg, board);
    drawText({board.x, drop * (home.y + sy(10)), board.width, sy(40)}, Texts::Paused,
             {.size = fontPixels(24), .color = colors::kYellow, .shadow = 2});

    const float buttonsY = board.center().y - sy(14);
    drawPauseButton(View::But_Pause_Boost, buttonsY, Texts::BoostLableName);
    drawPauseButton(View::But_Pause_Back, buttonsY, Texts::Quit);
    drawPauseButton(View::But_Pause_Resume, buttonsY, Texts::Resume);

    if (View::bAbortAlert) drawAbortAlert();
}

void drawLevelUpScreen() {
    View::But_Levelupscreen_Play.Draw_Button();
    drawTapPrompt();
}

void drawCountDown() {
    drawPicture(Pictures::_countDown_Bg, View::rect_CountDownBG);
    const float pulse = View::pAnim_HS_menuBG.easeFunctions(0.01f, 1, 1, Cubic_easeOut);
    if (View::pAnim_HS_menuBG.isAnimFinished()) View::pAnim_HS_menuBG.resetAllValues();

    View::rect_countDownGlow = scaledAboutCentre(scaledRect(120, 185, 80, 110), pulse);
    drawPicture(Pictures::_CountDown_Glow, View::rect_countDownGlow);
    drawText(View::rect_countDownGlow, std::to_string(static_cast<int>(View::nCountDownNum)),
             {.size = fontPixels(100 * pulse), .color = colors::kYellow, .shadow = 2});
}

void drawMissionEndText() {
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star2;
    const float dx = slideAcross(tween, View::rect_AlertSize, 1);
    if (tween.hasClosed()) {
        // The run has been waiting for the text to leave.
        View::bOutOfEnergyTextAlert = false;
        ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = 1;
        if (hero().PlayerObj->nEnergyMeter <= 0) hero().bMissionManualEnding = false;
        return;
    }
    drawText(movedBy(View::rect_AlertSize, dx, 0), View::sAlertText,
             {.size = View::nSizeAlertText, .stroke = 3, .shadow = 4});
    if (!tween.isReverse &&
        now() - View::fOutOfEnergyTextAlert_StrtTime > View::fOutOfEnergyTextAlert_TotTime)
        tween.restartReversed();
}

}  // namespace screens

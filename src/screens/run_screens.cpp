// What is drawn over a run, a pause and a catch.

#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "screens/drawers.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

// Draws each of these screens from View's state, with two tweens shared between them:
// pAnim_HS_menuBG drops the pause board and pulses the countdown, and pAnim_MissionCompleted_star2
// slides the abort alert and the text that ends a mission. Whoever opens a screen must therefore
// have reset its tween. Drawing also moves the game on, since the two sliding notices clear their
// own flags once they have left, and the ending text then lets the game-over sequence continue.
void drawPauseButton(ZUQ_Button& button, float y, const std::string& caption) {
    button.setY(y);
    button.Draw();
    drawText({button.X, button.CurrentButtonDimensions.y + button.Height, button.Width, sy(20)}, caption,
             {.size = sizeByLength(caption), .shadow = 1.5f});
}

void drawAbortAlert() {
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star2;
    const float dx = tween.easeFunctions(View::SourceAbortAlert, View::DestAbortAlert, 1, Back_easeOut);
    // Checked after the easing and before any drawing, so nothing of the alert is drawn on the
    // frame in which it closes.
    if (tween.hasClosed()) {
        View::bAbortAlert = false;
        return;
    }
    const Rect board = movedBy(View::rect_AbortBg, dx, 0);
    drawPicture(Pictures::_Abort_BG, board);
    // The icon overlaps the board's top left corner, with a third of its size outside on each
    // side.
    drawPicture(Pictures::_Abort_LifeIcon, {board.x - sx(46) / 3, board.y - sy(35) / 3, sx(46), sy(35)});
    drawText({board.center().x - sx(25), board.y + sy(7), sx(50), sy(40)}, Texts::AreYouSure,
             {.size = fontPixels(16), .stroke = 2, .shadow = 1});
    drawPicture(Pictures::_Abort_Life, movedBy(View::rect_Abort_Heart, dx, 0));

    for (ZUQ_Button* button : {&View::But_Abort_Cancel, &View::But_Abort_Ok}) {
        // The offset is added to the original x, not the current one; otherwise it would add up
        // from frame to frame.
        button->setX(button->OriginalDimensions.x + dx);
        button->Draw();
    }
    const Rect cancel = View::But_Abort_Cancel.CurrentButtonDimensions;
    drawText(
        cancel, Texts::Cancel,
        {.size = View::CalculateFontSize(cancel, 0.4f, Texts::Cancel, fontPixels(1), fontPixels(15), 0.15f),
         .color = colors::kBlack});
    drawText(View::But_Abort_Ok.CurrentButtonDimensions, Texts::OK,
             {.size = sizeByLength(Texts::OK, 3), .color = colors::kBlack});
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
    // The tween is a factor on y, not a distance: with home.y at 100, a factor of 0.5 puts the
    // board at 50. The title's y takes the same factor, and the buttons follow the board's centre.
    drawPicture(Pictures::_Pause_Bg, board);
    drawText({board.center().x - sx(60), drop * (home.y + sy(10)), sx(120), sy(40)}, Texts::Paused,
             {.size = fontPixels(20), .color = colors::kYellow, .strokeColor = colors::kYellow, .shadow = 1});

    const float buttonsY = board.center().y - sy(14);
    drawPauseButton(View::But_Pause_Boost, buttonsY, Texts::BoostLableName);
    drawPauseButton(View::But_Pause_Back, buttonsY, Texts::Quit);
    drawPauseButton(View::But_Pause_Resume, buttonsY, Texts::Resume);

    if (View::bAbortAlert) drawAbortAlert();
}

void drawLevelUpScreen() {
    View::But_Levelupscreen_Play.Draw_Button();
    drawText(scaledRect(35, 320, 250, 100), Texts::Tap, {.size = fontPixels(18), .stroke = 2});
}

void drawCountDown() {
    drawPicture(Pictures::_countDown_Bg, View::rect_CountDownBG);
    const float pulse = View::pAnim_HS_menuBG.easeFunctions(0.01f, 1, 1, Cubic_easeOut);
    // The reset comes after this frame's pulse was read, so the full size is still drawn before
    // the pulse begins again. The number itself is not changed here.
    if (View::pAnim_HS_menuBG.isAnimFinished()) View::pAnim_HS_menuBG.resetAllValues();

    View::rect_countDownGlow = scaledAboutCentre(scaledRect(120, 185, 80, 110), pulse);
    drawPicture(Pictures::_CountDown_Glow, View::rect_countDownGlow);
    // The font grows with the glow, so a pulse of 0.5 gives a size of 50. The cast drops any
    // fraction of the count: 2.4 shows as 2.
    drawText(View::rect_countDownGlow, std::to_string(static_cast<int>(View::nCountDownNum)),
             {.size = fontPixels(100 * pulse), .color = colors::kYellow, .shadow = 2});
}

void drawMissionEndText() {
    ZUQ_Animator& tween = View::pAnim_MissionCompleted_star2;
    const float dx = slideAcross(tween, View::rect_AlertSize, 1);
    if (tween.hasClosed()) {
        // The run has been waiting for the text to leave.
        View::bOutOfEnergyTextAlert = false;
        // surviveCloseButEvents() sets this to 0; the 1 marks the ending text as gone.
        ZUQ_AnimStatesCntrler::nGameOverAnimFinshd = 1;
        // The manual ending is called off only if the energy has run out; with energy left the
        // flag stays as it was.
        if (hero().PlayerObj->nEnergyMeter <= 0) hero().bMissionManualEnding = false;
        return;
    }
    drawText(movedBy(View::rect_AlertSize, dx, 0), View::sAlertText,
             {.size = View::nSizeAlertText, .stroke = 1, .shadow = 1});
    // Without the isReverse test, the slide out would restart on every frame once the time is up,
    // and the text would never leave.
    if (!tween.isReverse &&
        now() - View::fOutOfEnergyTextAlert_StrtTime > View::fOutOfEnergyTextAlert_TotTime)
        tween.restartReversed();
}

}  // namespace screens

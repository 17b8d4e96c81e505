/*
 * Draws the sign-in alert's board, text and two buttons under one scale about the centre of the
 * mail box window, so that they grow together from 0.01 to full size.
 */
#include "core/constants.h"
#include "ui/drawing.h"
#include "ui/game_view.h"

void ZUQ_GameView::GplusAlertWindow() {
    constexpr Color kTextColor = Color::fromBytes(255, 244, 118);
    const gui::SavedState saved;
    gui::scaleAround(Vec2(pAnim_MailBox.easeFunctions(0.01f, 1, 1, Back_easeOut)), rect_MailBoxWin.center());

    drawPicture(ZUQ_Constants::_AlertBoard_Green, rectGpluseSigninalert);
    drawText(movedBy(rectGpluseSigninalert, 0, -sy(10)), sGpluseSignInTxt,
             {.size = fontPixels(13), .color = kTextColor, .stroke = 1, .shadow = 1});
    btnGpluseSignin.Draw_Button();
    btnGplusealertClose.Draw_Button();
}

/*
 * Opens, draws and closes the game's small alerts. Opening one sets its flag and resets its
 * animation, and its draw method then places the board and its contents from that animation. For
 * the sliding alerts the flag is cleared in the draw method, once the animation reports that it
 * has closed. The slow-device alert differs: its stop method clears the flag at once.
 */
#include "screens/drawers.h"
#include "screens/screen_kit.h"

using namespace screens;

void ZUQ_GameView::exitAlertCloseButEvents() {
    pHero->setActivitySpinner(false);
    closeWhenOpen(pAnim_Alert);
}

// ---- No internet

void ZUQ_GameView::setNoInternetAlert() {
    // A repeated report while the alert is up must not restart its animation.
    if (bNoInternetAlert) return;
    bNoInternetAlert = true;
    pAnim_NoInternet.resetAllValues();
    But_NoInternetAlertOK.ResetAnimationDatas();
}

void ZUQ_GameView::NoInternetAlertOkButtonEvents() {
    // bNoInternetAlert stays set here, so that drawNoInternetAlert goes on being able to show the
    // closing slide and clears it at the end.
    closeWhenOpen(pAnim_NoInternet);
}

void screens::drawNoInternetAlert() {
    const float dx = slideAcross(View::pAnim_NoInternet, View::rect_PausescreenBG, 0.75f);
    if (View::pAnim_NoInternet.hasClosed()) {
        View::bNoInternetAlert = false;
        return;
    }
    const Rect board = movedBy(View::rect_PausescreenBG, dx, 0);
    drawPicture(Pictures::_Pause_Bg, board);

    ZUQ_Button& ok = View::But_NoInternetAlertOK;
    // Centred on the moved board, so the button slides along with it. A 60 wide button on a board
    // from 100 to 300 starts at 170.
    ok.setX(board.center().x - ok.Width / 2);
    ok.Draw_Button();
    drawText(ok.CurrentButtonDimensions, Texts::OK,
             {.size = sizeByLength(Texts::OK), .stroke = 1, .shadow = 1});

    drawText({board.x + sx(4), board.y - sy(48), board.width - sx(8), board.height}, Texts::NoInternet,
             {.size = titleSizeByLength(Texts::NoInternet), .color = colors::kYellow, .stroke = 1, .shadow = 1});
    drawText({board.x + sx(20), board.y - sy(7), board.width - sx(40), board.height}, Texts::CheckConnection,
             {.size = fontPixels(11), .wrap = true, .stroke = 1});
}

// ---- Achievement reached

void ZUQ_GameView::start_AchievementAlert(const std::string& name) {
    // An achievement reached on these screens, or during the login alert, is dropped here and not
    // kept for later.
    if (bIsShowGPluseLoginAlert || nScreenMode == Screen_GameScreen || nScreenMode == Screen_Tutorial) return;
    pAnim_GAchievement.resetAllValues();
    bAchievementAlert = true;
    completed_achievement = name;
}

void ZUQ_GameView::achievement_alertdraw(const std::string& name) {
    drawGreyOverlay();
    const float dy = pAnim_GAchievement.easeFunctions(-sy(280), 0, 1, Back_easeOut);
    if (pAnim_GAchievement.hasClosed()) {
        bAchievementAlert = false;
        return;
    }
    // Adds the same dy to each rectangle, so the parts drop in as one from 280 units above their
    // places.
    const auto at = [dy](float x, float y, float width, float height) {
        return movedBy(scaledRect(x, y, width, height), 0, dy);
    };

    drawPicture(Pictures::_NoMoreLives_BG, at(20, 200, 280, 80));
    drawPicture(Pictures::_Achievement, at(2, 185, 50, 50));
    // The button keeps its own position, so it is set anew each frame from its resting place, 200,
    // plus dy.
    But_achievementalert_close.setY(sy(200) + dy);
    But_achievementalert_close.Draw();
    drawPicture(Pictures::_ScoreMultiplier, at(95, 203, 20, 20));
    drawText(at(120, 175, 283, 80), Texts::Achievement + "!",
             {.size = fontPixels(13),
              .color = colors::kBlue,
              .anchor = Anchor::MiddleLeft,
              .stroke = 2,
              .strokeColor = colors::kWhite,
              .shadow = 1,
              .shadowColor = colors::kWhite});
    drawText(at(50, 205, 220, 80), name,
             {.size = fontPixels(12),
              .color = colors::kYellow,
              .wrap = true,
              .stroke = 2,
              .shadowColor = colors::kWhite});
}

// ---- The device is too slow

void ZUQ_GameView::start_sorryAlert() {
    bSorry = true;
    pAnim_sorryAlert.resetAllValues();
}

void ZUQ_GameView::stop_sorryAlert() {
    bSorry = false;
    // The choice is written to the settings as well as applied to the running game.
    settings()._Set(Constants::playerPref_ForcedLowMode, 1);
    pHero->Load_LowMode();
}

void ZUQ_GameView::draw_sorryAlert() {
    drawGreyOverlay();
    // There is no hasClosed check here, because stop_sorryAlert ends the alert without a closing
    // animation.
    const Rect board = movedBy(scaledRect(10, 150, 310, 170), 0,
                               pAnim_sorryAlert.easeFunctions(-sy(330), 0, 1, Back_easeOut));
    drawPicture(Pictures::_SaveMeBG, board);

    const Rect line{board.x + sx(20), board.y + sy(15), board.width - sx(40), sy(50)};
    drawText(line, Texts::SorryNotAdequate,
             {.size = fontPixels(14), .color = colors::kYellow, .wrap = true, .stroke = 2});
    // The second text takes the first one's rectangle moved down by its height: 15 to 65 units
    // below the board's top, then 65 to 115. The button follows at 125.
    drawText(movedBy(line, 0, line.height), Texts::ChangeToLow,
             {.size = fontPixels(13), .color = colors::kYellow, .wrap = true, .stroke = 2});

    ZUQ_Button& ok = But_sorryAlert_Quit;
    ok.setX(board.center().x - ok.Width / 2);
    ok.setY(board.y + sy(125));
    ok.Draw();
    drawText(ok.CurrentButtonDimensions, Texts::OK, {.size = sizeByLength(Texts::OK), .stroke = 1});
}

// ---- A new version is out

void ZUQ_GameView::start_GameUpdateAlert() {
    bGameUpdateAlert = true;
    pAnim_GameUpdateAlert.resetAllValues();
}

void ZUQ_GameView::GameUpdateAlert_close_ButEvents() {
    closeWhenOpen(pAnim_GameUpdateAlert);
}

void ZUQ_GameView::draw_GameUpdateAlert() {
    drawGreyOverlay();
    const float dx = slideAcross(pAnim_GameUpdateAlert, rect_GameUpdateAlert_BG, 1);
    if (pAnim_GameUpdateAlert.hasClosed()) {
        bGameUpdateAlert = false;
        return;
    }
    const Rect board = movedBy(rect_GameUpdateAlert_BG, dx, 0);
    drawPicture(Pictures::_SaveMeBG, board);
    // Width and height both use sx, which keeps the icon square when the screen's two scales
    // differ.
    drawPicture(Pictures::_GameIcon, {board.x + sx(10), board.y + sy(5), sx(80), sx(80)});
    // The icon ends 90 units into the board and the text starts at 95. Taking 110 off the width
    // leaves a margin of 15 on the right.
    drawText({board.x + sx(95), board.y + sy(15), board.width - sx(110), sy(110)}, Texts::NewVersion,
             {.size = fontPixels(14), .color = colors::kYellow, .wrap = true, .stroke = 2});

    ZUQ_Button& close = But_GameUpdateAlert_Close;
    // Counted from the original x, not the current one; otherwise dx would add up from frame to
    // frame and the button would run away from the board.
    close.setX(close.OriginalDimensions.x + dx);
    close.Draw_Button();
    drawText(close.CurrentButtonDimensions, Texts::OK, {.size = sizeByLength(Texts::OK), .stroke = 1});
}

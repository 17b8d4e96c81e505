// From the bottom: the screen, one window of its own, one window that may stand over any screen,
// and the small alerts. Tweens advance, and windows close, only as they are drawn.

#include "screens/drawers.h"
#include "screens/screen_kit.h"
#include "store/channel_ads.h"
#include "store/lucky_wheel.h"

using namespace screens;

namespace {

// The grey layer goes first, so the alert stands out above the screen. drawHomeWindow() also shows
// this alert without it, for the other sign-in flag.
void drawDimmedSignInAlert() {
    drawGreyOverlay();
    View::GplusAlertWindow();
}

// The first raised flag wins, so one window at most is drawn however many flags are up; the exit
// alert comes last and gives way to the rest.
void drawHomeWindow() {
    if (View::bSorry) return View::draw_sorryAlert();
    if (View::bIsShowGPluseLoginAlert) return View::GplusAlertWindow();
    if (View::bGameUpdateAlert) return View::draw_GameUpdateAlert();
    if (View::bHS_allshare) return View::drawAllShare();
    if (View::bHS_moregames) return View::Moregames_window();
    if (View::bHS_settings) return View::settings_window();
    if (View::bleaderboardHSbtnClick) return drawHomeLeaderboardChooser();
    if (View::bHS_FBbtnClick) return View::draw_Leaderboard_FBAlert();
    if (View::bHS_GooglebtnClick) return drawDimmedSignInAlert();
    // startChase() raises this flag while nTutorial is anything but 1. At 0 the player gets a
    // passing toast, otherwise the unlock window.
    if (View::bChaseLockedAlert)
        return hero().nTutorial != 0 ? drawChaseUnlockWindow() : drawChaseLockToast();
    if (View::bHS_mailbox) return drawMailBoxWindow();
    if (View::bHS_sendlife) return drawSendLifeWindow();
    if (View::bDailyChallenge_LockedAlert) return View::draw_DailyChallenge_LockAlert();
    if (View::bExitAlert) return drawExitAlert();
}

// Like drawHomeWindow(), but with the menu's own leaderboard flags and the about window.
void drawMenuWindow() {
    if (View::bLeaderBoardbtnClick) return drawMenuLeaderboardChooser();
    if (View::bFBbtnClick) return View::draw_Leaderboard_FBAlert();
    if (View::bGoogleLbbtnClick) return drawDimmedSignInAlert();
    if (View::bHS_allshare) return View::drawAllShare();
    if (View::bHS_moregames) return View::Moregames_window();
    if (View::bHS_settings) return View::settings_window();
    if (View::bHS_about) return drawAboutWindow();
}

// Drawn from the bottom up: the wheel, its window, the pointing hand, and the no-spin alert over
// them all.
void drawLuckyWheel() {
    View::pLuckyWheel->draw_LuckyWheel();
    View::draw_LuckyWheelWindow();
    View::pLuckyWheel->drawHandAnim();
    View::draw_NoSpinAlert();
}

// An open wheel replaces the whole home screen, its windows included.
void drawHome() {
    if (View::bLuckyWheel) return drawLuckyWheel();
    // Screen and windows are drawn on repaint passes alone. The nickname window below is outside
    // this test, so its text field also gets the passes that carry input.
    if (gui::isRepaint()) {
        drawHomeScreen();
        drawHomeWindow();
    }
    // The settings window draws it itself, and a text field drawn twice would type twice.
    if (View::bShowNickName && !View::bHS_settings) View::drawNickNameWindow();
}

// The game screen is held to repaint passes here; most other screens are called on every pass, so
// a drawer must bear being run more than once a frame.
void drawScreen() {
    switch (View::nScreenMode) {
        case Screen_HomeScreen: drawHome(); break;
        case Screen_GameScreen:
            if (gui::isRepaint()) drawGameScreen();
            break;
        case Screen_PauseScreen: drawPauseScreen(); break;
        case Screen_SurviveScreen: drawSaveMeScreen(); break;
        case Screen_LevelupScreen: drawLevelUpScreen(); break;
        case Screen_GameOverScreen: drawGameOverScreen(); break;
        case Screen_PurchaseScreen: drawShopScreen(); break;
        case Screen_MissionInfoScreen: View::MissionInfoScreenAnimation(); break;
        case Screen_CountDownScreen: drawCountDown(); break;
        case Screen_MapScreen: drawMapTopBoard(); break;
        case Screen_MissionCompleted: drawMissionCompletedScreen(); break;
        case Screen_Menu:
            // The window follows the screen so that it lies on top of it.
            drawMenuScreen();
            drawMenuWindow();
            break;
        case Screen_NotEnoughKeys: drawNotEnoughKeysScreen(); break;
        case Screen_None:
            // With no mode set after a run, the game picture is kept up instead of leaving the
            // screen empty.
            if (View::nPrevScreenMode == Screen_GameScreen) View::draw_GameScreen();
            break;
        case Screen_Tutorial: drawTutorialScreen(); break;
        case Screen_DailyChallenge:
            View::draw_DailyChallengeScreen();
            View::But_DailyChallenge_Back.Draw();
            break;
    }
}

// One window at most, by the order of the tests. While the rating dialog is shown the post alert
// is passed over and a later flag may take its place.
void drawWindowOverAnyScreen() {
    if (View::bPostFBAlert && !isRateItShown()) return View::PostonFB_AlertWindow();
    if (View::bFeedInviteFriendAlert) return View::drawfeedInvite_Alert();
    if (View::bpermissionAlert) return View::PermissionAlertWindow();
    if (View::bOutOfEnergyTextAlert) return drawMissionEndText();
    if (View::bNoMoreLiveAlert) return drawNoMoreLivesWindow();
    if (View::bHS_asklife) return drawAskLifeWindow();
}

}  // namespace

void ZUQ_GameView::onGui() {
    // Nothing at all is drawn behind an ad. As tweens move only when drawn, open windows stand
    // still and resume afterwards.
    if (CanvasFix::IsAdEnabled()) return;
    drawScreen();
    drawWindowOverAnyScreen();
    // These three do not exclude one another; when several are up, the toast ends on top.
    if (bNoInternetAlert) drawNoInternetAlert();
    if (bAchievementAlert) achievement_alertdraw(completed_achievement);
    if (bToast) draw_ToastMessage();
}

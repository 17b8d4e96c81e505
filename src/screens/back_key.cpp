// The back key: one step out of the front window, or else off the screen.

#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "social/rate_it.h"
#include "store/lucky_wheel.h"
#include "store/web_view.h"

using namespace screens;

namespace {

/// Dismisses an open lives window or share window.
void closeMailBoxWindow() {
    // A press while the tween is still moving is swallowed, so an opening or closing already under
    // way is not restarted.
    if (!View::pAnim_MailBox.isAnimFinished()) return;
    View::pAnim_MailBox.restartReversed();
    View::mailBoxCloseBtnEvent();
}

// Peels off one layer per press: the nickname window, then the language window, then settings
// itself. backOnMenu() does not test bShowNickName, so the check here is what closes that window
// in the menu.
void backInSettings() {
    if (View::bShowNickName) return cancelNicknameWindow();
    // The new language is already stored and on its way.
    if (View::bCanLanguageWindowLoadingDraw) return;
    // The selection goes back to previousLanguageIdx, so a language picked but not applied is
    // dropped.
    if (View::bShowLanguageWindow) {
        View::bShowLanguageWindow = false;
        View::selectedLanguage = View::previousLanguageIdx;
    } else if (View::pAnim_HS_menuBG.isAnimFinished()) {
        View::settingCloseButEvents();
    }
}

// The no-spin alert lies above the wheel, so it takes the first press and the wheel takes the
// next.
void backInLuckyWheel() {
    if (View::pLuckyWheel->bNoSpinAlert) return View::NoSpinCloseButEvents();
    View::LuckyWheel_Setup(false);
}

// The tween is rewound along with raising the flag, so the alert plays its opening from the start.
void openExitAlert() {
    View::bExitAlert = true;
    View::pAnim_Alert.resetAllValues();
}

/// Lowers the flag, and says whether it was up.
bool dismiss(bool& flag) {
    return std::exchange(flag, false);
}

// The first raised flag takes the press and ends the search, so the order of the tests ranks the
// windows. With none up the exit alert opens, and the next press finds bExitAlert set and closes
// it again.
void backOnHome() {
    // drawHome() shows the wheel in place of everything else at home, so it is asked first.
    if (View::bLuckyWheel) return backInLuckyWheel();
    if (View::bSorry) return View::stop_sorryAlert();
    if (View::bGameUpdateAlert) return View::GameUpdateAlert_close_ButEvents();
    if (dismiss(View::bIsShowGPluseLoginAlert)) return;
    if (View::bShowNickName) return cancelNicknameWindow();
    if (View::bChaseLockedAlert) return acknowledgeChaseUnlock();
    if (dismiss(View::bDailyChallenge_LockedAlert)) return;
    if (View::bHS_FBbtnClick) return closeLeaderboardWindow();
    if (View::bHS_GooglebtnClick) return closeSignInAlert();
    if (View::bleaderboardHSbtnClick && !View::bLBwronganim)
        return closeLeaderboardChooser(View::pAnim_HS_LeaderBoard);
    if (View::bHS_settings) return backInSettings();
    if (View::bHS_mailbox || View::bHS_sendlife || View::bHS_allshare) return closeMailBoxWindow();
    if (View::bHS_moregames) return closeMoreGames();
    if (View::bExitAlert) return View::exitAlertCloseButEvents();
    openExitAlert();
}

// With no window open the key does the same as the menu's own back button.
void backOnMenu() {
    if (View::bFBbtnClick) return closeLeaderboardWindow();
    if (View::bGoogleLbbtnClick) return closeSignInAlert();
    if (View::bLeaderBoardbtnClick && !View::bLBwronganim)
        return closeLeaderboardChooser(View::pAnim_menu_LeaderBoard);
    if (View::bHS_settings) return backInSettings();
    if (View::bHS_allshare) return closeMailBoxWindow();
    if (View::bHS_moregames) return closeMoreGames();
    // The about window runs on the mail box tween, which openAbout() rewinds.
    if (View::bHS_about) return closeWhenOpen(View::pAnim_MailBox);
    View::menubackbtnevent();
}

void backInShop() {
    if (View::bHS_moregames) return closeMoreGames();
    // The page is tested first, so bHS_like is lowered only while the page is up; otherwise the
    // press goes on to leave the shop.
    if (isLikePageShown() && dismiss(View::bHS_like)) return View::pMoregame->OnClose();
    leaveShop();
}

// A daily challenge goes back at once, but the way to the map waits for the leaderboard tween;
// until that has finished the press does nothing.
void backOnMissionInfo() {
    if (View::bDailyChallenge)
        View::setScreenMode(Screen_DailyChallenge);
    else if (View::pAnim_menu_LeaderBoard.isAnimFinished())
        View::setScreenMode(Screen_MapScreen);
}

void backOnMissionCompleted() {
    if (isRateItShown()) return View::pRateit->setCloseButEvents(true);
    if (!View::bDailyChallenge) return View::setScreenMode(Screen_MapScreen);
    // The daily challenge screen is set after the home button's events, so its mode is the one
    // left standing.
    View::homeScreenButtonEvents();
    View::setScreenMode(Screen_DailyChallenge);
}

void returnToScreenBefore() {
    // With no earlier screen recorded there is nowhere to return to, and the key does nothing.
    if (View::nPrevScreenMode == Screen_None) return;
    View::setScreenMode(screenBefore());
    hero().pBezierAnimation_Group.clear();
}

// During a run the key pauses, and on the pause screen it resumes unless the abort alert is up to
// be closed.
void backOnScreen() {
    switch (View::nScreenMode) {
        case Screen_HomeScreen: return backOnHome();
        case Screen_GameScreen:
        case Screen_Tutorial: return View::pauseButtonEvents();
        case Screen_PauseScreen:
            return View::bAbortAlert ? View::abortAlertCloseButEvents() : View::ResumeButtonEvents();
        case Screen_SurviveScreen: return View::surviveCloseButEvents();
        case Screen_GameOverScreen:
            return isRateItShown() ? View::pRateit->setCloseButEvents(true) : View::homeScreenButtonEvents();
        case Screen_PurchaseScreen: return backInShop();
        case Screen_MissionInfoScreen: return backOnMissionInfo();
        case Screen_MapScreen: return View::mapBackButtonEvents();
        case Screen_MissionCompleted: return backOnMissionCompleted();
        case Screen_Menu: return backOnMenu();
        case Screen_DailyChallenge: return View::homeScreenButtonEvents();
        case Screen_CountDownScreen:
        case Screen_None: return;
        // Takes the level-up and not-enough-keys screens, which have no case of their own.
        default: return returnToScreenBefore();
    }
}

// A refusal goes through the same path as a failed share and is counted as well; the reversed
// tween lets the window play its closing.
void declineFeedPost() {
    View::pAnim_postalert.restartReversed();
    View::feedshareFailed();
    countDeclinedFeedPost();
}

}  // namespace

// Windows that may stand over any screen are asked before the screen below them, and each press is
// spent on one of them at most.
void ZUQ_Hero::AndroidMobileButtonEvents_Update() {
    if (!platform::backKeyReleased()) return;
    if (View::bNoInternetAlert || View::bUpgradeAlert) return View::NoInternetAlertOkButtonEvents();
    if (View::bpermissionAlert) return closeWhenOpen(View::pAnim_permission);
    // Behind the rating dialog the post is not drawn, and only its drawer lets it go.
    if (View::bPostFBAlert && !isRateItShown()) return declineFeedPost();
    if (View::bAchievementAlert) return closeWhenOpen(View::pAnim_GAchievement);
    if (View::bHS_asklife) return closeMailBoxWindow();
    // Runs the same events as this window's close button, which it shares with the exit alert.
    if (View::bNoMoreLiveAlert) return View::exitAlertCloseButEvents();
    backOnScreen();
}

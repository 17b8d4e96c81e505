// The buttons that interrupt a run, and those of its result screens.

#include "missions/map_api.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

namespace screens {
namespace {

// Turns button ids into actions through two handlers, each returning false for an id it does not
// know. The actions sort out chase, mission and daily challenge for themselves, and those that
// need a life ask for it before they change anything. Quitting may take two steps: quitPausedRun()
// leaves at once or opens the alert, and abortRun() finishes the job once the player agrees.
// runStartTime() returns a reference so that abortRun() can move the clock of whichever mode is
// being played.
double& runStartTime() {
    return isChase() ? hero().dChaseModeStrtTime : hero().dMissionStrtTime;
}

bool isFreeRun() {
    return isChase() ? isFreeChase() : isFreeLevel(hero().nMissionID);
}

void leaveRun() {
    isChase() ? View::homeScreenButtonEvents() : View::setScreenMode(Screen_MapScreen);
}

void openAbortAlert() {
    View::bAbortAlert = true;
    // Shifted left by its own right edge, the board starts just outside the screen: with xMax at
    // 300, the offset is -300.
    View::SourceAbortAlert = -View::rect_AbortBg.xMax();
    View::DestAbortAlert = 1;
    View::But_Abort_Cancel.ResetAnimationDatas();
    View::But_Abort_Ok.ResetAnimationDatas();
    // drawAbortAlert() slides the board by this tween, which must start from the beginning.
    View::pAnim_MissionCompleted_star2.resetAllValues();
}

/// Asks first if quitting would cost a life. The run's clocks are left alone, since the player may
/// yet resume, and that credits the whole pause.
void quitPausedRun() {
    // Time is counted up to the start of the pause, so waiting on the pause screen adds nothing: a
    // run started at 100 and paused at 130 has lasted 30.
    const double playedSeconds = Constants::fPauseScreenStrtTime - runStartTime();
    if (View::bDailyChallenge) {
        // This call also sets the home screen and clears bDailyChallenge, so the challenge screen
        // must be chosen after it.
        View::homeScreenButtonEvents();
        View::setScreenMode(Screen_DailyChallenge);
    } else if (isFreeRun() || playedSeconds <= Constants::LIFE_DECREASE_MIN_TIME) {
        leaveRun();
    } else {
        openAbortAlert();
    }
}

void abortRun() {
    View::bAbortAlert = false;
    // Moving the start by the length of the pause keeps the time played unchanged. Started at 100,
    // paused at 130 and aborted at 150, the run now starts at 120 and still counts 30. It must be
    // done before canDecrease_Life() and only once per pause.
    runStartTime() += now() - Constants::fPauseScreenStrtTime;
    hero().canDecrease_Life();
    leaveRun();
}

void showNotEnoughKeys() {
    View::setScreenMode(Screen_NotEnoughKeys);
    hero().post_Analytics_Popup("NotEnoughKeys");
}

void reviveWithKeys() {
    // Having exactly the price is enough. UsekeyButEvent() subtracts without looking, so this test
    // must come first.
    if (Constants::nTotKeysCount < Constants::nNoOfKeysToRevive) return showNotEnoughKeys();
    View::UsekeyButEvent(true);
}

void restartMission() {
    hero().bRestart = true;
    View::mission_ButtonEvents(View::bDailyChallenge ? View::nDailyChallengeCurIndex : hero().nMissionID);
}

void playAgain() {
    // A daily challenge is replayed without asking for a life.
    if (View::bDailyChallenge) return restartMission();
    if (!requireLife(isFreeRun())) return;
    if (!isChase()) return restartMission();
    hero().Chase_RobbScene_DataSel();
    View::Chase_ButtonEvents();
}

void retryMission() {
    if (!requireLife(View::bDailyChallenge || isFreeLevel(hero().nMissionID))) return;
    fadeMusicOut();
    restartMission();
}

void goToNextLevel() {
    if (View::bDailyChallenge) {
        hero().Chase_RobbScene_DataSel();
        return View::setScreenMode(Screen_DailyChallenge);
    }
    const int next = hero().nMissionID + 1;
    if (!requireLife(isFreeLevel(next))) return;
    // Raised before the map opens, this blocks the map's Back until the task has started the
    // level.
    View::bMapButtonAnim = true;
    View::setScreenMode(Screen_MapScreen);
    View::instance().startTask(View::loadMapNextLevelAnim(next));
}

void skipLevel() {
    constexpr int kSkippedStars = -1;
    const int next = hero().nMissionID + 1;
    // Both the life and the coins are checked before anything is paid, so a refusal leaves the
    // balance as it was.
    if (!requireLife(isFreeLevel(next))) return;
    if (Constants::nTotNoOfCoins < kSkipLevelPrice) return View::Start_Toast(Texts::NotEnoughCoins);

    Constants::nTotNoOfCoins -= kSkipLevelPrice;
    settings()._Set(Constants::playerPref_TotCoins, Constants::nTotNoOfCoins);
    // The map counts levels from 1, so the next index is this level's number.
    View::pMapObj->insertLevelStarData(next, kSkippedStars);
    fadeMusicOut();
    View::mission_ButtonEvents(next);
}

/// The chase-unlock window's buttons share their id with the result screens' home button.
void goHomeOrCloseUnlockWindow() {
    // The window has to be tested first, or its button would send the player home.
    if (View::bChaseLockedAlert) return acknowledgeChaseUnlock();
    View::homeScreenButtonEvents();
    View::pAnim_menu_LeaderBoard.resetAllValues();
}

}  // namespace

bool handleRunButton(int id) {
    switch (id) {
        case BID_gamescreen_Pause: View::pauseButtonEvents(); break;
        case BID_Pause_Resume: View::ResumeButtonEvents(); break;
        case BID_Pause_Back: quitPausedRun(); break;
        case BID_Abort_Ok: abortRun(); break;
        case BID_Abort_Cancel: View::abortAlertCloseButEvents(); break;
        case BID_survive_UseKey: reviveWithKeys(); break;
        case BID_survive_TotKey: showNotEnoughKeys(); break;
        // The notice is opened from more than one button, so closing it returns to the previous
        // screen mode.
        case BID_NotEnoughKey_Close: View::setScreenMode(View::nPrevScreenMode); break;
        case BID_LevlupscreenPlay:
            View::setScreenMode(Screen_None);
            hero().bLevelUpButtonPressed = true;
            break;
        case BID_MissionTaptoContinue:
            dismissMissionGoal();
            // The same id serves the goal panel and the demonstration, and only the latter has a
            // held game to release.
            if (!isChase() && isBringBackDemonstration()) endBringBackDemonstration();
            break;
        default: return false;
    }
    return true;
}

bool handleResultButton(int id) {
    switch (id) {
        case BID_gameoverHome: View::homeScreenButtonEvents(); break;
        case BID_gameoverRestart: playAgain(); break;
        case BID_MC_Next: goToNextLevel(); break;
        case BID_MC_Retry: retryMission(); break;
        case BID_MC_Home: goHomeOrCloseUnlockWindow(); break;
        case BID_SkipLevel: skipLevel(); break;
        default: return false;
    }
    return true;
}

}  // namespace screens

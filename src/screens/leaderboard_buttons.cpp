// The leaderboard choosers and window, the result boards' tabs and the game services.

#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "social/leaderboard_achievements.h"

namespace screens {
namespace {

// The rewind matters: a tween left closed by the last visit would make the chooser's draw function
// clear the flag again at once.
void openChooser(bool& shown, ZUQ_Animator& tween, ZUQ_Button& services, ZUQ_Button& own) {
    shown = true;
    View::bLBwronganim = false;
    tween.resetAllValues();
    services.ResetAnimationDatas();
    own.ResetAnimationDatas();
}

// Drops both choosers at once without a closing animation, so callers needn't know which of the
// two was open. closeLeaderboardChooser is the animated way out.
void closeChoosers() {
    View::bleaderboardHSbtnClick = View::bLeaderBoardbtnClick = false;
}

/// Starts the sign-in if need be. False if that takes a network and there is none.
bool reachGameServices() {
    // True means signed in or sign-in started. After LeaderAchivLogin the caller goes straight on
    // to its list without waiting for the outcome.
    if (View::pLeaderBoard->isLogInSucess()) return true;
    if (!requireInternet()) return false;
    skipAdOnReturn();
    View::pLeaderBoard->LeaderAchivLogin();
    return true;
}

// The tab flag decides which scroll type is set, and the other keeps its value. With the missions'
// tab open, global gives MCS_FB_Global; on the chase's tab it gives GST_TopChase.
void showList(bool global) {
    View::bFBLBglobal = global;
    if (View::bFB_MsnEnablebtnClick)
        View::nMC_ScrollType = global ? MCS_FB_Global : MCS_FB_Friends;
    else
        View::nGameoverScrollType = global ? GST_TopChase : GST_Facebook;
}

/// The missions' tab opens on the global list, the chase's on the friends'.
void showFirstList() {
    // The tab flag doubles as the argument, since true stands both for missions and for the global
    // list.
    showList(View::bFB_MsnEnablebtnClick);
}

void showMode(bool missions) {
    // The exchange stores the new tab before showFirstList reads it. Pressing the tab that is
    // already open changes nothing, so the player's choice of list stays.
    if (std::exchange(View::bFB_MsnEnablebtnClick, missions) != missions) showFirstList();
}

void openLeaderboardWindow() {
    View::bHS_FBbtnClick = View::bFBbtnClick = true;
    closeChoosers();
    showFirstList();
    // Fetches the scores of both tabs now, because showMode only switches flags and loads nothing.
    View::getScoreFromInternet(Lists_Both);
}

// Picks the lists that a retry must fetch: just the one that a result screen shows, or both
// anywhere else, where the window has both tabs.
ScoreLists listsOnShow() {
    if (View::nScreenMode == Screen_MissionCompleted) return Lists_Mission;
    if (View::nScreenMode == Screen_GameOverScreen) return isChase() ? Lists_Chase : Lists_Mission;
    return Lists_Both;
}

}  // namespace

// Only starts the closing animation. The chooser's draw function clears the window's flag once the
// tween has closed.
void closeLeaderboardChooser(ZUQ_Animator& tween) {
    tween.restartReversed();
    View::bLBwronganim = true;
}

void closeLeaderboardWindow() {
    View::bHS_FBbtnClick = View::bFBbtnClick = false;
}

void closeSignInAlert() {
    View::bIsShowGPluseLoginAlert = View::bHS_GooglebtnClick = View::bGoogleLbbtnClick = false;
}

// Returns true if the ID belongs here, and false with nothing changed for any other, so the caller
// can try elsewhere.
bool handleLeaderboardButton(int id) {
    switch (id) {
        case BID_HS_LeaderBoard:
            openChooser(View::bleaderboardHSbtnClick, View::pAnim_HS_LeaderBoard, View::But_HS_GoogleLB,
                        View::But_HS_FBLB);
            reportButton("HomeScreen", "LeaderBoard");
            break;
        case BID_Menu_LeaderBoard:
            openChooser(View::bLeaderBoardbtnClick, View::pAnim_menu_LeaderBoard, View::But_Menu_GoogleLB,
                        View::But_Menu_FBLB);
            break;

        case BID_HS_GoogleLB:
            // The chooser goes first, so it is gone even when there is no network and the list
            // can't open.
            closeChoosers();
            if (reachGameServices()) View::pLeaderBoard->OnShowLeaderBoard();
            break;
        case BID_HS_Achievement:
            if (reachGameServices()) View::pLeaderBoard->OnShowAchievements();
            break;
        case BID_gpluseSignin:
            if (requireInternet()) View::pLeaderBoard->LeaderAchivLogin();
            // Closes the alert whether or not the sign-in could be started.
            closeSignInAlert();
            break;
        case BID_gplusealertClose:
        case BID_GoogleLB_Alertclose: closeSignInAlert(); break;

        case BID_HS_FBLB: openLeaderboardWindow(); break;
        case BID_FBLB_Alertclose: closeLeaderboardWindow(); break;
        case BID_FBLB_Alertchase: showMode(false); break;
        case BID_FBLB_Alertmission: showMode(true); break;
        case BID_FBLB_Friends: showList(false); break;
        case BID_FBLB_Global: showList(true); break;

        // The result boards' tabs set their scroll type directly and leave bFBLBglobal alone,
        // unlike the window's tabs above, which go through showList.
        case BID_FacebookScroll: View::nGameoverScrollType = GST_Facebook; break;
        case BID_TopchaseScroll: View::nGameoverScrollType = GST_TopChase; break;
        case BID_BustedScroll:
            View::nGameoverScrollType = GST_Busted;
            scrollIn(ListId::Busted);
            break;
        case BID_MC_FB_Friends: View::nMC_ScrollType = MCS_FB_Friends; break;
        case BID_MC_FB_Global: View::nMC_ScrollType = MCS_FB_Global; break;
        case BID_GetScoreRetry:
            View::refreshFBListIfneeded();
            View::getScoreFromInternet(listsOnShow());
            break;
        default: return false;
    }
    return true;
}

}  // namespace screens

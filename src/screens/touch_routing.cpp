// A touch goes to the top-most window only. A window that is still on its way in swallows it.

#include "missions/map_api.h"
#include "missions/missions.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "social/rate_it.h"
#include "store/lucky_wheel.h"

using namespace screens;

namespace {

/// The routed touch in GUI pixels, y from the top.
Vec2 touchPoint() {
    // Touches come with y counted up from the bottom edge, so it is taken from the screen height:
    // on a screen 1920 high, a touch at 1900 becomes 20.
    return {View::pTouchPositon.x, platform::screenHeight() - View::pTouchPositon.y};
}

// Hands the same point and phase to the buttons, from left to right. A hit doesn't end the round,
// so buttons that overlap in one call would both get the touch.
template <class... Buttons>
void offer(Buttons&... buttons) {
    const Vec2 point = touchPoint();
    (buttons.checkBounce(point.x, point.y, View::pTouchPhase), ...);
}

// Scrollers take the touch position as it came, with y from the bottom, unlike the buttons.
void offerToList(ListId id) {
    const ScrollList list = scrollList(id);
    if (View::bScrollAnim) return list.scroller.trackFinger(View::pTouchPositon);
    list.scroller.handleTouch(View::pTouchPositon, View::pTouchPhase, list.viewRect);
}

void offerToSignInAlert() {
    View::checkBounceGooglePluseAlert(touchPoint().x, touchPoint().y);
}

void offerToRateIt() {
    View::pRateit->ButtonBounceChecking(touchPoint().x, touchPoint().y, View::pTouchPhase);
}

// ---- Windows

void offerToFriendActions(ZUQ_Button& accept, ZUQ_Button& checkAll) {
    // With no friends to tick, an invite button stands in for the two actions, but only once the
    // friend list is complete; until then an empty list proves nothing.
    if (hasFriends())
        offer(accept, checkAll);
    else if (isLoggedIn() && View::isFbFriendListCompleted)
        offer(View::But_MailBox_FBInvite);
}

void routeAskLife() {
    if (!View::pAnim_MailBox.isAnimFinished()) return;
    if (needsScrolling(ListId::AskLife)) offerToList(ListId::AskLife);
    offer(View::But_MailBox_Close);
    if (!isLoggedIn()) offer(View::But_MailBox_FBConnect);
    offerToFriendActions(View::But_AskLife_Accept, View::But_AskLife_CheckAll);
    View::askLifecheckBoxBtnEvent();
}

// Unlike the ask window, this one offers the connect button even while it is still moving;
// closing, scrolling and the check boxes wait for the animation.
void routeSendLife() {
    const bool arrived = View::pAnim_MailBox.isAnimFinished();
    if (arrived) offer(View::But_MailBox_Close);
    if (!isLoggedIn()) offer(View::But_MailBox_FBConnect);
    if (!arrived) return;
    if (needsScrolling(ListId::SendLife)) offerToList(ListId::SendLife);
    offerToFriendActions(View::But_SendLife_Accept, View::But_SendLife_CheckAll);
    View::sendLifecheckBoxBtnEvent();
}

void routeMailBox() {
    if (!View::pAnim_MailBox.isAnimFinished()) return;
    if (needsScrolling(ListId::MailBox)) offerToList(ListId::MailBox);
    offer(View::But_MailBox_Close);
    // One set at most is live: connecting when signed out, inviting when the list is empty,
    // accepting when it isn't. While the list loads, a signed-in player gets none, because
    // emptiness means nothing yet.
    if (!isLoggedIn())
        offer(View::But_MailBox_FBConnect);
    else if (!View::dMailBoxisLoading && View::listAskSend.empty())
        offer(View::But_MailBox_FBInvite);
    else if (!View::dMailBoxisLoading)
        offer(View::But_Mail_Accept, View::But_Mail_CheckAll);
    View::mailBoxcheckBoxBtnEvent();
}

void routeShareWindow() {
    if (!View::pAnim_MailBox.isAnimFinished()) return;
    offer(View::btn_fbLog, View::btn_Whatsapp, View::btn_MailShare, View::btn_SMSShare, View::btn_Twitter,
          View::But_AllShare_Close);
}

void routeSettings() {
    // Name entry lies over the rest, and a language window that is still loading takes the touch
    // without using it. Both must be ruled out before the rows or the settings buttons get their
    // turn.
    if (View::bShowNickName) return offer(View::btnNickNameOk);
    if (View::bCanLanguageWindowLoadingDraw) return;
    if (View::bShowLanguageWindow) {
        offer(View::But_Language_OK);
        for (ZUQ_Button* row : View::languageRows()) offer(*row);
    } else if (View::pAnim_HS_menuBG.isAnimFinished())
        offer(View::But_settingsClose, View::But_Settings_Music, View::But_Settings_Sound,
              View::But_settings_Notification, View::But_Settings_EditNickName, View::But_Settings_FBLogout,
              View::But_Settings_Language);
}

void routeAbout() {
    if (!View::pAnim_MailBox.isAnimFinished()) return;
    switch (View::pTouchPhase) {
        case platform::Touch_Moved:
            // Must run before the fallthrough stores the new point: when a finger goes from 500 to
            // 520, the call gets 520 while prevTouchPos still holds 500. Stored first, the two
            // would be equal.
            View::checkUpdatePos(View::pTouchPositon.x, View::pTouchPositon.y);
            [[fallthrough]];
        case platform::Touch_Began:
            // A move sets the flag too, so a drag counts even if its beginning was swallowed while
            // the window was coming in.
            View::bTouchEnabled = true;
            View::prevTouchPos = View::pTouchPositon;
            break;
        case platform::Touch_Ended: View::bTouchEnabled = false; break;
        default: break;
    }
    offer(View::btn_AboutClose);
}

void routeLuckyWheel() {
    if (View::pLuckyWheel->bNoSpinAlert) return offer(View::But_Upgrade_Store, View::But_Upgrade_Cancel);
    offer(View::But_LuckyWheel_Home, View::But_LuckyWheel_SpinCount);
    View::pLuckyWheel->handleTouch(touchPoint().x, touchPoint().y, View::pTouchPhase);
}

// ---- Score lists

using ListState = LeaderBoardDisplayState;

bool hasFailed(ListState listState) {
    return listState == ListState::NoInternet || listState == ListState::ConnectionFailed;
}

void offerToFriendsTab(bool inviteShown) {
    if (!isLoggedIn())
        offer(View::But_MailBox_FBConnect);
    else if (inviteShown)
        offer(View::btnFBLeaderBoardInvite);
}

void offerToScoreList(ListState listState, bool onFriendsTab, bool inviteShown) {
    // Retry goes with a failure on either tab, while the friends buttons need a loaded list. In
    // other states, and on a loaded world tab, the touch finds nothing here.
    if (hasFailed(listState))
        offer(View::But_GetScoreRetry);
    else if (listState == ListState::Success && onFriendsTab)
        offerToFriendsTab(inviteShown);
}

void offerToMissionList() {
    offerToScoreList(View::nLeaderBoard_Mission_DispState, View::nMC_ScrollType == MCS_FB_Friends,
                     View::bDrawInvite_Mission);
}

void routeLeaderboardWindow() {
    offer(View::But_FBLB_AlertChase, View::But_FBLB_AlertMission, View::But_FBLB_Friends,
          View::But_FBLB_Global, View::But_FBLB_Alertclose);
    // Missions and chase keep separate states and invite flags, so both arguments must come from
    // the same board. The friends tab is the one where bFBLBglobal is false.
    if (View::bFB_MsnEnablebtnClick)
        offerToScoreList(View::nLeaderBoard_Mission_DispState, !View::bFBLBglobal, View::bDrawInvite_Mission);
    else
        offerToScoreList(View::nLeaderBoard_Chase_DispState, !View::bFBLBglobal, View::bDrawInvite_Chase);
}

/// A touch that begins beside the chooser's two buttons closes it.
void routeLeaderboardChooser(ZUQ_Button& services, ZUQ_Button& own, ZUQ_Animator& tween) {
    offer(services, own);
    // Only the beginning of a touch can close the chooser, so a press that starts on a button and
    // slides off leaves it open.
    if (View::bLBwronganim || View::pTouchPhase != platform::Touch_Began) return;
    if (!services.contains(touchPoint()) && !own.contains(touchPoint())) closeLeaderboardChooser(tween);
}

// ---- Screens

void routeHome() {
    // The order of these checks is the stacking order: the first raised flag takes the touch and
    // returns, even if its window makes no use of it. A new window belongs above whatever it
    // covers.
    if (View::bLuckyWheel) return routeLuckyWheel();
    if (View::bSorry) return offer(View::But_sorryAlert_Quit);
    if (View::bGameUpdateAlert) return offer(View::But_GameUpdateAlert_Close);
    if (View::bIsShowGPluseLoginAlert) return offerToSignInAlert();
    if (View::bShowNickName) return offer(View::btnNickNameOk);
    if (View::bChaseLockedAlert || View::bDailyChallenge_LockedAlert)
        return offer(View::But_ChsUnlockAlert_Play, View::But_ChsUnlockAlert_Close);
    if (View::bleaderboardHSbtnClick)
        return routeLeaderboardChooser(View::But_HS_GoogleLB, View::But_HS_FBLB, View::pAnim_HS_LeaderBoard);
    if (View::bHS_FBbtnClick) return routeLeaderboardWindow();
    if (View::bHS_GooglebtnClick) return offerToSignInAlert();
    if (View::bHS_mailbox) return routeMailBox();
    if (View::bHS_sendlife) return routeSendLife();
    if (View::bHS_allshare) return routeShareWindow();
    if (View::bHS_settings) return routeSettings();
    if (View::bHS_moregames) return offer(View::btn_MoregameClose);
    // During the start animation the touch is dropped before it reaches the exit alert or the home
    // buttons; the windows above are not held back.
    if (View::But_HS_Menu.bStartupAnim) return;
    if (View::bExitAlert) return offer(View::But_Exit_Ok, View::But_Exit_Cancel);

    offer(View::But_HS_Chase, View::But_HS_Missions, View::But_HS_Missions_Icon, View::But_HS_Shop,
          View::But_HS_Menu, View::But_HS_FreeLife, View::But_HS_Coin, View::But_HS_Key, View::But_HS_Life,
          View::But_HS_Settings, View::But_HS_LuckyWheel, View::But_HS_DailyChallenge, View::But_HS_MailBox,
          View::But_HS_SendLife);
}

void routeMenu() {
    if (View::bLeaderBoardbtnClick)
        return routeLeaderboardChooser(View::But_Menu_GoogleLB, View::But_Menu_FBLB,
                                       View::pAnim_menu_LeaderBoard);
    if (View::bFBbtnClick) return routeLeaderboardWindow();
    if (View::bGoogleLbbtnClick) return offerToSignInAlert();
    if (View::bHS_allshare) return routeShareWindow();
    if (View::bHS_settings) return routeSettings();
    if (View::bHS_moregames) return offer(View::btn_MoregameClose);
    if (View::bHS_about) return routeAbout();

    offer(View::But_Menu_back, View::But_Menu_Shop, View::But_Menu_Free, View::But_Menu_LeaderBoard,
          View::But_Menu_Achievement, View::But_Menu_Share, View::But_Menu_Settings, View::But_Menu_About);
    // At the ends of the carousel one arrow is dead: index 0 has no left neighbour, and
    // kCarouselHeroCount - 1 has no right one.
    if (View::centre_character > 0) offer(View::But_Menu_left);
    if (View::centre_character < kCarouselHeroCount - 1) offer(View::But_Menu_Right);
    // A stored 1 picks Ready, any other value Select. The conditional yields the button itself,
    // not a copy, so what the touch changes in it is kept.
    offer(View::ready_character_idx.at(View::centre_character) == 1 ? View::But_Menu_Ready
                                                                    : View::But_Menu_Select);
    offer(View::But_Menu_Key, View::But_Menu_Coin, View::But_Menu_life);
}

void routeRun() {
    // A chase or an ordinary level can be paused. The demonstration can't, and it takes a tap to
    // continue only once it is allowed to end.
    if (isChase() || !isBringBackDemonstration())
        offer(View::But_Gamescreen_Pause);
    else if (canEndBringBackDemonstration())
        offer(View::But_MissonInfoTapToContinue);
}

void routePause() {
    if (View::bAbortAlert) return offer(View::But_Abort_Ok, View::But_Abort_Cancel);
    offer(View::But_Pause_Back, View::But_Pause_Boost, View::But_Pause_Resume);
}

void routeSaveMe() {
    offer(View::But_Survive_UseKey, View::But_Survive_TotKey);
    if (isSaveMeVideoOffered()) offer(View::But_Survive_Watchvideo);
}

/// Every finished tap asks for the video, unless it was meant for the close button.
void routeNotEnoughKeys() {
    // Read before the offer, which may change the button's state; afterwards, a press that is just
    // ending might no longer show that it belonged to the close button.
    const bool closing = View::But_NotEnoughKeys_Close.isBtnDown;
    offer(View::But_NotEnoughKeys_Close, View::But_NotEnoughKeys_Offer);
    if (closing || View::pTouchPhase != platform::Touch_Ended) return;
    // The counter is tested, then raised: the tap that finds 0 makes it 1 and starts the purchase,
    // and one that finds more only raises it further.
    if (View::int_Index_OCun++ == 0) View::buyButevents_PurchaseWindow2();
}

void offerToChaseBoard() {
    // The busted list scrolls whatever became of the score request; the other tabs go by its
    // state. The tab buttons follow in both cases, so a failed request doesn't lock the player in.
    if (View::nGameoverScrollType == GST_Busted)
        offerToList(ListId::Busted);
    else
        offerToScoreList(View::nLeaderBoard_Chase_DispState, View::nGameoverScrollType == GST_Facebook,
                         View::bDrawInvite_Chase);
    offer(View::But_FbScroll, View::But_TopchaseScroll, View::But_BustedScroll);
}

void routeGameOver() {
    if (isRateItShown()) return offerToRateIt();
    if (isChase()) {
        // Only a chase result waits for the background animation; a mission result takes touches
        // at once.
        if (!View::pAnim_HS_menuBG.isAnimFinished()) return;
        offerToChaseBoard();
    } else {
        offer(View::But_MC_FB_Friends, View::But_MC_FB_Global);
        offerToMissionList();
    }

    if (isChase() || hero().pMissionData.nLevelStarCount == kNeverCompleted) {
        offer(View::But_GameoverscreenHome, View::But_GameoverscreenRestart);
        if (View::bSkipButNeeded && View::bSkipButEnable) offer(View::But_MissionFailedSkip);
    } else {
        offer(View::But_MissonCompleted_Next, View::But_MissonCompleted_Retry,
              View::But_MissonCompleted_Home);
    }
    if (View::bCoinWatchVideoEnable) offer(View::But_CoinWatchVideo);
}

void routeMissionCompleted() {
    // Checked before the rating window, so that window waits too; on the game-over screen the
    // rating window comes first.
    if (!View::pAnim_HS_menuBG.isAnimFinished()) return;
    if (isRateItShown()) return offerToRateIt();
    offer(View::But_MissonCompleted_Next, View::But_MissonCompleted_Retry, View::But_MissonCompleted_Home,
          View::But_MC_FB_Friends, View::But_MC_FB_Global);
    if (View::bCoinWatchVideoEnable) offer(View::But_CoinWatchVideo);
    offerToMissionList();
}

void routeShop() {
    if (View::bUpgradeAlert) {
        offer(View::But_Upgrade_Store, View::But_Upgrade_Cancel);
    } else if (View::bHS_moregames) {
        offer(View::btn_MoregameClose);
    } else if (!View::bBoostUpgradeAnim) {
        offerToList(ListId::Shop);
        offer(View::But_Store, View::But_Combo, View::But_Boost, View::But_Free);
        View::buyButevents_PurchaseWindow();
    }
    offer(View::But_DailyChallenge_Back);
}

void routeMap() {
    if (View::bMapButtonAnim) return;
    // The map gets the position unflipped, with y from the bottom, while the buttons after it get
    // the flipped one.
    View::pMapObj->mapButtonEventChecking(Vec3(View::pTouchPositon, 0), View::pTouchPhase,
                                          View::buttonClickPoint);
    offer(View::But_HS_Coin, View::But_HS_Key, View::But_HS_Life, View::But_Mapback);
}

void routeDailyChallenge() {
    if (needsScrolling(ListId::DailyChallenge)) offerToList(ListId::DailyChallenge);
    View::buyButevents_DailyChallenge();
    offer(View::But_DailyChallenge_Back);
}

void routeScreen() {
    switch (View::nScreenMode) {
        case Screen_HomeScreen: return routeHome();
        case Screen_GameScreen: return routeRun();
        case Screen_PauseScreen: return routePause();
        case Screen_SurviveScreen: return routeSaveMe();
        case Screen_LevelupScreen: return offer(View::But_Levelupscreen_Play);
        case Screen_GameOverScreen: return routeGameOver();
        case Screen_PurchaseScreen: return routeShop();
        case Screen_MapScreen: return routeMap();
        case Screen_MissionCompleted: return routeMissionCompleted();
        case Screen_Menu: return routeMenu();
        case Screen_NotEnoughKeys: return routeNotEnoughKeys();
        case Screen_DailyChallenge: return routeDailyChallenge();
    }
}

}  // namespace

// Alerts that can lie over any screen come first, in order of rank: if two flags are raised, only
// the upper alert gets the touch.
void ZUQ_GameView::ButtonTouchChecking() {
    if (bNoInternetAlert) {
        offer(But_NoInternetAlertOK);
    } else if (bpermissionAlert) {
        offer(But_permission_Yes, But_permission_No);
    } else if (bPostFBAlert && !isRateItShown()) {
        // While the rating window is up, the posting alert steps aside, so the touch can go on
        // down the chain to the result screens, which pass it to that window.
        offer(But_postFB_Yes, But_postFB_No);
    } else if (bAchievementAlert) {
        // The animation is tested inside the branch on purpose of order: as part of the condition,
        // it would let an early touch fall through to the screen underneath.
        if (pAnim_GAchievement.isAnimFinished()) offer(But_achievementalert_close);
    } else if (bNoMoreLiveAlert) {
        if (pAnim_Alert.isAnimFinished())
            offer(But_NoLives_Close, But_NoLives_AskFriends, But_NoLives_GetFree);
    } else if (bHS_asklife) {
        routeAskLife();
    } else {
        routeScreen();
    }
}

void ZUQ_GameView::checkBounceGooglePluseAlert(float x, float y) {
    btnGpluseSignin.checkBounce(x, y, pTouchPhase);
    btnGplusealertClose.checkBounce(x, y, pTouchPhase);
}

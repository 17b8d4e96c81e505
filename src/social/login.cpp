// What the view does when the player logs in or out, and when his friends' list arrives.

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "social/face_book.h"
#include "store/wallet.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr double kSecondsBetweenRefreshes = 6 * 3600;

bool canAskForFriends() {
    return View::pFacebook && View::pFacebook->isFBLoginSucess() && ZUQ_Hero::isConnectedInternet();
}

// The stored flag is 0 until the first reward and 1 after it, so later logins return early: they
// bring no lives and do not force a score post.
void rewardFirstLogin() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    if (settings->_Get(View::kFBLoginfirstTime, 0) != 0) return;
    deposit(Currency_Lives, C::nFBLoginLife);
    settings->_Set(View::kFBLoginfirstTime, 1);
    View::bForcePostScoreInFbFirstLogin = true;
}

}  // namespace

void ZUQ_GameView::fbAppActivatedSucess() {
    if (!pFacebook->isFBLoginSucess()) return;
    pFacebook->UserFrndsInfo.clear();
    pFacebook->GetFriendsInfo(getfrndListCompleted);
    fetchLifeRequests();
}

// The player's own entry is left out, so he cannot pick himself in the sending or asking window.
// Only the id is filled in; the rest of a row keeps its defaults.
std::vector<MailBoxAskSendInfo> ZUQ_GameView::friendRows() {
    std::vector<MailBoxAskSendInfo> rows;
    for (const FriendMap::Row& person : *fbList)
        if (person->userName != kOwnEntryName) rows.emplace_back().userID = person->userID;
    return rows;
}

void ZUQ_GameView::getFBFriendsListCompleted() {
    instance().startTask(getProfilePic(ProPicDownloadSuccess, ProPicDownloadFailed));
    // Must come before friendRows(), which reads the people through fbList.
    fbList = &pFacebook->UserFrndsInfo;
    // Each window gets its own copy of the rows, so a tick in one does not show in the other.
    // Earlier ticks are lost here.
    listSendLife = listAskLife = friendRows();
}

void ZUQ_GameView::getfrndListCompleted() {
    getFBFriendsListCompleted();
    setFBPicDataRef();
    // Lets the friend windows show rows instead of the loading notice, so it is set after the
    // lists are filled.
    isFbFriendListCompleted = true;
}

void ZUQ_GameView::refreshFBListIfneeded() {
    if (!canAskForFriends()) return;
    const FriendMap& friends = pFacebook->UserFrndsInfo;
    // A first row without an id marks the whole list as damaged. The empty test has to come first,
    // because an empty map has no first row to look at.
    const bool isDamaged = !friends.empty() && (*friends.begin())->userID.empty();
    if (!isFbFriendListCompleted || isDamaged) pFacebook->GetFriendsInfo(getfrndListCompleted);
}

void ZUQ_GameView::refreshFriendsIfStale() {
    const auto now = static_cast<double>(currentTimeSecs());
    // The limit is 21600 seconds: after 21599 nothing happens, after 21600 a request may start.
    // Without a login or a network the stored time stays unchanged, so the next call tries again.
    if (now - timeTorRefreshFBlistDict < kSecondsBetweenRefreshes || !canAskForFriends()) return;
    timeTorRefreshFBlistDict = now;
    if (pRefreshFBlistAction) pRefreshFBlistAction(pGetCompleted, nullptr, nullptr, nullptr);
}

void ZUQ_GameView::FBLoginCompleted() {
    mailBoxCloseBtnEvent();
    rewardFirstLogin();
    pFacebook->GetFriendsInfo(getFBFriendsListCompleted, getFBFriendsListEmpty, loadFBFriendsPicSucess,
                              loadFBFriendsPicFailed);
    if (bLikeReGamePage && nScreenMode == Screen_PurchaseScreen && nPurchaseType == PT_FreeItems) {
        bLikeReGamePage = false;
        pFacebook->FBLike(C::gamePageID, C::gamePageName, likePageOpened);
    }
    Start_Toast(C::Tst_ConnectedFB);
}

void ZUQ_GameView::FBLoginFailed() {
    Start_Toast(C::Tst_LoginFailed);
    // The connect button left the score lists loading.
    if (!pZUQ_ScrollData_GameOver_Topchase.empty())
        nLeaderBoard_Mission_DispState = nLeaderBoard_Chase_DispState = LeaderBoardDisplayState::Success;
}

void ZUQ_GameView::FBLogoutCompleted() {
    // Makes refreshFBListIfneeded ask for the friends again after the next login.
    isFbFriendListCompleted = false;
    fLeaderBoard_Mission_LastUpdatedTime = fLeaderBoard_Chase_LastUpdatedTime = 0;
    getScoreFromInternet(Lists_Both);
    Start_Toast(C::Tst_LogoutSuccess);
}

void ZUQ_GameView::likePageOpened(bool islikeOpened) {
    if (islikeOpened) bHS_like = true;
}

void ZUQ_GameView::frstMissionFbalertCloseButEvents() {
    bFirstMissionFbAlert = false;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_firstMissionFbConnect, 1);
    if (nScreenMode == Screen_MapScreen) buttonClickPoint(1);
}

// Logging in, trading lives with friends, feed stories and sharing.

#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "social/face_book.h"
#include "social/social_share.h"

namespace screens {
namespace {

using RequestRows = std::vector<MailBoxAskSendInfo>;

// ---- Logging in

void logIn() {
    // Has to come before the login, which may take the player out of the game. The result is told
    // to the two callbacks, so a caller must not count on being logged in when logIn returns.
    skipAdOnReturn();
    View::pFacebook->FBLogin(View::FBLoginCompleted, View::FBLoginFailed);
}

void logInToInvite() {
    // Set before the login starts, so that it is in place whenever the callbacks run.
    View::bInviteReLogin = true;
    logIn();
}

/// The score lists on show wait for the friends that the login will bring.
void logInFromWindow() {
    logIn();
    const int screen = View::nScreenMode;
    // Only these four screens have their score lists reset; from any other screen the login runs
    // and the lists stay as they are.
    if (screen != Screen_HomeScreen && screen != Screen_GameOverScreen && screen != Screen_MissionCompleted &&
        screen != Screen_Menu)
        return;
    // Both lists return to Loading with a fresh start time, whichever of them is on show.
    View::nLeaderBoard_Mission_DispState = View::nLeaderBoard_Chase_DispState =
        LeaderBoardDisplayState::Loading;
    View::fLoadingStrtTime = now();
}

// ---- Lives

void rewindList(ListId list) {
    // Brings the list back to its first row before the optional scroll-in, so a position left from
    // the last visit does not remain.
    scrollList(list).stopAt(0);
    if (needsScrolling(list)) scrollIn(list);
}

// The friend list is refreshed before the connection is tested, but the window opens only with a
// connection. It opens for a player who is logged out as well; only the fetching of requests needs
// the login.
void openMailBox() {
    View::refreshFBListIfneeded();
    if (!requireInternet()) return;
    View::bHS_mailbox = true;
    View::pAnim_MailBox.resetAllValues();
    if (isLoggedIn()) {
        // Nothing counts as chosen when the window opens; checkAll is one way to enable the button
        // again.
        View::But_Mail_Accept.setEnable(false);
        // While a delete call is running no new fetch is started, and the loading flag keeps its
        // value.
        if (!View::bProcessDeleteAppReqCall) {
            View::dMailBoxisLoading = true;
            View::pFacebook->ProcessAppRequest(View::ProcessAppRequestComplete);
        }
        // A list whose scroll animation is running is left alone.
        if (!View::bScrollAnim) rewindList(ListId::MailBox);
    }
    View::processAppReqDataHandling(true);
}

// Serves both the send and the ask window: the caller passes the window's flag, list, rows and
// accept button, and all of them are changed in place. Offline nothing is touched beyond the
// refresh of the friend list.
void openFriendPicker(bool& shown, ListId list, RequestRows& rows, ZUQ_Button& accept) {
    View::refreshFBListIfneeded();
    if (!requireInternet()) return;
    accept.setEnable(false);
    shown = true;
    View::pAnim_MailBox.resetAllValues();
    // Without a login the rows keep what they held before.
    if (isLoggedIn()) rows = View::friendRows();
    // Comes after the rows are replaced, so that the question whether the list needs scrolling is
    // put to the new ones.
    rewindList(list);
}

void checkAll(RequestRows& rows, ZUQ_Button& accept, ZUQ_Button& checkAllButton) {
    for (auto& row : rows) row.bCheckbox = true;
    // With no rows there is nobody to accept for, so the button keeps its state. The check-all
    // button is disabled in either case.
    if (!rows.empty()) accept.setEnable(true);
    checkAllButton.setEnable(false);
}

void requestOfTicked(const RequestRows& rows, const LifeRequestText& request,
                     void (*success)(const lib_FaceBook::UserIds&), void (*failure)(int)) {
    // Gathers the ids in list order: ticks on the first and third of three rows send those two
    // ids.
    std::vector<std::string> ids;
    for (const auto& row : rows)
        if (row.bCheckbox) ids.push_back(row.userID);
    // With nothing ticked the method ends before skipAdOnReturn, since the player does not leave
    // the game.
    if (ids.empty()) return;
    skipAdOnReturn();
    View::pFacebook->AppRequestPassToList(request.title, request.message, ids, request.data, success,
                                          failure);
}

// ---- Feed stories

void postFeedStory() {
    const std::string link = View::feedStoryLink();
    // An empty link means that there is no story to post; the press then ends here and neither
    // callback is handed on.
    if (!link.empty()) View::pFacebook->FBFeedShare(link, View::feedshareSuccess, View::feedshareFailed);
}

void agreeToFeedPost() {
    View::pAnim_postalert.restartReversed();
    View::pAnim_feedinvite.resetAllValues();
    // Puts the count of refusals back to 1, the same value that countDeclinedFeedPost starts from.
    settings()._Set(Constants::playerPref_feedDeclinedCount, 1);
    // A normal share is posted at once. Otherwise permission is asked for first, and
    // givenPermission takes over from there.
    if (View::bnormalFeedShare) return postFeedStory();
    skipAdOnReturn();
    View::pFacebook->requestPublishPermission(View::givenPermission);
}

// ---- Sharing

void openShareWindow() {
    View::bAllShareAlerts = View::bHS_allshare = true;
    // The mailbox, the friend pickers and this window share one animation, so opening or closing
    // one of them restarts it for the others too.
    View::pAnim_MailBox.resetAllValues();
    View::setFreeTabLanguageSwitching();
    if (View::nScreenMode == Screen_Menu) reportButton("Menu", "Share");
}

void shareToSocialNetwork() {
    View::bAppNotInstalledAlert = false;
    if (!requireInternet()) return;
    if (!isLoggedIn()) {
        // A player who is logged out only gets the login from this press. The flag records that a
        // share was wanted, and it is set first so that the login callbacks can find it.
        View::bShareReLogin = true;
        return logIn();
    }
    skipAdOnReturn();
    View::pFacebook->FBShare(View::shareTitle, View::shareMsg, View::shareURL, View::ShareReqSucess,
                             View::ShareReqFailed);
}

// More than a test: a true result has also called skipAdOnReturn. Call it only right before
// leaving for the other app.
bool canLeaveToShare() {
    if (!requireInternet()) return false;
    skipAdOnReturn();
    return true;
}

}  // namespace

void countDeclinedFeedPost() {
    // A count that was never stored reads as 1, so the first refusal stores 2 and the second 3.
    settings()._Set(Constants::playerPref_feedDeclinedCount,
                    settings()._Get(Constants::playerPref_feedDeclinedCount, 1) + 1);
}

bool handleLoginButton(int id) {
    switch (id) {
        case BID_HS_Fconnect:
            // For a player who is already logged in this button logs in again for the invitation.
            if (requireInternet()) isLoggedIn() ? logInToInvite() : logIn();
            break;
        case BID_Set_FBLogout:
            if (requireInternet())
                isLoggedIn() ? View::pFacebook->FBLogout(View::FBLogoutCompleted) : logIn();
            break;
        case BID_FBLogOut: View::pFacebook->FBLogout(); break;
        case BID_FBInvite:
            if (requireInternet()) logInToInvite();
            break;
        case BID_MailBox_FBConnect:
            if (requireInternet()) logInFromWindow();
            // Reported with or without a connection, unlike the login itself.
            reportButton("HomeScreen", "FConnect");
            break;
        default: return false;
    }
    return true;
}

bool handleLifeRequestButton(int id) {
    switch (id) {
        case BID_HS_MailBox: openMailBox(); break;
        case BID_HS_SendLife:
            openFriendPicker(View::bHS_sendlife, ListId::SendLife, View::listSendLife,
                             View::But_SendLife_Accept);
            break;
        case BID_NoMoreLives_AskFriends:
            // The alert is closed first and stays closed even if the picker cannot open for want
            // of a connection.
            View::exitAlertCloseButEvents();
            openFriendPicker(View::bHS_asklife, ListId::AskLife, View::listAskLife, View::But_AskLife_Accept);
            break;
        case BID_MailBox_Checkall:
            checkAll(View::listAskSend, View::But_Mail_Accept, View::But_Mail_CheckAll);
            break;
        case BID_SendLife_Checkall:
            checkAll(View::listSendLife, View::But_SendLife_Accept, View::But_SendLife_CheckAll);
            break;
        case BID_AskLife_Checkall:
            checkAll(View::listAskLife, View::But_AskLife_Accept, View::But_AskLife_CheckAll);
            break;
        case BID_MailBox_Accept: View::MailBoxAcceptEvent(); break;
        case BID_SendLife_Accept:
            requestOfTicked(View::listSendLife, kSendLifeRequest, View::sendSucess, View::sendFailed);
            break;
        case BID_AskLife_Accept:
            requestOfTicked(View::listAskLife, kAskLifeRequest, View::askSucess, View::askFailed);
            break;
        case BID_MailBox_Close:
            View::pAnim_MailBox.restartReversed();
            View::mailBoxCloseBtnEvent();
            break;
        default: return false;
    }
    return true;
}

bool handleFeedButton(int id) {
    switch (id) {
        case BID_postFB_Yes:
            // Offline the question stays open and no answer is recorded.
            if (requireInternet()) agreeToFeedPost();
            break;
        case BID_PostFB_No:
            View::pAnim_postalert.restartReversed();
            countDeclinedFeedPost();
            break;
        case BID_permission_Yes:
            // Set before the connection test, so the answer is kept even when the window has to
            // stay open.
            View::bpermissionYes = true;
            if (requireInternet()) View::pAnim_permission.restartReversed();
            break;
        case BID_permission_No: View::pAnim_permission.restartReversed(); break;
        case BID_feedInvite_Next: View::feedTagListNext(); break;
        case BID_feedInvite_Prev: View::feedTagListPrev(); break;
        case BID_feedInvite_Submit: View::feedTagListSubmit(); break;
        case BID_feedInvite_Checkall: View::feedCheckAll(); break;
        case BID_feedInvite_Close:
            View::pAnim_feedinvite.restartReversed();
            // Closing the list counts both as a failed share and as a refusal. agreeToFeedPost had
            // set the count to 1, so closing right after it makes the count 2.
            View::feedshareFailed();
            countDeclinedFeedPost();
            break;
        default: return false;
    }
    return true;
}

bool handleShareButton(int id) {
    // Dereferenced before the id is looked at, so pSocialShare must be set even for an id that
    // this method does not handle.
    zuqSocialShare& share = *View::pSocialShare;
    const std::string& title = View::shareTitle;
    const std::string& message = View::shareMsg;
    switch (id) {
        case BID_Share: openShareWindow(); break;
        case BID_AllShare_Close: View::pAnim_MailBox.restartReversed(); break;
        case BID_FBLogin: shareToSocialNetwork(); break;
        case BID_Whatsapp:
            if (canLeaveToShare())
                share.shareToWhatsApp(title, message, View::whatappShareUrl, View::shareWhatsAppSucess);
            break;
        case BID_Twitter:
            if (canLeaveToShare())
                share.shareToTwitter(title, message, View::twitterShareUrl, View::shareTwitterSucess);
            break;
        case BID_Mail:
            if (canLeaveToShare())
                share.shareToMail("", title, "Hi, \n\n" + message + "\n\n" + View::mailShareUrl,
                                  View::shareMailSucess);
            break;
        case BID_SMS:
            // A text message needs no internet, so this case skips the ad directly instead of
            // going through canLeaveToShare.
            skipAdOnReturn();
            share.shareToMessage("", message + " " + View::smsShareUrl, View::shareSMSSucess);
            break;
        case BID_gpluse: share.shareToGooglePluse(title, message, View::shareURL); break;
        default: return false;
    }
    return true;
}

}  // namespace screens

/*
 * Plays the exchange of lives between friends by tapping the game's buttons, then reads the static
 * state of ZUQ_GameView, its toasts and the balance of lives. The helpers build on each other:
 * logIn comes first, askEveryone fills the mailbox and acceptAllMail turns its gifts into lives.
 * The first login adds 5 to the 12 lives of a fresh game and finds one gift and one request in the
 * mailbox, figures on which many expectations rest. Failures are armed just before the step that
 * should meet them, with failNext or by making the network unreachable.
 */
#include "core/preference.h"
#include "platform/http.h"
#include "platform/local/sample_friends.h"
#include "platform/local/service_calls.h"
#include "playtest/navigation.h"
#include "social/face_book.h"
#include "support/balances.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;
using platform::local::Call;
using platform::local::failNext;
using platform::local::kSampleFriends;

class Friends : public BootedGame {
protected:
    // The two seconds let a window finish opening or closing and a reply arrive before the next
    // tap or check.
    void press(const ZUQ_Button& button) {
        playtest::press(game, button);
        game.wait(2);
    }
    void logIn() {
        press(View::But_HS_MailBox);
        press(View::But_MailBox_FBConnect);
    }
    // Rows are 50.6 units apart and row 0 is tapped at y 128, so row 2 is tapped at 229.2. This
    // holds only while the list rests at its top.
    void tickRow(int row) { game.tap({240, 128 + 50.6f * row}); }

    /// Leaves a gift from each friend in the mailbox, beside the one request for a life.
    void askEveryone() {
        // With no lives left, the life button leads to the window that offers to ask friends. It
        // also makes the later balance equal to the number of gifts accepted.
        setLives(0);
        press(View::But_HS_Life);
        press(View::But_NoLives_AskFriends);
        press(View::But_AskLife_CheckAll);
        press(View::But_AskLife_Accept);
    }
    void acceptAllMail() {
        press(View::But_HS_MailBox);
        press(View::But_Mail_CheckAll);
        press(View::But_Mail_Accept);
    }
    static int lives() { return Balances::now().lives; }

    /// Sends the open list gliding slowly past its end, from where it will bounce back.
    void glideToTheEnd() { game.drag({160, 300}, {160, 270}, 0.2); }
    /// Flings the open list so hard that it is stopped past its end at once, and bounces back.
    void flingPastTheEnd() { game.drag({160, 300}, {160, 200}, 0.1); }
    // A list past its edge counts as moving even when the fling itself is over, since it still has
    // to bounce back.
    static bool isMoving(const ZUQ_Scroller& scroller) { return scroller.isFling || scroller.isOutOfEdge; }
    /// Leaves the player and the first `count` of his friends.
    static void keepFriends(int count) {
        FriendMap& friends = View::pFacebook->UserFrndsInfo;
        std::vector<FriendMap::Row> kept;
        // The name is tested first, so the player's own row is kept without using up the count,
        // wherever it stands in the map.
        for (const FriendMap::Row& row : friends)
            if (row->userName == kOwnEntryName || count-- > 0) kept.push_back(row);
        // The rows were copied out above because clearing the map would otherwise lose them.
        friends.clear();
        for (const FriendMap::Row& row : kept) friends.add(row);
    }
    /// Long after any glide or bounce of before would have ended, the first row is at the top
    /// and answers a tap.
    void expectFirstRowOnTop(const float& offset, const std::vector<MailBoxAskSendInfo>& rows) {
        // The wait comes before the check so that leftover motion has time to shift the list. The
        // tap then shows that the row is also where the player sees it, not just that the offset
        // reads 0.
        game.wait(6);
        EXPECT_EQ(offset, 0);
        tickRow(0);
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows[0].bCheckbox);
    }
};

// The failed login leaves the 12 lives alone and the one that succeeds makes them 17. Logging out
// and in again keeps 17.
TEST_F(Friends, OnlyTheFirstLoginGivesLivesAndALogoutForgetsTheAccount) {
    failNext(Call::LogIn);
    logIn();
    EXPECT_FALSE(View::pFacebook->isFBLoginSucess());
    EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_LoginFailed);
    EXPECT_EQ(lives(), 12);

    press(View::But_MailBox_FBConnect);
    EXPECT_EQ(lives(), 17);
    EXPECT_EQ(View::pFacebook->getMEUserID(), platform::local::kLocalAccountId);
    EXPECT_EQ(View::listSendLife.size(), kSampleFriends.size());
    EXPECT_EQ(View::userProfilePicDict.at(kSampleFriends[0].id).width(), 100);

    press(View::But_HS_Settings);
    press(View::But_Settings_FBLogout);
    EXPECT_EQ(View::pFacebook->getMEUserID(), "");
    // The same button logs in again once the account has been forgotten.
    press(View::But_Settings_FBLogout);
    EXPECT_TRUE(View::pFacebook->isFBLoginSucess());
    EXPECT_EQ(lives(), 17);
}

// One gift was there from the start and five more come from the friends asked, so 0 lives become
// 6. The request in the same list adds none.
TEST_F(Friends, AskedLivesArriveInTheMailboxAndAreAcceptedOnce) {
    logIn();
    askEveryone();
    acceptAllMail();
    EXPECT_EQ(lives(), 6);
    EXPECT_FALSE(View::bHS_mailbox);

    press(View::But_HS_MailBox);
    EXPECT_TRUE(View::listAskSend.empty());
}

TEST_F(Friends, OneFailedDeletionLosesNoOtherGift) {
    logIn();
    askEveryone();
    // One of the six gifts cannot be deleted and so grants nothing: 5 lives now, and the sixth on
    // the second try. A gift counts only once its request is gone, or it could be accepted twice.
    failNext(Call::DeleteRequest);
    acceptAllMail();
    EXPECT_EQ(lives(), 5);
    acceptAllMail();
    EXPECT_EQ(lives(), 6);
}

TEST_F(Friends, GiftsBeyondTwentyLivesWaitInTheMailbox) {
    logIn();
    askEveryone();
    // From 18 lives there is room for two of the six gifts. The request is dealt with as well, so
    // 7 rows leave 4, and a second try at the limit changes nothing.
    setLives(18);
    acceptAllMail();
    EXPECT_EQ(lives(), 20);
    acceptAllMail();
    EXPECT_EQ(lives(), 20);
    EXPECT_EQ(View::listAskSend.size(), 4u);
    // A flag left set here would mean that a deletion is still thought to be under way although
    // none was needed.
    EXPECT_FALSE(View::bProcessDeleteAppReqCall);
}

TEST_F(Friends, AFailedSendKeepsTheWindowOpenForAnotherTry) {
    logIn();
    press(View::But_HS_SendLife);
    tickRow(1);
    EXPECT_TRUE(View::listSendLife.at(1).bCheckbox);

    platform::http::setReachable(false);
    press(View::But_SendLife_Accept);
    EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_SendFailed);
    ASSERT_TRUE(View::bHS_sendlife);

    platform::http::setReachable(true);
    tickRow(2);
    press(View::But_SendLife_Accept);
    EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_SendSuccess);
    EXPECT_FALSE(View::bHS_sendlife);
    // Sending a life costs the player none of his own.
    EXPECT_EQ(lives(), 17);
}

TEST_F(Friends, OfflineNoWindowOpensAndAnAcceptedGiftWaitsForTheNetwork) {
    logIn();
    press(View::But_HS_MailBox);
    press(View::But_Mail_CheckAll);
    platform::http::setReachable(false);
    press(View::But_Mail_Accept);
    EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_SendFailed);
    // The window may or may not have stayed open after the failure, and a press on the close
    // button makes sense only if it did.
    if (View::bHS_mailbox) press(View::But_MailBox_Close);

    for (const ZUQ_Button* opener : {&View::But_HS_MailBox, &View::But_HS_SendLife}) {
        press(*opener);
        EXPECT_TRUE(View::bNoInternetAlert);
        EXPECT_FALSE(View::bHS_mailbox || View::bHS_sendlife);
        press(View::But_NoInternetAlertOK);
    }
    EXPECT_EQ(lives(), 17);

    platform::http::setReachable(true);
    acceptAllMail();
    // The gift ticked while offline is granted exactly once, now that its deletion can get
    // through.
    EXPECT_EQ(lives(), 18);
    EXPECT_TRUE(View::listAskSend.empty());
}

TEST_F(Friends, AFailedAskBringsNoGifts) {
    logIn();
    failNext(Call::SendRequest);
    askEveryone();
    EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_RequestFailed);
    press(View::But_MailBox_Close);
    // Just the gift and the request that were there before are left.
    EXPECT_EQ(View::listAskSend.size(), 2u);
}

TEST_F(Friends, APlayerWithNoneIsNotLeftLoadingAndAnInviteRewardsTwiceADay) {
    platform::local::loseAllFriends();
    logIn();
    press(View::But_HS_SendLife);
    EXPECT_TRUE(View::isFbFriendListCompleted);
    EXPECT_TRUE(View::listSendLife.empty());

    // The hours add up: the first invite gives 2 lives (17 to 19), the one 11 hours later none,
    // and the one 13 hours after the first gives 2 again.
    for (const auto& [hoursLater, expected] : {std::pair{0, 19}, {11, 19}, {2, 21}}) {
        game.shiftUtc(hoursLater * 3600);
        game.frame();
        View::AppInviteSucess("");
        EXPECT_EQ(lives(), expected);
    }
    EXPECT_FALSE(View::bHS_sendlife);
}

TEST_F(Friends, ASendLifeListThatShrankOpensAtItsTop) {
    logIn();
    press(View::But_HS_SendLife);
    glideToTheEnd();
    // The list must still be moving when its window closes, or the test would prove nothing about
    // leftover motion.
    ASSERT_TRUE(isMoving(View::pScroller_SendLifeScroll));
    press(View::But_MailBox_Close);
    keepFriends(2);

    press(View::But_HS_SendLife);
    // The player's own row stays in the friend map but is not offered as someone to send a life
    // to.
    ASSERT_EQ(View::listSendLife.size(), 2u);
    expectFirstRowOnTop(View::SendLifeScroll_CurPos.y, View::listSendLife);
}

TEST_F(Friends, TheMailboxOpensAtItsTopAfterSomeGiftsWereAccepted) {
    logIn();
    askEveryone();
    press(View::But_HS_MailBox);
    ASSERT_EQ(View::listAskSend.size(), 7u);
    // Rows are ticked before the fling because tickRow relies on the list being at rest. These
    // three hold gifts, which gives 3 lives and leaves 4 of the 7 rows.
    for (const int row : {1, 2, 3}) tickRow(row);
    flingPastTheEnd();
    ASSERT_TRUE(isMoving(View::pScroller_MailBoxScroll));
    press(View::But_Mail_Accept);
    ASSERT_FALSE(View::bHS_mailbox);
    EXPECT_EQ(lives(), 3);

    press(View::But_HS_MailBox);
    ASSERT_EQ(View::listAskSend.size(), 4u);
    expectFirstRowOnTop(View::MailBoxScroll_CurPos.y, View::listAskSend);
}

TEST_F(Friends, OnlyPicturesThatArrivedAreCached) {
    const char* withoutPicture = kSampleFriends[0].id;
    const std::string png = Texture(100, 100).encodePng();
    // The first friend's picture answers with an error and an empty body, the others with a valid
    // PNG. A failed download must leave no entry under the friend's id.
    platform::http::serveLocally("local://pictures/", [=](const std::string& url, auto&) {
        return url.find(withoutPicture) == url.npos ? platform::http::Response{"", png}
                                                    : platform::http::Response{"gone", ""};
    });
    logIn();
    EXPECT_FALSE(View::pZuq_Textures->ImageDict.contains(withoutPicture));
    EXPECT_EQ(View::pZuq_Textures->GetTexture(kSampleFriends[1].id).width(), 100);
}

TEST_F(Friends, ALoginFromTheFreeTabOpensThePageThatWaitedToBeLiked) {
    // The flag says that the page is waiting. A login from the mailbox leaves it set and opens
    // nothing; the one from the free-life window opens the page and clears it.
    View::bLikeReGamePage = true;
    logIn();
    EXPECT_FALSE(View::bHS_like);

    press(View::But_HS_FreeLife);
    View::pFacebook->FBLogin(View::FBLoginCompleted, View::FBLoginFailed);
    game.wait(0.1);
    EXPECT_TRUE(View::bHS_like);
    EXPECT_FALSE(View::bLikeReGamePage);
}

TEST_F(Friends, AStoryWithTagsAsksForPermissionUntilItIsGivenAndThenForTheFriends) {
    logIn();
    View::postFeedStory(MissionCompleted, "5", "0");
    View::bnormalFeedShare = false;
    game.wait(1.5);
    // The first request for permission fails, which raises the alert. Its Yes button asks again,
    // and this time the choice of friends follows.
    failNext(Call::Permissions);
    press(View::But_postFB_Yes);
    ASSERT_TRUE(View::bpermissionAlert);
    press(View::But_permission_Yes);
    ASSERT_TRUE(View::bFeedInviteFriendAlert);

    // The clicks go straight to the handler, with no frames in between. After two steps forward,
    // check-all ticks a single friend, so it does not reach the whole list.
    for (ZUQ_Button* button :
         {&View::But_feedInvite_Next, &View::But_feedInvite_Next, &View::But_feedInvite_Checkall})
        view().OnButtonClick(*button);
    EXPECT_EQ(std::ranges::count(*View::fbList, true, &FBFriendInfoList::isCheckBoxTicked), 1);
    // Submitting from an earlier page shows that the tick survives paging.
    view().OnButtonClick(View::But_feedInvite_Prev);
    view().OnButtonClick(View::But_feedInvite_Submit);
    game.wait(2);
    EXPECT_FALSE(View::bFeedInviteFriendAlert);
    EXPECT_EQ(ZUQ_Preference::getInstance()->_Get(ZUQ_Constants::playerPref_feedShareCount, 0), 1);
}

TEST_F(Friends, AStrangersIdCannotSteerThePictureRequest) {
    std::string asked;
    platform::http::serveLocally("local://pictures/", [&](const std::string& url, auto&) {
        asked = url;
        return platform::http::Response{};
    });
    View::pFacebook->requestPicture("../me?x#");
    // Dots, slash, question mark and hash are all percent-encoded, so the id stays one path
    // segment. Left as they are, they could climb to another path, start a query or cut off the
    // size parameters.
    EXPECT_EQ(asked, "local://pictures/%2E%2E%2Fme%3Fx%23/picture?width=100&height=100");
}

TEST_F(Friends, AMilestoneCountsAsPostedOnlyWhenItWas) {
    const auto postedMilestones = [] {
        return ZUQ_Preference::getInstance()->_Get(ZUQ_Constants::playerPref_feedShareCount, 0);
    };
    // Nobody is logged in yet, so no offer to post appears.
    View::postFeedStory(MissionCompleted, "15", "0");
    EXPECT_FALSE(View::bPostFBAlert);

    logIn();
    failNext(Call::Story);
    // The failed post leaves the stored value at 0 and the repeated one makes it 3. Mission 5
    // stored 1 in the test above, so the value follows the milestone and does not count posts.
    for (const int expected : {0, 3}) {
        View::postFeedStory(MissionCompleted, "15", "0");
        game.wait(1.5);
        press(View::But_postFB_Yes);
        EXPECT_FALSE(View::bPostFBAlert);
        EXPECT_EQ(postedMilestones(), expected);
    }

    View::postFeedStory(ChaseScore, "0", "1.23 Million");
    EXPECT_TRUE(View::feedStoryLink().ends_with("/crossedscore/1.23%20Million/0")) << View::feedStoryLink();
}

}  // namespace

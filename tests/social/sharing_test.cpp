/*
 * Shares the game through each channel and watches the balance of lives. A share opens a link or
 * calls a service at once, but its life comes about half a minute later, at most once a day per
 * channel, so the tests wait 35 seconds before they look. The pending reward is stored, which lets
 * it survive a restart and a change of the clock.
 */
#include "platform/http.h"
#include "platform/local/service_calls.h"
#include "platform/system.h"
#include "playtest/navigation.h"
#include "store/day_count_down.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using playtest::GameDriver;
using playtest::press;

void openShareWindow(GameDriver& game) {
    press(game, View::But_HS_Menu);
    game.wait(2);
    press(game, View::But_Menu_Share);
    game.wait(1.5);
}

using Sharing = BootedGame;

TEST_F(Sharing, AChannelGivesItsLifeOnceADayHalfAMinuteAfterTheShare) {
    openShareWindow(game);
    press(game, View::btn_MailShare);
    EXPECT_TRUE(platform::openedUrls().at(0).starts_with("mailto:?subject=Brankvel"));
    game.wait(25);
    EXPECT_EQ(Balances::now().lives, 12);
    game.wait(10);
    EXPECT_EQ(Balances::now().lives, 13);

    // A second share on the same day adds nothing; one a day later makes 14.
    for (const auto& [secondsLater, lives] : {std::pair{0, 13}, {kSecondsPerDay, 14}}) {
        game.shiftUtc(secondsLater);
        press(game, View::btn_MailShare);
        game.wait(35);
        EXPECT_EQ(Balances::now().lives, lives);
    }
}

TEST_F(Sharing, ARewardEarnedWhileTheClockWasYearsAheadWaitsUntilItPassesThatMomentAgain) {
    game.shiftUtc(2000.0 * kSecondsPerDay);
    openShareWindow(game);
    press(game, View::btn_MailShare);
    // The reward fell due by the advanced clock, so after the clock is set back that moment lies
    // 2000 days ahead. It is paid once the clock gets there again.
    game.shiftUtc(-2000.0 * kSecondsPerDay);
    game.wait(35);
    EXPECT_EQ(Balances::now().lives, 12);
    game.shiftUtc(2000.0 * kSecondsPerDay);
    game.wait(35);
    EXPECT_EQ(Balances::now().lives, 13);
}

TEST_F(Sharing, TheNetworkLogsInFirstAndRewardsOnlyAShareThatGotThrough) {
    openShareWindow(game);
    press(game, View::btn_fbLog);
    // Taken after the first press, which only logs in, so that lives given for the login are not
    // counted as a share reward.
    const Balances loggedIn = Balances::now();

    platform::local::failNext(platform::local::Call::Share);
    // The failed share gives 0, the next one 2, and the third, on the same day, no more. The
    // numbers are totals since the login, not gains per share.
    for (const int lives : {0, 2, 2}) {
        press(game, View::btn_fbLog);
        game.wait(35);
        EXPECT_EQ(Balances::gainedSince(loggedIn), Balances{.lives = lives});
    }
}

TEST_F(Sharing, OfflineOnlyATextMessageGoesOut) {
    openShareWindow(game);
    platform::http::setReachable(false);
    for (const ZUQ_Button* button :
         {&View::btn_fbLog, &View::btn_Whatsapp, &View::btn_Twitter, &View::btn_MailShare}) {
        press(game, *button);
        EXPECT_TRUE(View::bNoInternetAlert) << button->getID();
        press(game, View::But_NoInternetAlertOK);
    }
    press(game, View::btn_SMSShare);
    game.wait(35);
    ASSERT_EQ(platform::openedUrls().size(), 1u);
    EXPECT_TRUE(platform::openedUrls()[0].starts_with("sms:?&body="));
    // The link inside the message is encoded, so its question mark and equals sign are not read as
    // part of the sms link.
    EXPECT_TRUE(platform::openedUrls()[0].ends_with("share.php%3Ftype%3D3")) << platform::openedUrls()[0];
    EXPECT_EQ(Balances::now().lives, 13);
}

TEST_F(Sharing, AMissingAppShowsANoticeAndGivesNothing) {
    openShareWindow(game);
    press(game, View::btn_Whatsapp);
    EXPECT_TRUE(View::bAppNotInstalledAlert);
    // Long enough for a reward to have come if one were pending, and for the notice to go away by
    // itself.
    game.wait(35);
    EXPECT_FALSE(View::bAppNotInstalledAlert);
    EXPECT_EQ(Balances::now().lives, 12);
}

// Each launch runs in its own process, so the shared profile folder is all that passes from one to
// the next. The first ends before its reward is due.
TEST(SharingAcrossRestart, APendingRewardArrivesAtTheNextLaunch) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        openShareWindow(game);
        press(game, View::btn_Twitter);
    });
    // Both launches start ten minutes after the default time. The second still finds 13 lives, so
    // the reward is not paid again.
    for (int launch = 0; launch < 2; ++launch) {
        inOwnProcess({.dataFolder = profile.path, .utc = playtest::Options{}.utc + 600},
                     [](GameDriver& game) {
                         bootToHome(game);
                         EXPECT_EQ(Balances::now().lives, 13);
                     });
    }
}

}  // namespace

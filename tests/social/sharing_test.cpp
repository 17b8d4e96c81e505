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

    for (const auto& [secondsLater, lives] : {std::pair{0, 13}, {kSecondsPerDay, 14}}) {
        game.shiftUtc(secondsLater);
        press(game, View::btn_MailShare);
        game.wait(35);
        EXPECT_EQ(Balances::now().lives, lives);
    }
}

TEST_F(Sharing, AMissingAppShowsANoticeAndGivesNothing) {
    openShareWindow(game);
    press(game, View::btn_Whatsapp);
    EXPECT_TRUE(View::bAppNotInstalledAlert);
    game.wait(35);
    EXPECT_FALSE(View::bAppNotInstalledAlert);
    EXPECT_EQ(Balances::now().lives, 12);
}

TEST(SharingAcrossRestart, APendingRewardArrivesAtTheNextLaunch) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        openShareWindow(game);
        press(game, View::btn_Twitter);
    });
    for (int launch = 0; launch < 2; ++launch) {
        inOwnProcess({.dataFolder = profile.path, .utc = playtest::Options{}.utc + 600},
                     [](GameDriver& game) {
                         bootToHome(game);
                         EXPECT_EQ(Balances::now().lives, 13);
                     });
    }
}

}  // namespace

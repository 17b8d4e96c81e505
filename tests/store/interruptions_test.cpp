// Going to the background, and the videos that interrupt a run or its result.

#include "core/preference.h"
#include "platform/local/ad_requests.h"
#include "platform/local/video_card.h"
#include "platform/system.h"
#include "playtest/navigation.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using Interruptions = BootedGame;

TEST_F(Interruptions, ARunHoldsALifeWhileAwayAndGivesBackOnlyWhatItTook) {
    playtest::startChase(game);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    // With 5 lives the count goes to 4 and back to 5. With 0 there is nothing to take, so the
    // return must not make a life out of nothing.
    for (const int lives : {5, 0}) {
        setLives(lives);
        game.setInBackground(true);
        EXPECT_EQ(Balances::now().lives, std::max(lives - 1, 0));
        game.setInBackground(false);
        EXPECT_EQ(Balances::now().lives, lives);
        EXPECT_EQ(View::nScreenMode, Screen_PauseScreen);
    }
}

TEST_F(Interruptions, AReturnShowsAnAdButNotToANewcomerNorTheFirstTimeNorAfterSharing) {
    // Goes away and comes back once, and tells by the number of ad requests whether that return
    // asked for one.
    const auto returnShowsAd = [this] {
        const std::size_t requests = platform::local::adRequests().size();
        game.setInBackground(true);
        game.setInBackground(false);
        return platform::local::adRequests().size() > requests;
    };
    EXPECT_FALSE(returnShowsAd());
    EXPECT_FALSE(returnShowsAd());
    // Ends the player's time as a newcomer. The next return is then the first that could show an
    // ad and is let off, and the one after it shows one.
    game.shiftUtc(400);
    EXPECT_FALSE(returnShowsAd());
    EXPECT_TRUE(returnShowsAd());
    // Holds back the ad for a single return; the game sets the flag again by itself, as the last
    // line shows.
    hero().bCanShowAdOnForeGround = false;
    EXPECT_FALSE(returnShowsAd());
    EXPECT_TRUE(returnShowsAd());
}

TEST_F(Interruptions, TheNewestVersionIsAskedForAtTheStart) {
    EXPECT_EQ(ZUQ_Preference::getInstance()->_Get(C::playerPref_Game_Version_Php, ""),
              platform::appVersion());
}

TEST_F(Interruptions, AVideoRevivesForFreeAndAnotherDoublesTheCoins) {
    constexpr double kWholeVideo = platform::local::kVideoSeconds + 0.2;
    playtest::startChase(game);
    // Nobody steers here, so the run ends at an obstacle by itself.
    ASSERT_TRUE(reachScreen(game, Screen_SurviveScreen, 120));
    game.wait(1.5);
    const int keys = C::nTotKeysCount;
    playtest::press(game, View::But_Survive_Watchvideo);
    EXPECT_TRUE(reachScreen(game, Screen_GameScreen, kWholeVideo + 5));
    EXPECT_EQ(C::nTotKeysCount, keys);

    // Makes sure that there is something to double, even if the run picked up no coins.
    C::nNoOfCollectedCoins += 37;
    ASSERT_TRUE(reachScreen(game, Screen_GameOverScreen, 180));
    game.wait(6);
    const int runCoins = C::nNoOfCollectedCoins;
    const Balances before = Balances::now();
    // The second press must change nothing. With 37 coins the wallet gains 37 and the run shows
    // 74; doubling twice would show 148.
    for (int press = 0; press < 2; ++press) {
        playtest::press(game, View::But_CoinWatchVideo);
        game.wait(kWholeVideo);
    }
    EXPECT_EQ(Balances::gainedSince(before), Balances{.coins = runCoins});
    EXPECT_EQ(C::nNoOfCollectedCoins, 2 * runCoins);
}

}  // namespace

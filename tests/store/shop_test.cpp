/*
 * Buys from the shop's tabs the way a player does and compares the change in the balances with the
 * offer. Offers on the store, combo and free tabs are paid for by watching a video, boosts with
 * coins, keys or lives. Most tests open a tab and then use watchRow(), which taps a row, waits for
 * the length of a video and returns the change, so a price shows up as a negative amount and a
 * refused purchase as no change. The last test ends the process at awkward moments and looks at
 * what the next start finds.
 */
#include "store/shop.h"
#include "core/translator.h"
#include "platform/engine/overlay.h"
#include "platform/http.h"
#include "shopping.h"
#include "store/wallet.h"

namespace {

using C = ZUQ_Constants;
using Shop = BootedGame;

TEST_F(Shop, EveryOfferGrantsWhatItShows) {
    openTab(game, View::But_Store);
    int row = 0;
    // In the order of the rows. Fields not named are 0, so an offer that also gave something else
    // would fail; the empty one at the end is a row that changes no balance.
    for (const Balances& grant :
         {Balances{.coins = 125'000}, {.keys = 300}, {.lives = 100}, {.spins = 25}, {}})
        EXPECT_EQ(watchRow(game, row++), grant) << "store row " << row;

    openTab(game, View::But_Combo);
    row = 0;
    // Here the amounts stand for coins, keys and lives in that order: {50'000, 0, 30} is a deal of
    // coins and lives without keys.
    for (const Balances& grant : {Balances{25'000, 25},
                                  {50'000, 0, 30},
                                  {0, 100, 50},
                                  {150'000, 150, 150},
                                  {75'000, 50},
                                  {0, 75, 75},
                                  {}})
        EXPECT_EQ(watchRow(game, row++), grant) << "deal " << row;

    openTab(game, View::But_Free);
    EXPECT_EQ(watchRow(game, 0), Balances{.lives = 1});
    EXPECT_EQ(watchRow(game, 2), Balances{});
}

TEST_F(Shop, AComboIsHadOnceAndNeverLowersItsBoost) {
    // Already at level 3 before the deals are taken, so that one of them could lower it.
    hero().setBoostLevel(Boost_MedPlus, 3);
    openTab(game, View::But_Combo);
    watchRow(game, 4);
    watchRow(game, 5);
    EXPECT_EQ(C::Multiplier_Score, 3);
    EXPECT_EQ(C::nUpgrade_CurState[Boost_MedPlus], 3);

    // A deal that was taken no longer starts a video.
    tapRow(game, 4);
    EXPECT_FALSE(platform::engine::isOverlayShowing());
    const Balances before = Balances::now();
    // Calls the grant itself, past the button, to show that it too refuses a deal that was already
    // taken.
    hero().Hero_Deals_Save6();
    EXPECT_EQ(Balances::now(), before);
}

TEST_F(Shop, OfflineAnOfferOnlyRaisesTheAlert) {
    openTab(game, View::But_Store);
    // Cut off after the tab is open, so it is the tap on the row that notices.
    platform::http::setReachable(false);
    EXPECT_EQ(watchRow(game, 0), Balances{});
    EXPECT_TRUE(View::bNoInternetAlert);
}

TEST_F(Shop, EachBoostCostsItsPriceAndTakesEffect) {
    struct Case {
        Balances price;
        // A function, so that the value is read after the purchase and not when the table is
        // built.
        std::function<float()> effect;
        float expected;
    };
    const Case cases[] = {
        {{.keys = -20}, [] { return C::Multiplier_Bottle; }, 1.2f},
        {{.coins = -50'000}, [] { return C::Multiplier_Ball; }, 1.2f},
        {{.lives = -25}, [] { return C::Multiplier_MedPlus; }, 0.07f},
        {{.lives = -15}, [] { return C::Multiplier_MedKit; }, 0.13f},
        {{.coins = -75'000}, [] { return C::Multiplier_Score; }, 2},
        {{.coins = -40'000}, [] { return C::fCoin_2x_TotTime; }, 15},
        {{.coins = -25'000}, [] { return C::fCoin_3x_TotTime; }, 15},
        {{.coins = -30'000}, [] { return C::fMagnetPowerTotTime; }, 20},
        {{.keys = -10}, [] { return C::fInvisbleMode_TotTime; }, 15},
    };
    // More than the whole table costs, which is 220,000 coins, 30 keys and 40 lives, so no row
    // fails for want of money.
    deposit(Currency_Coins, 500'000);
    deposit(Currency_Keys, 100);
    deposit(Currency_Lives, 100);
    openTab(game, View::But_Boost);

    int row = 0;
    for (const Case& boost : cases) {
        EXPECT_EQ(watchRow(game, row), boost.price) << row;
        EXPECT_FLOAT_EQ(boost.effect(), boost.expected) << row;
        // The animation of one upgrade has to end before the next row is tapped.
        ASSERT_TRUE(game.waitUntil([] { return !View::bBoostUpgradeAnim; }, 10));
        ++row;
    }
    // The row after the nine boosts sells nothing.
    EXPECT_EQ(watchRow(game, row), Balances{});

    // At the top level there is no further step to buy: the tap costs nothing, and it does not
    // complain about a shortfall either.
    hero().setBoostLevel(Boost_Shield, kTopBoostLevel);
    EXPECT_EQ(watchRow(game, Boost_Shield), Balances{});
    EXPECT_FALSE(View::bUpgradeAlert);
}

TEST_F(Shop, ABoostOutOfReachSaysWhatIsMissing) {
    // Fills up to exactly 19 keys, whatever the player starts with. The bottle boost costs 20, so
    // one is missing.
    deposit(Currency_Keys, 19 - C::nTotKeysCount);
    openTab(game, View::But_Boost);
    EXPECT_EQ(watchRow(game, Boost_Bottle), Balances{});
    EXPECT_TRUE(View::bUpgradeAlert);
    // The alert's own fields keep the plural even for one; the singular comes from
    // shortfallLine(), checked next.
    EXPECT_EQ(View::sUpgradeAlertItemCount + " " + View::sUpgradeAlertItemName, "1 Keys");
    EXPECT_THAT(shortfallLine(Currency_Keys, "1"),
                testing::EndsWith(" " + ZUQ_Hero::pZuqTranslator->getString("Key")))
        << "one short is one key";

    playtest::press(game, View::But_Upgrade_Cancel);
    EXPECT_TRUE(game.waitUntil([] { return !View::bUpgradeAlert; }, 2));
}

TEST_F(Shop, TheShortcutsForKeysAndLivesShowTheirRows) {
    playtest::press(game, View::But_HS_Menu);
    for (const ZUQ_Button* shortcut : {&View::But_Menu_Key, &View::But_Menu_life}) {
        game.wait(1);
        playtest::press(game, *shortcut);
        ASSERT_EQ(View::nScreenMode, Screen_PurchaseScreen);
        // 3 is the place that tapRow() gives the list for row 0.
        EXPECT_NEAR(View::purchaseWindow_CurPos.y, 3, 4) << "all four rows fit, so the list stays at its top";
        game.back();
    }
}

TEST_F(Shop, LeavingDuringACountUpAndSpendingLosesAndDoublesNothing) {
    openTab(game, View::But_Store);
    watchRow(game, 0);
    // Long enough for the video to be over and the coins to be counting up, with the sound
    // playing; leaving has to stop it.
    game.wait(1.2);
    EXPECT_TRUE(hero()._AudioSource2->isPlaying());
    playtest::press(game, View::But_DailyChallenge_Back);
    EXPECT_FALSE(hero()._AudioSource2->isPlaying());

    // Spends while the count-up has just been cut short. 100 + 125,000 - 100 + 125,000 makes the
    // 250,000 below; a count-up that wrote back an old total would undo the spending.
    ASSERT_TRUE(trySpend(Currency_Coins, 100));
    openTab(game, View::But_Store);
    watchRow(game, 0);
    game.wait(4);
    EXPECT_EQ(C::nTotNoOfCoins, 250'000);
    EXPECT_FALSE(View::bPurchaseWindow_coinAdd);
}

TEST_F(Shop, TheMoreGamesWindowCoversItUntilClosed) {
    openTab(game, View::But_Free);
    // Set directly, with the shop still open underneath. The same tap that gives nothing now gives
    // a life once the window is closed.
    View::bHS_moregames = true;
    EXPECT_EQ(watchRow(game, 0), Balances{});
    playtest::press(game, View::btn_MoregameClose);
    EXPECT_EQ(watchRow(game, 0), Balances{.lives = 1});
}

// Four processes share one data folder, and each starts from what the one before had saved when it
// was killed.
TEST(ShopAcrossRestart, AKillLeavesEachPurchaseWholeOrUndone) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        openTab(game, View::But_Combo);
        tapRow(game, 4);
        // Still within the video, so the deal is not yet earned and the next start finds the 100
        // coins of a new player.
        game.wait(1);
        killApplication();
    });
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(C::nTotNoOfCoins, 100);
        openTab(game, View::But_Combo);
        tapRow(game, 4);
        // Killed as soon as the coins appear. The next start must then find the whole deal: the
        // coins, the score boost and the deal marked as taken.
        EXPECT_TRUE(game.waitUntil([] { return C::nTotNoOfCoins > 100; }, 5));
        killApplication();
    });
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(C::nTotNoOfCoins, 75'100);
        EXPECT_EQ(C::Multiplier_Score, 3);
        EXPECT_EQ(hero().nDealComboOffer_1, 0);
        openTab(game, View::But_Boost);
        tapRow(game, Boost_Magnet);
        killApplication();
    });
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        // 75,100 less the 30,000 for the magnet. The process ended right after the tap, so price
        // and effect must have been saved together.
        EXPECT_EQ(C::nTotNoOfCoins, 45'100);
        EXPECT_EQ(C::fMagnetPowerTotTime, 20);
    });
}

}  // namespace

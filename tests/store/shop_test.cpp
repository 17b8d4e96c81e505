#include "platform/engine/overlay.h"
#include "platform/http.h"
#include "platform/local/video_card.h"
#include "playtest/navigation.h"
#include "store/wallet.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using playtest::GameDriver;

void openTab(GameDriver& game, const ZUQ_Button& tab) {
    if (View::nScreenMode != Screen_PurchaseScreen) playtest::press(game, View::But_HS_Shop);
    game.wait(1.5);
    playtest::press(game, tab);
    game.wait(1.5);
}

/// Scrolls the row to the top of the list and taps its button.
void tapRow(GameDriver& game, int row) {
    View::pScroller_PuchaseWindow.forceStopFlingAction();
    View::purchaseWindow_CurPos.y = 3 - 57.0f * row;
    game.tap({270, 125});
}

Balances watchRow(GameDriver& game, int row) {
    const Balances before = Balances::now();
    tapRow(game, row);
    game.wait(platform::local::kVideoSeconds + 0.2);
    if (View::bAchievementAlert) {
        game.wait(2);
        game.back();
        game.wait(2);
    }
    return Balances::gainedSince(before);
}

using Shop = BootedGame;

TEST_F(Shop, EveryOfferGrantsWhatItShows) {
    openTab(game, View::But_Store);
    int row = 0;
    for (const Balances& grant :
         {Balances{.coins = 125'000}, {.keys = 300}, {.lives = 100}, {.spins = 25}, {}})
        EXPECT_EQ(watchRow(game, row++), grant) << "store row " << row;

    openTab(game, View::But_Combo);
    row = 0;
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
    hero().setBoostLevel(Boost_MedPlus, 3);
    openTab(game, View::But_Combo);
    watchRow(game, 4);
    watchRow(game, 5);
    EXPECT_EQ(C::Multiplier_Score, 3);
    EXPECT_EQ(C::nUpgrade_CurState[Boost_MedPlus], 3);

    tapRow(game, 4);
    EXPECT_FALSE(platform::engine::isOverlayShowing());
    const Balances before = Balances::now();
    hero().Hero_Deals_Save6();
    EXPECT_EQ(Balances::now(), before);
}

TEST_F(Shop, OfflineAnOfferOnlyRaisesTheAlert) {
    openTab(game, View::But_Store);
    platform::http::setReachable(false);
    EXPECT_EQ(watchRow(game, 0), Balances{});
    EXPECT_TRUE(View::bNoInternetAlert);
}

TEST_F(Shop, EachBoostCostsItsPriceAndTakesEffect) {
    struct Case {
        Balances price;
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
    deposit(Currency_Coins, 500'000);
    deposit(Currency_Keys, 100);
    deposit(Currency_Lives, 100);
    openTab(game, View::But_Boost);

    int row = 0;
    for (const Case& boost : cases) {
        EXPECT_EQ(watchRow(game, row), boost.price) << row;
        EXPECT_FLOAT_EQ(boost.effect(), boost.expected) << row;
        ASSERT_TRUE(game.waitUntil([] { return !View::bBoostUpgradeAnim; }, 10));
        ++row;
    }
    EXPECT_EQ(watchRow(game, row), Balances{});

    hero().setBoostLevel(Boost_Shield, kTopBoostLevel);
    EXPECT_EQ(watchRow(game, Boost_Shield), Balances{});
    EXPECT_FALSE(View::bUpgradeAlert);
}

TEST_F(Shop, ABoostOutOfReachSaysWhatIsMissing) {
    deposit(Currency_Keys, 19 - C::nTotKeysCount);
    openTab(game, View::But_Boost);
    EXPECT_EQ(watchRow(game, Boost_Bottle), Balances{});
    EXPECT_TRUE(View::bUpgradeAlert);
    EXPECT_EQ(View::sUpgradeAlertItemCount + " " + View::sUpgradeAlertItemName, "1 Keys");

    playtest::press(game, View::But_Upgrade_Cancel);
    EXPECT_TRUE(game.waitUntil([] { return !View::bUpgradeAlert; }, 2));
}

TEST(ShopAcrossRestart, AGrantSurvivesQuittingDuringItsCountUp) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        openTab(game, View::But_Combo);
        watchRow(game, 4);
    });
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(C::nTotNoOfCoins, 75'100);
        EXPECT_EQ(C::Multiplier_Score, 3);
        EXPECT_EQ(hero().nDealComboOffer_1, 0);
    });
}

}  // namespace

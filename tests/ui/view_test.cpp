#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "support/fixtures.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;

TEST_F(BootedGame, EveryPictureOfTheTextureTableExists) {
    EXPECT_GT(View::pZuq_Textures->ImageDict.size(), 200u);
    for (const auto& [key, picture] : View::pZuq_Textures->ImageDict) EXPECT_TRUE(picture) << key;
    for (const Texture& medal : View::rankbg) EXPECT_TRUE(medal);
}

class Carousel : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        game.tap({270, 445});
        ASSERT_EQ(View::nScreenMode, Screen_Menu);
        game.wait(0.2);
    }

    void settleOn(int hero) {
        game.wait(1);
        EXPECT_EQ(View::centre_character, hero);
        EXPECT_EQ(View::HScam_cur_angle, 270 + 20 * hero);
    }
};

TEST_F(Carousel, TurnsByArrowDragAndFlickAndSnapsToAHero) {
    game.tap({298, 95});
    settleOn(1);
    game.drag({240, 100}, {210, 100}, 1);
    settleOn(1);
    game.drag({240, 100}, {120, 100}, 1);
    settleOn(2);
    game.drag({140, 100}, {180, 100}, 0.05);
    settleOn(1);
    game.drag({240, 300}, {60, 100}, 0.05);
    settleOn(1);
}

TEST_F(Carousel, ANewTouchEndsAFling) {
    game.drag({180, 100}, {150, 100}, 0.05);
    ASSERT_TRUE(View::bfling);
    game.tap({160, 100});
    EXPECT_FALSE(View::bfling);
}

TEST_F(Carousel, AFlickTooQuickToBeSeenMovingGoesItsOwnWay) {
    game.drag({240, 100}, {120, 100}, 1);
    settleOn(1);
    View::character_Selection_movement(sx(100), sy(100), platform::Touch_Began);
    View::character_Selection_movement(sx(200), sy(100), platform::Touch_Ended);
    settleOn(0);
}

TEST_F(Carousel, AHeroTooDearLeadsToTheShopAndIsNotPlayed) {
    game.tap({298, 95});
    settleOn(1);
    game.tap({160, 210});
    EXPECT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    game.back();
    game.back();
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(hero().nHeroIndex, 0);
}

TEST(Heroes, OneBoughtAndChosenIsPlayedAfterARestart) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        ZUQ_Constants::nTotNoOfCoins = 50'000;
        for (const Vec2& button : {Vec2(270, 445), Vec2(298, 95), Vec2(160, 210), Vec2(160, 210)}) {
            game.tap(button);
            game.wait(1.5);
        }
        EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
        EXPECT_EQ(hero().nHeroIndex, 1);
    });
    inOwnProcess({.dataFolder = profile.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(hero().nHeroIndex, 1);
        EXPECT_EQ(ZUQ_Constants::nTotNoOfCoins, 0);
    });
}

TEST(Heroes, ADamagedSaveFallsBackToTheFirst) {
    for (const char* owned : {"1~1~1~1~1~1", "1~x~1~0~0"}) {
        inOwnProcess({}, [owned](playtest::GameDriver& game) {
            ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_hero_purchase, owned);
            ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_hero_menu, 7);
            bootToHome(game);
            EXPECT_EQ(View::ready_character_idx, (std::array{1, 0, 0, 0, 0}));
            EXPECT_EQ(hero().nHeroIndex, 0);
        });
    }
}

}  // namespace

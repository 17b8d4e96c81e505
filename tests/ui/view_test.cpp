/*
 * Boots the whole game, plays its menus by taps and drags, and reads the outcome from static
 * members of the view and the constants. The first tests compare the booted textures and buttons
 * with what each screen expects, the carousel tests start from the hero menu, and the last ones
 * buy a hero or load saved ones. Taps use layout units, so the same points serve windows of
 * different sizes. Since static state lasts as long as its process, the tests of saved data run
 * each session in a process of its own.
 */
#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "support/fixtures.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using View = ZUQ_GameView;

TEST_F(BootedGame, EveryPictureOfTheTextureTableExists) {
    // Guards the loop below, which would pass on an empty table.
    EXPECT_GT(View::pZuq_Textures->ImageDict.size(), 200u);
    for (const auto& [key, picture] : View::pZuq_Textures->ImageDict) EXPECT_TRUE(picture) << key;
    for (const Texture& medal : View::rankbg) EXPECT_TRUE(medal);
}

// Its entrance lasts three seconds but is plain, so it takes touches at once; it turns ten times in
// five seconds, every seven.
TEST_F(BootedGame, TheHomeSettingsButtonStandsStillAndThenSpinsAroundItsMiddle) {
    const ZUQ_Button& settings = View::But_HS_Settings;
    EXPECT_EQ(settings.nStartupAnimationType, Entrance_None);
    EXPECT_EQ(settings.fStartUpAnimTotTime, 3);
    EXPECT_FALSE(settings.bStartupAnim);
    EXPECT_EQ(settings.nStaticAnimationType, Attention_Spin);
    EXPECT_EQ(settings.fStaticAnimTotTime, 5);
    // The gap counts from one start to the next: 5 seconds of spinning and 2 of rest.
    EXPECT_EQ(settings.fStaticAnimGap, 7);
    EXPECT_EQ(settings.fRotSpd, 10);
    EXPECT_EQ(settings.RotationPivot, platform::Vec2(0.5f, 0.5f));
}

// Each button enters and calls for attention as its screen was designed, with the times kept even
// where the kind is plain or still.
TEST_F(BootedGame, ButtonsKeepTheEntranceAndCallForAttentionOfTheirScreen) {
    struct Case {
        const char* name;
        const ZUQ_Button& button;
        int entrance;
        float entranceSeconds;
        int attention;
        float attentionSeconds, pause;
    };
    const Case cases[] = {
        {"home shop", View::But_HS_Shop, Entrance_None, 1, Attention_None, 5, 2},
        {"home missions icon", View::But_HS_Missions_Icon, Entrance_None, 1, Attention_None, 5, 2},
        {"home free life", View::But_HS_FreeLife, Entrance_FromRight, 1, Attention_None, 5, 2},
        {"home social leaderboard", View::But_HS_FBLB, Entrance_Grow, 1.5f, Attention_None, 5, 3},
        {"settings music", View::But_Settings_Music, Entrance_None, 5, Attention_None, 5, 2},
        {"settings nickname", View::But_Settings_EditNickName, Entrance_None, 0, Attention_None, 0, 0},
        {"settings close", View::But_settingsClose, Entrance_None, 5, Attention_None, 5, 2},
        {"language row", View::But_Language_Germ, Entrance_None, 5, Attention_None, 5, 2},
        {"language OK", View::But_Language_OK, Entrance_None, 5, Attention_None, 5, 2},
        {"menu back", View::But_Menu_back, Entrance_None, 0.75f, Attention_PopUp, 1, 5},
        {"menu coins", View::But_Menu_Coin, Entrance_None, 0.75f, Attention_None, 0, 0},
        {"menu price", View::But_Menu_Select, Entrance_FromLeft, 2, Attention_None, 0, 0},
        {"menu game services", View::But_Menu_GoogleLB, Entrance_None, 2, Attention_None, 1, 2},
        {"menu social leaderboard", View::But_Menu_FBLB, Entrance_None, 1.5f, Attention_None, 1, 2},
        {"leaderboard close", View::But_GoogleLB_Alertclose, Entrance_None, 1.5f, Attention_None, 0, 0},
        {"leaderboard invite", View::btnFBLeaderBoardInvite, Entrance_None, 5, Attention_None, 5, 2},
        {"share", View::btn_Twitter, Entrance_None, 5, Attention_None, 5, 2},
        {"mailbox close", View::But_MailBox_Close, Entrance_None, 5, Attention_None, 5, 2},
        {"exit OK", View::But_Exit_Ok, Entrance_None, 2, Attention_None, 5, 2},
        {"sorry quit", View::But_sorryAlert_Quit, Entrance_None, 0.75f, Attention_None, 0, 0},
        {"wheel home", View::But_LuckyWheel_Home, Entrance_None, 0.75f, Attention_PopUp, 1, 5},
        {"wheel spins", View::But_LuckyWheel_SpinCount, Entrance_None, 0.75f, Attention_None, 1, 5},
        {"daily challenge back", View::But_DailyChallenge_Back, Entrance_None, 5, Attention_None, 5, 2},
        {"pause resume", View::But_Pause_Resume, Entrance_None, 5, Attention_None, 5, 2},
        {"save me with a key", View::But_Survive_UseKey, Entrance_None, 5, Attention_None, 5, 2},
        {"no lives free", View::But_NoLives_GetFree, Entrance_None, 5, Attention_None, 5, 2},
        {"not enough keys close", View::But_NotEnoughKeys_Close, Entrance_None, 5, Attention_None, 5, 2},
        {"game over retry", View::But_GameoverscreenRestart, Entrance_None, 5, Attention_None, 5, 2},
        {"coin video", View::But_CoinWatchVideo, Entrance_None, 0.75f, Attention_PopUp, 1, 5},
        {"map back", View::But_Mapback, Entrance_None, 0.75f, Attention_PopUp, 1, 5},
        {"skip level", View::But_MissionFailedSkip, Entrance_None, 0.75f, Attention_None, 1, 5},
        {"score retry", View::But_GetScoreRetry, Entrance_None, 0.75f, Attention_None, 0, 0},
        {"shop back", View::But_BackpurchaseWindow, Entrance_None, 5, Attention_None, 5, 2},
    };
    for (const Case& expected : cases) {
        // Adds the row's name to each failure, as the compared values alone would not tell which
        // button is meant.
        SCOPED_TRACE(expected.name);
        const ZUQ_Button& button = expected.button;
        EXPECT_EQ(button.nStartupAnimationType, expected.entrance);
        EXPECT_EQ(button.fStartUpAnimTotTime, expected.entranceSeconds);
        EXPECT_EQ(button.nStaticAnimationType, expected.attention);
        EXPECT_EQ(button.fStaticAnimTotTime, expected.attentionSeconds);
        // The table holds the rest between two runs, the button the time from start to start:
        // `menu back` runs for 1 second and pauses for 5, so its gap is 6.
        EXPECT_EQ(button.fStaticAnimGap, expected.attentionSeconds + expected.pause);
    }
}

class Carousel : public BootedGame {
protected:
    void SetUp() override {
        // The boot comes first, as the tap needs the home screen. A failed assertion in `SetUp`
        // keeps the test body from running on the wrong screen.
        BootedGame::SetUp();
        game.tap({270, 445});
        ASSERT_EQ(View::nScreenMode, Screen_Menu);
        game.wait(0.2);
    }

    // Gives the carousel a second to come to rest, then wants the exact angle: 270 for hero 0, 290
    // for hero 1, 310 for hero 2. Stopping between two heroes fails even if the right one counts
    // as the centre.
    void settleOn(int hero) {
        game.wait(1);
        EXPECT_EQ(View::centre_character, hero);
        EXPECT_EQ(View::HScam_cur_angle, 270 + 20 * hero);
    }
};

TEST_F(Carousel, TurnsByArrowDragAndFlickAndSnapsToAHero) {
    game.tap({298, 95});
    settleOn(1);
    // Dragged slowly, 30 units fall back to hero 1, while the 120 of the next drag reach hero 2.
    game.drag({240, 100}, {210, 100}, 1);
    settleOn(1);
    game.drag({240, 100}, {120, 100}, 1);
    settleOn(2);
    // Only 40 units, but within 0.05 seconds: a flick, which turns back by one hero.
    game.drag({140, 100}, {180, 100}, 0.05);
    settleOn(1);
    // This drag is long and quick and ends at the height of the others, but it begins at y 300, so
    // hero 1 stays.
    game.drag({240, 300}, {60, 100}, 0.05);
    settleOn(1);
}

TEST_F(Carousel, ANewTouchEndsAFling) {
    game.drag({180, 100}, {150, 100}, 0.05);
    // Without this check the test would also pass if the drag had never started a fling.
    ASSERT_TRUE(View::bfling);
    game.tap({160, 100});
    EXPECT_FALSE(View::bfling);
}

TEST_F(Carousel, AFlickTooQuickToBeSeenMovingGoesItsOwnWay) {
    game.drag({240, 100}, {120, 100}, 1);
    settleOn(1);
    // The slow drag before went left; this press and release go right by 100, with no
    // `Touch_Moved` and no frame between them. Ending on hero 0 shows that the earlier direction
    // is not reused.
    View::character_Selection_movement(sx(100), sy(100), platform::Touch_Began);
    View::character_Selection_movement(sx(200), sy(100), platform::Touch_Ended);
    settleOn(0);
}

TEST_F(Carousel, AHeroTooDearLeadsToTheShopAndIsNotPlayed) {
    game.tap({298, 95});
    settleOn(1);
    game.tap({160, 160});
    EXPECT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    game.back();
    game.back();
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(hero().nHeroIndex, 0);
}

struct Screen {
    int width, height;
    // GoogleTest finds this by argument-dependent lookup and prints `720x1280` in its messages
    // instead of raw bytes.
    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << screen.width << "x" << screen.height;
    }
};

class HeroPurchase : public testing::TestWithParam<Screen> {};

/// The coins fly from the wallet's coin counter to the coin on the price button, while the price
/// stays up; then the Ready button takes its place.
TEST_P(HeroPurchase, ShowsTheCoinsFlyingToThePrice) {
    playtest::GameDriver game({.width = GetParam().width, .height = GetParam().height});
    bootToHome(game);
    // Exactly the price of hero 1, as the balance of 0 at the end shows.
    ZUQ_Constants::nTotNoOfCoins = 50'000;
    game.tap({270, 445});
    game.tap({298, 95});
    game.wait(1.5);
    ASSERT_EQ(View::centre_character, 1);
    game.tap({160, 160});
    ASSERT_EQ(View::ready_character_idx[1], 1);

    int framesInFlight = 0;
    const float startY = View::coin_curve[1].y;
    // The limit of 600 frames keeps a flight that never ends from hanging the run.
    while (View::coins_fission && framesInFlight < 600) {
        EXPECT_GE(View::coin_curve[1].y, startY);
        game.frame();
        ++framesInFlight;
    }
    // The slowest coin takes 36 frames; the tap itself ran a few of them.
    EXPECT_GE(framesInFlight, 25);
    EXPECT_NEAR(View::coin_curve[1].x, 118, 4);
    EXPECT_NEAR(View::coin_curve[1].y, 149, 4);
    EXPECT_EQ(ZUQ_Constants::nTotNoOfCoins, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroPurchase,
                         testing::Values(Screen{720, 1280}, Screen{1080, 2340}, Screen{640, 960}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores,
                             // which `720x1280` satisfies.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(Heroes, OneBoughtAndChosenIsPlayedAfterARestart) {
    const TemporaryFolder profile;
    // The folder outlives both runs, and the second starts with fresh static members, so its hero
    // 1 and empty wallet must come from the save.
    inOwnProcess({.dataFolder = profile.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        ZUQ_Constants::nTotNoOfCoins = 50'000;
        // The last two taps hit the same spot: one buys the hero, the next presses the Ready
        // button that has replaced the price. The wait lets the coins land in between.
        for (const Vec2& button : {Vec2(270, 445), Vec2(298, 95), Vec2(160, 160), Vec2(160, 160)}) {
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
    // Six entries for five heroes, then one entry that is no number. Both lists also mark later
    // heroes as bought, and those are lost too: a damaged record is dropped as a whole.
    for (const char* owned : {"1~1~1~1~1~1", "1~x~1~0~0"}) {
        inOwnProcess({}, [owned](playtest::GameDriver& game) {
            // Both values must be stored before the boot that loads them. The chosen hero, 7, is
            // past the last index, 4.
            ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_hero_purchase, owned);
            ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_hero_menu, 7);
            bootToHome(game);
            // The extra parentheses keep the macro from splitting the array at its commas.
            EXPECT_EQ(View::ready_character_idx, (std::array{1, 0, 0, 0, 0}));
            EXPECT_EQ(hero().nHeroIndex, 0);
        });
    }
}

}  // namespace

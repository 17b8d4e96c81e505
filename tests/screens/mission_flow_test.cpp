/*
 * Plays the mission mode from the map through the goal panel and the run to the result, and checks
 * which screen each step leads to. Levels are won by the autopilot, so the result screens come
 * from real runs. Several tests send a key or tap at a moment when it should change nothing, which
 * makes their waiting times part of the check.
 */
#include "core/preference.h"
#include "missions/map_api.h"
#include "playtest/autopilot.h"
#include "screens/screen_test.h"

namespace {

class MissionFlow : public ScreenTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void win(int level) {
        playtest::startLevel(game, level);
        ASSERT_EQ(playtest::Autopilot(game).play(300), playtest::Autopilot::Outcome::Won);
        game.wait(1.5);
        ASSERT_EQ(View::nScreenMode, Screen_MissionCompleted);
    }
};

TEST_F(MissionFlow, TheFirstTapOfLevelOneAsksOnceAndStartsTheLevel) {
    const auto asked = [] {
        return ZUQ_Preference::getInstance()->_Get(ZUQ_Constants::playerPref_firstMissionFbConnect, 0);
    };
    ASSERT_EQ(asked(), 0);
    playtest::startLevel(game, 1);
    // Mission IDs count from 0, so level 1 is mission 0.
    EXPECT_EQ(hero().nMissionID, 0);
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(View::bFirstMissionFbAlert) << "the prompt is closed as soon as it is raised";
}

TEST_F(MissionFlow, NextCrossesTheMapUndisturbedAndOpensTheFollowingLesson) {
    win(1);
    // The wait is cut to one second so that the back key arrives while the map is still being
    // crossed, where it must have no effect.
    press(View::But_MissonCompleted_Next, 1);
    game.back();
    EXPECT_EQ(View::nScreenMode, Screen_MapScreen);
    ASSERT_TRUE(reachScreen(game, Screen_MissionInfoScreen, 1.6));
    EXPECT_EQ(hero().nMissionID, 1);
    EXPECT_EQ(View::MissionInfo, ZUQ_Constants::ThrowBottle);

    // Gives the goal panel time to settle, because a tap during its drop is ignored.
    game.wait(1.7);
    game.tap({160, 240});
    EXPECT_TRUE(reachScreen(game, Screen_Tutorial, 1.2));
}

TEST_F(MissionFlow, ATapOnTheGoalPanelsPromptStartsTheLevel) {
    // The middle of the words "Tap..." under the panel.
    constexpr platform::Vec2 kPrompt{162, 390};
    // Level 1 goes through a tutorial first, while level 6 goes straight into the run.
    const std::pair<int, int> cases[] = {{1, Screen_Tutorial}, {6, Screen_GameScreen}};
    for (const auto& [level, runScreen] : cases) {
        playtest::startLevel(game, level);
        game.wait(1.7);
        ASSERT_TRUE(View::bShowMissionTapToContinue) << level;
        game.tap(kPrompt);
        EXPECT_TRUE(reachScreen(game, runScreen, 1.2)) << level;
        // Both cases share one game, so the next one has to start from the home screen again.
        playtest::goHome(game);
    }
}

TEST_F(MissionFlow, AResultLeftForTheShopNeitherReopensNorPaysAgain) {
    win(5);
    // Read after the win has been paid, so any later change would be a second payment.
    const int coins = ZUQ_Constants::nTotNoOfCoins;
    View::NoMoLiveAlertScreen();
    game.wait(1.2);
    press(View::But_NoLives_GetFree, 3);
    EXPECT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    back();
    EXPECT_EQ(View::nScreenMode, Screen_MissionCompleted);
    back();
    EXPECT_EQ(View::nScreenMode, Screen_MapScreen);
    EXPECT_EQ(ZUQ_Constants::nTotNoOfCoins, coins);
}

TEST_F(MissionFlow, TheFifthLevelUnlocksTheChaseAndSaysSoOnce) {
    win(5);
    press(View::But_MissonCompleted_Home);
    ASSERT_TRUE(View::bChaseLockedAlert);
    press(View::But_ChsUnlockAlert_Play);
    // Going to the menu and back brings up the home screen once more, which is when the notice
    // could repeat itself.
    press(View::But_HS_Menu);
    back();
    EXPECT_FALSE(View::bChaseLockedAlert);
    press(View::But_HS_Chase);
    EXPECT_TRUE(reachScreen(game, Screen_GameScreen));
}

TEST_F(MissionFlow, GoingHomeByWayOfTheShopClearsTheMapsButtonsOffTheStreets) {
    press(View::But_HS_Missions);
    playtest::enterNickname(game);
    press(View::But_HS_Coin);
    ASSERT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    // The shop is left through the same button object as the daily challenge.
    press(View::But_DailyChallenge_Back);
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_TRUE(View::pMapObj->levelButtonObjs.empty());
}

}  // namespace

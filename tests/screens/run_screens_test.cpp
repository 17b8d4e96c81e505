/*
 * Checks the screens around a run: pausing, quitting, reviving, the result and starting without
 * lives. The Chase fixture enters a chase, and its helpers bring that run to a pause or a crash.
 * Playing time is derived from a start time in the game's clock, so tests can age a run by moving
 * that start instead of waiting.
 */
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/local/ad_requests.h"
#include "screens/screen_test.h"
#include "store/life_calc.h"

namespace {

using Constants = ZUQ_Constants;

int lives() {
    return hero().pZUq_LifeCalc->nCurLifeCount;
}

/// A chase in progress, by a player who has used up his free ones.
class Chase : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The base SetUp must have booted the game first. These flags then mark the tutorial and
        // the unlock notice as done, so that the button leads straight into a run.
        hero().nTutorial = hero().nChaseUnlockAlert = 1;
        hero().nChaseTotAttemps = 7;
        press(View::But_HS_Chase);
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
        game.wait(0.2);
    }

    static double playedSeconds() { return platform::gameTime() - hero().dChaseModeStrtTime; }

    void pauseAfter(double seconds) {
        // Moving the start back makes the run count as this old at once: 31 seconds ago means 31
        // seconds played.
        hero().dChaseModeStrtTime = platform::gameTime() - seconds;
        press(View::But_Gamescreen_Pause);
        ASSERT_EQ(View::nScreenMode, Screen_PauseScreen);
    }

    void crash() {
        // Nobody steers, so the runner ends up crashing without help.
        ASSERT_TRUE(reachScreen(game, Screen_SurviveScreen, 120));
        game.wait(1.2);
    }

    static bool resultHeroIsDefeated() {
        return View::resultHeroes.at(0).getInChildren<platform::Animator>()->integer("Isgameover");
    }
};

// With the next test this pins the limit between 29 and 31 seconds. If the ten paused seconds
// counted, the run would be past it and cost a life.
TEST_F(Chase, QuittingEarlyIsFreeHoweverLongThePause) {
    pauseAfter(29);
    game.wait(10);
    press(View::But_Pause_Back);
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(lives(), 12);
}

TEST_F(Chase, QuittingLateAsksFirstAndTakesALife) {
    pauseAfter(31);
    press(View::But_Pause_Back);
    ASSERT_TRUE(View::bAbortAlert);
    press(View::But_Abort_Ok);
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(lives(), 11);
}

TEST_F(Chase, TimeSpentUnderTheAbortAlertIsNotPlayingTime) {
    pauseAfter(31);
    press(View::But_Pause_Back, 10);
    press(View::But_Abort_Cancel);
    // No settling time, since the check below must read the playing time as soon as the run is
    // back.
    press(View::But_Pause_Resume, 0);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 4));
    // Counting the ten seconds under the alert would give more than 41.
    EXPECT_NEAR(playedSeconds(), 31, 0.2);
}

TEST_F(Chase, TheShopReturnsToThePausedRun) {
    pauseAfter(5);
    press(View::But_Pause_Boost);
    ASSERT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    press(View::But_DailyChallenge_Back);
    EXPECT_EQ(View::nScreenMode, Screen_PauseScreen);
}

TEST_F(Chase, EachReviveCostsTwiceTheLast) {
    // The player starts with 3 keys: the first revive costs 1 and leaves 2, the second costs 2 and
    // leaves 0, and the third would cost 4.
    for (const int keysLeft : {2, 0}) {
        crash();
        press(View::But_Survive_UseKey);
        EXPECT_EQ(Constants::nTotKeysCount, keysLeft);
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 4));
    }
    crash();
    press(View::But_Survive_UseKey);
    EXPECT_EQ(View::nScreenMode, Screen_NotEnoughKeys);
}

TEST_F(Chase, OneTapPlaysOneVideoForKeysAndTheOfferStillStands) {
    crash();
    press(View::But_Survive_TotKey);
    const std::size_t requestsBefore = platform::local::adRequests().size();
    // A finger held for half a second while sliding 5 units spans many frames, yet must count as
    // one tap and request one video.
    game.drag({160, 275}, {165, 275}, 0.5);
    game.wait(8);
    press(View::But_NotEnoughKeys_Close, 2);

    EXPECT_EQ(platform::local::adRequests().size(), requestsBefore + 1);
    EXPECT_EQ(Constants::nTotKeysCount, 3 + View::kKeysPerVideo);
    EXPECT_EQ(View::nScreenMode, Screen_SurviveScreen);
}

TEST_F(Chase, TheOfferHasItsFullTimeAgainBeforeItIsNextDrawn) {
    crash();
    press(View::But_Survive_TotKey, 6);
    // Calls the handler and the update directly, with no frame drawn in between. A countdown
    // restarted only by drawing would still be run out here, and the update would withdraw the
    // offer.
    View::instance().OnButtonClick(View::But_NotEnoughKeys_Close);
    hero().update();
    EXPECT_EQ(View::nScreenMode, Screen_SurviveScreen);
}

TEST_F(Chase, TheResultHeroCheersOnlyIfTheLastRobberWasCaught) {
    // The index counts from 0, so 9 is the tenth and last robber.
    hero().nAIPlayerIndex = 9;
    View::setScreenMode(Screen_GameOverScreen);
    EXPECT_TRUE(resultHeroIsDefeated());
    hero().b10thEnemyCaught = true;
    // Entering the screen again makes it read the changed flag.
    View::setScreenMode(Screen_GameOverScreen);
    EXPECT_FALSE(resultHeroIsDefeated());
}

using Missions = ScreenTest;

TEST_F(Missions, OnlyTheFirstTenStartWithoutALife) {
    hero().pZUq_LifeCalc->decreaseLifeCount(lives());
    press(View::But_HS_Missions);
    playtest::enterNickname(game);
    // Level 11 is the first that needs a life, and level 10 the last that does not.
    View::buttonClickPoint(11);
    EXPECT_TRUE(View::bNoMoreLiveAlert);
    game.wait(1.2);
    back();

    View::buttonClickPoint(10);
    ASSERT_EQ(View::nScreenMode, Screen_MissionInfoScreen);
    game.tap({160, 240});  // the panel is still dropping in
    // Long enough to show that the early tap was dropped and not merely carried out late.
    game.wait(3);
    ASSERT_EQ(View::nScreenMode, Screen_MissionInfoScreen);
    game.tap({160, 240});
    EXPECT_TRUE(reachScreen(game, Screen_GameScreen, 1.2));
}

}  // namespace

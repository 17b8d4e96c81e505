/*
 * Walks the rating dialog through its schedule and its outcomes. Stars lead to one of three ends:
 * five to the store page, four to thanks, two or three to a feedback window that can open a mail.
 * Finishing such a path silences the dialog for good, while closing a window leaves it able to ask
 * again. The fixture raises the dialog by force after a chase, so the schedule is tested apart
 * from the answers.
 */
#include "social/rate_it.h"

#include "platform/system.h"
#include "playtest/navigation.h"
#include "store/day_count_down.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using playtest::press;

class RateIt : public BootedGame {
protected:
    static ZUQ_RateIt& dialog() { return *ZUQ_GameView::pRateit; }

    /// Raises the dialog over the result of a chase and answers it.
    void giveStars(int stars) {
        playtest::startChase(game);
        ASSERT_TRUE(reachScreen(game, Screen_GameOverScreen, 180));
        dialog().ForceShowRateitAlert();
        game.wait(2);
        // Stars count from 1 and the buttons from 0.
        press(game, dialog().btnStars.at(stars - 1));
        game.wait(1.2);
    }
    // A newly built ZUQ_RateIt has just what was stored to go by, as at a next launch. Even a
    // forced request must not raise it.
    static bool isFinishedForGood() {
        ZUQ_RateIt nextLaunch;
        nextLaunch.ForceShowRateitAlert();
        return !dialog().bShowRateItAlert && !nextLaunch.bShowRateItAlert;
    }
};

TEST_F(RateIt, ComesAfterLevelTenThenEverySecondDayThenWeeklySevenTimesInAll) {
    dialog().canShowRateItAlert(9);
    EXPECT_FALSE(dialog().bShowRateItAlert);

    std::vector<int> days;
    for (int day = 0; day < 60; ++day) {
        dialog().canShowRateItAlert(10);
        if (dialog().bShowRateItAlert) days.push_back(day);
        dialog().setCloseButEvents(false);
        // The extra minute makes sure that a full day has passed at each step.
        game.shiftUtc(kSecondsPerDay + 60);
    }
    // The gaps are 2, 2 and 2 days, then 7, 7 and 7, and nothing follows day 27.
    EXPECT_EQ(days, (std::vector{0, 2, 4, 6, 13, 20, 27}));
}

TEST_F(RateIt, FiveStarsLeadToTheStorePage) {
    giveStars(5);
    press(game, dialog().btnRateNow);
    EXPECT_EQ(platform::openedUrls(), std::vector<std::string>{"market://details?id=example.brankvel"});
    EXPECT_TRUE(isFinishedForGood());
}

TEST_F(RateIt, FourStarsGetThanks) {
    giveStars(4);
    game.wait(3.5);
    EXPECT_TRUE(platform::openedUrls().empty());
    EXPECT_TRUE(isFinishedForGood());
}

TEST_F(RateIt, ClosingAnyOfItsWindowsLeavesItToAskAgain) {
    giveStars(3);
    for (const int window :
         {ZUQ_RateIt::Window_Feedback, ZUQ_RateIt::Window_RateNow, ZUQ_RateIt::Window_Ask}) {
        // Three stars opened the feedback window for the first pass. The second needs the last
        // star to get from the question to the store offer, and the third closes the question
        // itself.
        if (window == ZUQ_RateIt::Window_RateNow) press(game, dialog().btnStars.back());
        ASSERT_EQ(dialog().nRateAlertWindow, window);
        press(game, dialog().btnClose);
        EXPECT_FALSE(dialog().bShowRateItAlert);
        dialog().ForceShowRateitAlert();
        game.wait(2);
    }
    EXPECT_TRUE(dialog().bShowRateItAlert);
    EXPECT_TRUE(platform::openedUrls().empty());
}

TEST_F(RateIt, FewerStarsMailWhatThePlayerTypes) {
    giveStars(2);
    // The tap gives the text field the focus before typing. In the link, plus becomes %2B and the
    // ampersand %26, or the mail would lose part of the text.
    game.tap({150, 250});
    game.type("a+b &c");
    press(game, dialog().btnSend);
    EXPECT_EQ(
        platform::openedUrls().at(0),
        "mailto:support%40brankvel.example?subject=Brankvel%20feedback%202%20Stars&body=%20a%2Bb%20%26c");
    EXPECT_TRUE(isFinishedForGood());
}

}  // namespace

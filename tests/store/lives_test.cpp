/*
 * Checks how lives refill against a clock that the tests move by hand, and how the time left in a
 * day is written. A second launch() on the same two preference names stands for a restart, as it
 * knows just what the first one saved. Shifts of the clock add up within a test.
 */
#include "store/day_count_down.h"
#include "store/life_calc.h"
#include "support/fixtures.h"

namespace {

class Lives : public PlatformTest {
protected:
    /// The clock as a new launch finds it.
    static ZUQ_LifeCalc launch() { return {12, 10, "lives", "livesTime"}; }

    // The frame comes between the shift and the calculation, so the game has run once on the new
    // time. Negative minutes set the clock back.
    int livesAfter(ZUQ_LifeCalc& lives, double minutes) {
        game.shiftUtc(minutes * 60);
        game.frame();
        lives.lifeAddingProcessCalc();
        return lives.nCurLifeCount;
    }
};

TEST_F(Lives, RefillOneEveryTenMinutesAcrossRestart) {
    launch().decreaseLifeCount(6);

    ZUQ_LifeCalc lives = launch();
    // From 6 lives, 35 minutes give 3 more and leave 5 minutes, or 300 seconds, to the next. The
    // shifts below reach 38 and then 42 minutes, on either side of that fourth life.
    EXPECT_EQ(livesAfter(lives, 35), 9);
    // The time is saved coarsely, hence the margins.
    EXPECT_NEAR(lives.getRemainingTimeFrLifeAdding(), 300, 90);
    EXPECT_EQ(livesAfter(lives, 3), 9);
    EXPECT_EQ(livesAfter(lives, 4), 10);
    EXPECT_EQ(launch().nCurLifeCount, 10);
}

TEST_F(Lives, AClockSetBackOrYearsAheadDoesNoHarm) {
    ZUQ_LifeCalc lives = launch();
    lives.decreaseLifeCount(7);
    EXPECT_EQ(livesAfter(lives, -60), 5);
    // An hour back and 71 minutes on make 11 minutes since the lives were spent, hence one life
    // and not seven.
    EXPECT_EQ(livesAfter(lives, 71), 6);
    // Some 2.5 billion seconds, more than a signed 32-bit number holds; the count still stops at
    // the full 12.
    EXPECT_EQ(livesAfter(lives, 80 * 365 * 24 * 60.0), 12);
}

TEST_F(Lives, ThoseSpentWhileTheClockWasYearsAheadRefillOnlyOnceItPassesThatMomentAgain) {
    constexpr double kFiveYears = 5 * 365 * 24 * 60.0;
    ZUQ_LifeCalc lives = launch();
    livesAfter(lives, kFiveYears);
    lives.decreaseLifeCount(12);
    EXPECT_EQ(livesAfter(lives, -kFiveYears), 0);
    EXPECT_GT(lives.getRemainingTimeFrLifeAdding(), 600);
    // The time is saved coarsely, hence the margins.
    EXPECT_EQ(livesAfter(lives, kFiveYears - 3), 0);

    // The clock stands 3 minutes before the moment of spending, so 14 more minutes pass it by 11:
    // enough for one life.
    lives = launch();
    EXPECT_EQ(livesAfter(lives, 14), 1);
}

TEST_F(Lives, ASurplusIsKeptAndTheClockStartsOnlyBelowAFullSet) {
    ZUQ_LifeCalc lives = launch();
    lives.forceAddLifeCount(2);
    // Adds nothing, as forceAddLifeCount() has already gone past the full 12 to 14.
    lives.addLifeCount(1);
    EXPECT_EQ(livesAfter(lives, 600), 14);

    // Down to 12, which is still a full set. The loss of the next one starts the ten minutes, so 9
    // minutes later there are still 11.
    lives.decreaseLifeCount(2);
    lives.decreaseLifeCount(1);
    EXPECT_EQ(livesAfter(lives, 9), 11);
    lives.decreaseLifeCount(50);
    EXPECT_EQ(lives.nCurLifeCount, 0);
}

// The text is a day less the time elapsed: 86400 - 67971 = 18429 seconds, or 5 hours, 7 minutes
// and 9 seconds. Nought elapsed has a spelling of its own, without spaces.
TEST(DayCountDown, ReadsTheTimeLeft) {
    const std::pair<double, const char*> cases[] = {{0, "24:00:00"},         {1, "23 : 59 : 59"},
                                                    {60, "23 : 59 : 00"},    {3600, "23 : 00 : 00"},
                                                    {67971, "05 : 07 : 09"}, {86399, "00 : 00 : 01"}};
    for (const auto& [elapsed, text] : cases) EXPECT_EQ(dayCountDownText(elapsed), text) << elapsed;
}

}  // namespace

/*
 * Checks how a caption's font size is fitted to its room and how the view's clock counts.
 */
#include "screens/screen_test.h"

namespace {

using TextFitting = PlatformTest;

TEST_F(TextFitting, ALongTextShrinksUntilItFitsButStaysWithinItsLimits) {
    const Rect room{0, 0, 300, 100};
    // Half of the room's height of 100 gives 50. When the limits contradict each other, as 70 and
    // 40 do, the upper one wins.
    EXPECT_EQ(View::CalculateFontSize(room, 0.5f, "OK", 1, 80, 0.1f), 50);
    EXPECT_EQ(View::CalculateFontSize(room, 0.5f, "OK", 70, 40, 0.1f), 40);

    const std::string text = "A rather long caption";
    const int size = View::CalculateFontSize(room, 0.5f, text, 1, 80, 0.1f);
    // A margin of 0.1 on both sides leaves 240 of the 300 units.
    EXPECT_LE(gui::measure(text, {.fontSize = size}).x, 240);
    EXPECT_GT(gui::measure(text, {.fontSize = size + 2}).x, 240);
}

TEST(ViewClock, CountsFromTheTwentiethOfJune2017) {
    constexpr double kEpoch = 1'497'916'800;
    // 5430 seconds are 90.5 minutes, so the fraction must survive.
    const playtest::GameDriver game({.utc = kEpoch + 5430});
    EXPECT_EQ(View::currentTimeSecs(), 5430);
    EXPECT_EQ(View::currentTimeMins(), 90.5f);
}

}  // namespace

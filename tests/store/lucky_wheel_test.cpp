/*
 * Turns the lucky wheel by swipes on the screen and compares what the player gains with the label
 * under the pointer. A quick clockwise swipe uses up a spin and sets the wheel spinning; the prize
 * follows when it comes to rest, or at once if the player leaves before that. The tests break off
 * a spin in different ways, by closing the wheel, going to the shop or ending the process, and
 * check that the prize still comes exactly once. Balances are taken before the swipe, so the cost
 * of the spin shows up as -1 spins.
 */
#include "store/lucky_wheel.h"

#include "core/translator.h"
#include "playtest/navigation.h"
#include "store/day_count_down.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using playtest::GameDriver;

ZUQ_LuckyWheel& wheel() {
    return *View::pLuckyWheel;
}

void openWheel(GameDriver& game) {
    playtest::press(game, View::But_HS_LuckyWheel);
    ASSERT_TRUE(View::bLuckyWheel);
}

// The way is the same 110 units each time, so the seconds decide the speed: 0.15 is quick enough
// for a spin, while 1 second merely lets the wheel coast.
void swipeClockwise(GameDriver& game, double seconds) {
    game.drag({250, 200}, {250, 310}, seconds);
}

// False if the wheel is still turning after 30 seconds, which is why the callers assert it.
bool waitForRest(GameDriver& game) {
    return game.waitUntil([] { return wheel().nWheelRotationState == Wheel_Idle; }, 30);
}

/// As the wheel would label it.
std::string labelOf(const Balances& prize) {
    // Expects a prize of one kind and names the first it finds, so spins are left out. A change
    // without a prize reads as nought lives and matches no real offer.
    if (prize.coins) return std::to_string(prize.coins) + " " + ZUQ_Constants::Coins;
    if (prize.keys)
        return std::to_string(prize.keys) + " " +
               (prize.keys == 1 ? ZUQ_Hero::pZuqTranslator->getString("Key") : ZUQ_Constants::Keys);
    return std::to_string(prize.lives) + " " +
           (prize.lives == 1 ? ZUQ_Constants::Life : ZUQ_Constants::Lives);
}

int kindsIn(const Balances& prize) {
    // Each comparison counts as 0 or 1. A result of 1 proves that a prize came and that it was a
    // single one, whatever its amount.
    return (prize.coins > 0) + (prize.keys > 0) + (prize.lives > 0);
}

TEST(WheelSegments, IncludeTheirUpperEdge) {
    // An angle right on the border belongs to the segment below it: 105 is still in 2, 105.01 is
    // in 3. A full turn is the same as none.
    const std::pair<float, int> cases[] = {{0, 0}, {105, 2}, {105.01f, 3}, {359.5f, 9}, {360, 0}};
    for (const auto& [angle, segment] : cases) EXPECT_EQ(ZUQ_LuckyWheel::segmentAt(angle), segment) << angle;
}

using Wheel = BootedGame;

TEST_F(Wheel, ASpinGivesThePrizeUnderThePointer) {
    hero().add_LuckyWheel_SpinCount(4);
    openWheel(game);
    for (int spin = 0; spin < 4; ++spin) {
        const Balances before = Balances::now();
        swipeClockwise(game, 0.15);
        ASSERT_EQ(wheel().nWheelRotationState, Wheel_Spinning);
        ASSERT_TRUE(waitForRest(game));
        game.wait(3);
        EXPECT_EQ(labelOf(Balances::gainedSince(before)), wheel().LuckyOfffer);
        EXPECT_EQ(Balances::gainedSince(before).spins, -1);
    }
}

TEST_F(Wheel, OpensWithThePointerAtNoughtWhereverTheLastSpinStopped) {
    hero().add_LuckyWheel_SpinCount(1);
    openWheel(game);
    swipeClockwise(game, 0.15);
    ASSERT_TRUE(waitForRest(game));
    playtest::press(game, View::But_LuckyWheel_Home);
    ASSERT_FALSE(View::bLuckyWheel);

    openWheel(game);
    // The angle is set back on opening, and the label has to follow it, or it would still name the
    // last prize.
    EXPECT_EQ(wheel().fWheel_RotationalAngle, 0);
    EXPECT_EQ(wheel().LuckyOfffer, "1 " + ZUQ_Constants::Life);
}

TEST_F(Wheel, ASlowOrBackwardSwipeCostsAndGivesNothing) {
    openWheel(game);
    const Balances before = Balances::now();
    swipeClockwise(game, 1);
    EXPECT_EQ(wheel().nWheelRotationState, Wheel_Coasting);
    ASSERT_TRUE(waitForRest(game));
    // The same way upwards, at the speed that would spin the wheel if it went down.
    game.drag({250, 310}, {250, 200}, 0.15);
    EXPECT_EQ(wheel().nWheelRotationState, Wheel_TurningBack);
    ASSERT_TRUE(waitForRest(game));
    // The comparison includes the spins, so a swipe that used one up without a prize would fail as
    // well.
    EXPECT_EQ(Balances::now(), before);
}

TEST_F(Wheel, ClosingItInMidSpinGivesThePrizeOnceAndTheNextSpinComesInADay) {
    openWheel(game);
    const Balances before = Balances::now();
    ASSERT_EQ(before.spins, 1);
    swipeClockwise(game, 0.15);
    game.back();
    // Read right after leaving, with no wait: closing the wheel pays at once.
    const Balances prize = Balances::gainedSince(before);
    EXPECT_EQ(kindsIn(prize), 1);

    game.wait(2);
    openWheel(game);
    // Long enough for a spin that went on after reopening to end and pay a second time.
    game.wait(20);
    EXPECT_EQ(Balances::gainedSince(before), prize);
    swipeClockwise(game, 0.15);
    EXPECT_TRUE(wheel().bNoSpinAlert);

    // Three days away bring one spin, not three.
    game.shiftUtc(3 * kSecondsPerDay);
    game.wait(1);
    EXPECT_EQ(hero().nLuckyWheel_SpinCount, 1);
}

TEST_F(Wheel, AfterASpinWhileTheClockWasYearsAheadTheNextComesADayAfterThatMoment) {
    game.shiftUtc(2000.0 * kSecondsPerDay);
    openWheel(game);
    swipeClockwise(game, 0.15);
    // The clock stands at 0, 1999 and 2001.1 days in turn. The spin was used at day 2000, so the
    // next is due at 2001, and the first two moments give none.
    for (const auto& [days, spins] : {std::pair{-2000.0, 0}, {1999.0, 0}, {2.1, 1}}) {
        game.shiftUtc(days * kSecondsPerDay);
        game.wait(0.1);
        EXPECT_EQ(hero().nLuckyWheel_SpinCount, spins);
    }
}

TEST_F(Wheel, AVisitToTheShopInMidSpinGivesThePrizeOnce) {
    // A short and a long absence, as the prize must not depend on how long the player stays in the
    // shop.
    for (const double secondsAway : {1, 25}) {
        hero().add_LuckyWheel_SpinCount(1);
        // Coming back from the shop may leave the wheel open, and its button on the home screen is
        // then not needed.
        if (!View::bLuckyWheel) openWheel(game);
        const Balances before = Balances::now();
        swipeClockwise(game, 0.15);
        playtest::press(game, View::But_LuckyWheel_SpinCount);
        ASSERT_EQ(View::nScreenMode, Screen_PurchaseScreen);
        game.wait(secondsAway);
        game.back();
        const Balances prize = Balances::gainedSince(before);
        EXPECT_EQ(kindsIn(prize), 1);
        game.wait(20);
        EXPECT_EQ(Balances::gainedSince(before), prize);
    }
}

TEST(WheelAcrossRestart, ASpinThatWasCutShortPaysAtTheNextStartOnly) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        openWheel(game);
        swipeClockwise(game, 0.15);
        game.wait(1);
        // Ends the process while the wheel turns, so the prize is left for the next start.
        killApplication();
    });
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        const Balances paid = Balances::now();
        // What a new player owns: 100 coins, 3 keys and 12 lives, with the one spin already used.
        // Whatever exceeds this is the prize.
        EXPECT_EQ(kindsIn(Balances::gainedSince({100, 3, 12})), 1);
        EXPECT_EQ(paid.spins, 0);
        // The start has already paid this spin, so asking again must find nothing to pay.
        ZUQ_LuckyWheel::grantInterruptedSpin();
        EXPECT_EQ(Balances::now(), paid);
    });
}

}  // namespace

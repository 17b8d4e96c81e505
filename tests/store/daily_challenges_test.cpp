/*
 * Plays the calendar of daily challenges in a booted game, from the locked button on the home
 * screen to the claimed reward. The tests move the UTC clock to make entries appear, tap rows by
 * their place on the screen, and compare the hero's entries and the balances with what should have
 * come of it. A reward takes two steps: a won level marks its entry as finished, and a later tap
 * on the row claims it. Some tests read the calendar back from the preferences, or start a second
 * process on the same data folder, to see what was really saved.
 */
#include "core/preference.h"
#include "platform/config.h"
#include "platform/preferences.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "store/daily_challenge_datas.h"
#include "store/day_count_down.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

class DailyChallenges : public BootedGame {
protected:
    // The hero's own list, not a copy, so a test can plant an entry by assigning to it.
    static std::vector<ZUQ_DailyChallengeDatas>& calendar() { return hero().pZUQ_DailyChallenge; }

    void openCalendar() {
        // Has to come before the press: without the switch the button only raises the locked alert
        // and the home screen stays.
        platform::config::set("dailyChallenges", "true");
        playtest::press(game, View::But_HS_DailyChallenge);
        ASSERT_EQ(View::nScreenMode, Screen_DailyChallenge);
        game.wait(1.5);
    }
    // Rows are 57 apart, with row 0 at 138; row 3 is thus tapped at 138 + 171 = 309.
    void tapRow(int row) { game.tap({275, 138 + 57.0f * row}); }
};

TEST_F(DailyChallenges, AreLockedAsShipped) {
    playtest::press(game, View::But_HS_DailyChallenge);
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
    EXPECT_TRUE(View::bDailyChallenge_LockedAlert);
}

TEST_F(DailyChallenges, OneIsAddedPerVisitAndMissedDaysAreSkipped) {
    openCalendar();
    // The shifts add up to 0.9, 1.1 and 4.6 days after the first visit. The first adds nothing,
    // the second adds day 2 and the third day 5, leaving out days 3 and 4.
    for (const double days : {0.9, 0.2, 3.5}) {
        game.shiftUtc(days * kSecondsPerDay);
        game.wait(0.1);
    }
    std::vector<int> dayNumbers;
    for (const auto& entry : calendar()) dayNumbers.push_back(entry.nDay);
    EXPECT_EQ(dayNumbers, (std::vector{1, 2, 5}));
    // One more than the three entries. The tap on row 3 below lands on that extra row, which must
    // not open a level.
    EXPECT_EQ(View::nDailyChallengeCount, 4);

    tapRow(3);
    EXPECT_EQ(View::nScreenMode, Screen_DailyChallenge);
}

// Counted from the start, the clock stands at 2000, 0, 1999 and 2001.1 days. The second entry
// comes at 2000, so the third is due at 2001, and going back in between neither adds nor removes
// one.
TEST_F(DailyChallenges, AfterAClockThatWasYearsAheadTheNextComesADayAfterThatMoment) {
    openCalendar();
    // Days the clock moves by, and the entries that the calendar then holds.
    for (const auto& [days, entries] : {std::pair{2000.0, 2u}, {-2000.0, 2u}, {1999.0, 2u}, {2.1, 3u}}) {
        game.shiftUtc(days * kSecondsPerDay);
        game.wait(0.1);
        EXPECT_EQ(calendar().size(), entries) << days;
    }
}

TEST_F(DailyChallenges, AWonLevelsRewardIsClaimedEvenByLeavingAtOnce) {
    openCalendar();
    tapRow(0);
    ASSERT_TRUE(reachScreen(game, Screen_MissionInfoScreen));
    playtest::Autopilot(game).play(600);
    EXPECT_TRUE(calendar().at(0).bFinished);
    EXPECT_FALSE(calendar().at(0).bClaimed);

    playtest::goHome(game);
    openCalendar();
    // Taken after the run is over, so that coins picked up in the level do not count as reward.
    const Balances before = Balances::now();
    tapRow(0);
    // Leaves directly after the tap; the reward has to arrive although its screen is gone.
    game.back();
    game.wait(5);
    const Balances reward = Balances::gainedSince(before);
    // The entry's reward may be of one kind or another, so the kinds are summed; those not paid
    // add 0.
    EXPECT_EQ(reward.coins + reward.lives + reward.spins, calendar()[0].nRewardCount);
}

TEST_F(DailyChallenges, AWonOnesBoardShowsTheMissionListsRatherThanAFailure) {
    openCalendar();
    tapRow(0);
    ASSERT_TRUE(reachScreen(game, Screen_MissionInfoScreen));
    playtest::Autopilot(game).play(600);
    ASSERT_EQ(View::nScreenMode, Screen_MissionCompleted);
    game.wait(View::fLoadingTotTime + 1);
    EXPECT_EQ(View::nLeaderBoard_Mission_DispState, LeaderBoardDisplayState::Success);
}

TEST_F(DailyChallenges, AClaimPaysAtOnceAndOnlyOnce) {
    openCalendar();
    // A known reward in place of the calendar's own. The tilde in the text matters because the
    // saved entries are also separated by one.
    calendar().at(0) = {1, "Tilde ~ and all", DailyChallenge_RewardType::Spin, 2};
    calendar()[0].bFinished = true;
    const Balances before = Balances::now();
    tapRow(0);
    // Checked without a wait: the payment belongs to the tap, not to the end of an animation.
    EXPECT_EQ(Balances::gainedSince(before), Balances{.spins = 2});

    // Reads the calendar back from storage, so the claim below counts only if it was saved at
    // once.
    hero().retrive_DailyChallenge_Details();
    EXPECT_TRUE(calendar().at(0).bClaimed);
    EXPECT_EQ(calendar().at(0).sDescription, "Tilde ~ and all");

    game.wait(3);
    // A second tap on a claimed row opens the level again and pays nothing.
    tapRow(0);
    EXPECT_TRUE(reachScreen(game, Screen_MissionInfoScreen));
    EXPECT_EQ(Balances::gainedSince(before), Balances{.spins = 2});
}

TEST_F(DailyChallenges, AnOlderCalendarIsTakenOverOnceAndADamagedOneStartsAfresh) {
    ZUQ_Preference::getInstance()->_Set(C::playerPref_DailyChallengeDatas, R"({"nDay":4,"bFinished":true}~)");
    ZUQ_Hero::Copy_v111_DailyChallengeDatas();
    hero().retrive_DailyChallenge_Details();
    EXPECT_EQ(calendar().at(0).nDay, 4);

    // The first entry here is whole and the second is cut off. One bad entry empties the whole
    // calendar, and the older data, still holding day 4, is not copied a second time.
    platform::preferences::setString(C::playerPref_DailyChallengeDatas_New, R"({"nDay":1}~{"nDay":~)");
    ZUQ_Hero::Copy_v111_DailyChallengeDatas();
    hero().retrive_DailyChallenge_Details();
    EXPECT_TRUE(calendar().empty());
}

TEST(DailyChallengesAcrossRestart, AClaimSurvivesAKillDuringItsFlight) {
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        platform::config::set("dailyChallenges", "true");
        playtest::press(game, View::But_HS_DailyChallenge);
        hero().pZUQ_DailyChallenge.at(0) = {1, "Run", DailyChallenge_RewardType::Coin, 500};
        hero().pZUQ_DailyChallenge[0].bFinished = true;
        game.tap({275, 138});
        // The process ends right after the tap, so the next one finds just what the tap itself had
        // saved.
        killApplication();
    });
    inOwnProcess({.dataFolder = profile.path}, [](playtest::GameDriver& game) {
        bootToHome(game);
        EXPECT_TRUE(hero().pZUQ_DailyChallenge.at(0).bClaimed);
        // The 100 coins of a new player and the 500 of the reward, paid once.
        EXPECT_EQ(C::nTotNoOfCoins, 600);
    });
}

}  // namespace

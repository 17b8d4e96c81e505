/*
 * Drives the booted game and reads what completeAchivements leaves behind: a 1 in the preferences
 * under the achievement's id and, for a score, an alert with a translated title. Progress is also
 * reported to the platform's game services, so failNext can spoil one report or sign-in, after
 * which the achievement stays open until the same call is made again. The tests that begin signed
 * out arm the failure before bootToHome, because the sign-in it spoils happens during the boot.
 */
#include <set>

#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "platform/engine/overlay.h"
#include "platform/local/service_calls.h"
#include "playtest/navigation.h"
#include "social/achivements.h"
#include "social/leaderboard_achievements.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using Ids = Android_GPGSIds;
using View = ZUQ_GameView;
using platform::local::Call;
using platform::local::failNext;

// A missing entry reads as 0, so an achievement that was never stored counts as not done.
bool isDone(const char* id) {
    return ZUQ_Preference::getInstance()->_Get(id, 0) == 1;
}

using Achievements = BootedGame;

// 2.5 million passes the 2 million mark but not 5 million. The alert names the 100K threshold, not
// the highest one passed; the later call names 5M because the lower ones are already stored.
TEST_F(Achievements, AScoreEarnsEveryThresholdBelowItOnce) {
    ZUQ_Achivements::completeAchivements(AchiveChaseScore, 2'500'000, -1);
    game.wait(1);
    EXPECT_TRUE(View::bAchievementAlert);
    EXPECT_EQ(View::completed_achievement, ZUQ_Hero::pZuqTranslator->getString("Cross_100K_Chase"));
    EXPECT_TRUE(isDone(Ids::achievement_chase__2_million));
    EXPECT_FALSE(isDone(Ids::achievement_chase__5_million));

    ZUQ_Achivements::completeAchivements(AchiveChaseScore, 6'000'000, -1);
    EXPECT_EQ(View::completed_achievement, ZUQ_Hero::pZuqTranslator->getString("Cross_5M_Chase"));
}

TEST_F(Achievements, AFailedReportIsMadeAgainAndHitsRaiseNoAlert) {
    failNext(Call::ReportProgress);
    // The first pass meets the failed report and stores nothing; the second makes the same call
    // and does.
    for (const bool done : {false, true}) {
        ZUQ_Achivements::completeAchivements(AchiveGameObjectsUsed, 50, 6);
        game.wait(0.1);
        EXPECT_EQ(isDone(Ids::achievement_throw_50_bottles), done);
    }
    EXPECT_FALSE(View::bAchievementAlert);
}

TEST_F(Achievements, EachHasItsOwnIdAndATitle) {
    std::set<std::string> ids;
    for (const auto& [id, title] : ZUQ_Achivements::listings()) {
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_FALSE(title.empty()) << id;
    }
}

TEST_F(Achievements, TheServicesLeaderboardsOpenFromTheMenu) {
    View::pLeaderBoard->OnAddScoreToLeaderBorad(Ids::leaderboard_chase_leaders, 123456);
    for (const ZUQ_Button* button :
         {&View::But_HS_Menu, &View::But_Menu_LeaderBoard, &View::But_Menu_GoogleLB})
        playtest::press(game, *button);
    EXPECT_TRUE(platform::engine::isOverlayShowing());
    game.back();
    EXPECT_FALSE(platform::engine::isOverlayShowing());
    EXPECT_EQ(View::nScreenMode, Screen_Menu);
}

TEST_F(PlatformTest, TheSignInAlertIsDueEveryFifthLaunchUntilItsButtonSignsIn) {
    failNext(Call::SignIn);
    bootToHome(game);
    std::vector<int> launches;
    // Each call stands for one launch, the boot above being the first. The expected list ends at
    // 21 although the loop runs to 39, so the alert is due four times and then no more.
    for (int launch = 2; launch < 40; ++launch)
        if (View::pLeaderBoard->isGpluseSigninChecking()) launches.push_back(launch);
    EXPECT_EQ(launches, (std::vector{6, 11, 16, 21}));

    View::bIsShowGPluseLoginAlert = true;
    game.wait(1.5);
    playtest::press(game, View::btnGpluseSignin);
    EXPECT_FALSE(View::bIsShowGPluseLoginAlert);
    EXPECT_TRUE(View::pLeaderBoard->isLogInSucess());
}

TEST_F(PlatformTest, AchievementsWaitForASignInWhichTheirButtonMakes) {
    failNext(Call::SignIn);
    bootToHome(game);
    ZUQ_Achivements::completeAchivements(AchiveMissionsCmplt, 20, -1);
    EXPECT_FALSE(isDone(Ids::achievement_20_missions));

    playtest::press(game, View::But_HS_Menu);
    game.wait(2);
    playtest::press(game, View::But_Menu_Achievement);
    EXPECT_TRUE(platform::engine::isOverlayShowing());
    game.back();
    EXPECT_FALSE(platform::engine::isOverlayShowing());

    ZUQ_Achivements::completeAchivements(AchiveMissionsCmplt, 20, -1);
    EXPECT_TRUE(isDone(Ids::achievement_20_missions));
}

}  // namespace

/*
 * Holds the table of achievements and reports those that a new value earns. A caller passes a kind
 * and a value; the rows of that kind test the value, and a row that passes and has no done flag
 * yet is reported, flagged in the settings and, except for hits, announced to the player. The flag
 * is stored under the achievement's own id, which is what prevents a second report. The same
 * table, with its titles translated on request, gives the full listing.
 */
#include "social/achivements.h"

#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "social/leaderboard_achievements.h"
#include "ui/game_view.h"

namespace {

using Ids = Android_GPGSIds;

constexpr int kAnything = -1, kBalls = 4, kBottles = 6;

struct Achievement {
    Achivements_Type kind;
    int value;  ///< a score must reach it; anything else must equal it
    const char* id;
    const char* textId;
    // Only the rows for hits set this; for the others any refType will do.
    int object = kAnything;

    bool isEarnedBy(int data, int refType) const {
        // A score may pass several marks at once: a chase score of 5,500,000 earns the rows for 5,
        // 2 and 1 million, 500,000 and 100,000 together.
        if (kind == AchiveChaseScore || kind == AchiveMissionsScore) return data >= value;
        // Equality, because a value can name a case: 30 stands for ten perfect first levels and
        // must not also earn the row for 25 three-star levels. A count therefore has to be
        // reported at each step; going from 49 hits to 51 would miss the row for 50.
        return data == value && (object == kAnything || object == refType);
    }
};

// Scores run from the highest down, so of several earned at once the alert ends on the lowest.
// clang-format off
constexpr Achievement kAchievements[] = {
    {AchiveMissionsCmplt, 20, Ids::achievement_20_missions, "Complete20Missions"},
    {AchiveMissionsCmplt, 50, Ids::achievement_50_missions, "Complete50Missions"},
    {AchiveMissionsCmplt, 100, Ids::achievement_100_missions, "Complete100Missions"},
    {AchiveMissionsCmplt, 250, Ids::achievement_250_missions, "Complete250Missions"},
    {AchiveMissionsCmplt, 500, Ids::achievement_500_missions, "Complete500Missions"},
    {AchiveChaseScore, 10'000'000, Ids::achievement_chase__10_million, "Cross_10M_Chase"},
    {AchiveChaseScore, 5'000'000, Ids::achievement_chase__5_million, "Cross_5M_Chase"},
    {AchiveChaseScore, 2'000'000, Ids::achievement_chase__2_million, "Cross_2M_Chase"},
    {AchiveChaseScore, 1'000'000, Ids::achievement_chase__1_million, "Cross_1M_Chase"},
    {AchiveChaseScore, 500'000, Ids::achievement_chase__500k, "Cross_500K_Chase"},
    {AchiveChaseScore, 100'000, Ids::achievement_chase__100k, "Cross_100K_Chase"},
    {AchiveMissionsScore, 15'000'000, Ids::achievement_mission__15__million, "Cross_15M_Mission"},
    {AchiveMissionsScore, 5'000'000, Ids::achievement_mission__5__million, "Cross_5M_Mission"},
    {AchiveMissionsScore, 1'000'000, Ids::achievement_mission__1__million, "Cross_1M_Mission"},
    {AchiveChaseCatchRobber, 1, Ids::achievement_catch_1st_robber, "Catch_firstRobber"},
    {AchiveChaseCatchRobber, 3, Ids::achievement_catch_3rd_robber, "Catch_thirdRobber"},
    {AchiveChaseCatchRobber, 6, Ids::achievement_catch_6th_robber, "Catch_sixthRobber"},
    {AchiveChaseCatchRobber, 8, Ids::achievement_catch_8th_robber, "Catch_eighthRobber"},
    {AchiveChaseCatchRobber, 10, Ids::achievement_catch_10th_robber, "Catch_tenthRobber"},
    {AchiveMissionsStars, 30, Ids::achievement_30_stars_in_10_mission, "AllStars_first10Missions"},
    {AchiveMissionsStars, 25, Ids::achievement_25__three_stars, "25ThreeStar_Mission"},
    {AchiveMissionsStars, 100, Ids::achievement_100_three_stars, "100ThreeStar_Mission"},
    {AchiveMissionsStars, 200, Ids::achievement_200_three_stars, "200ThreeStar_Mission"},
    {AchiveGameObjectsUsed, 50, Ids::achievement_throw_50_bottles, "Hit_50_Bottles", kBottles},
    {AchiveGameObjectsUsed, 300, Ids::achievement_throw_300_bottles, "Hit_300_Bottles", kBottles},
    {AchiveGameObjectsUsed, 100, Ids::achievement_kick_100_balls, "Hit_100_Balls", kBalls},
    {AchiveGameObjectsUsed, 500, Ids::achievement_kick_500_balls, "Hit_500_Balls", kBalls},
    {AchiveTopScoreList, 100, Ids::achievement_top_100__global, "Top100_Mission_OverallLB"},
    {AchiveTopScoreList, 10, Ids::achievement_top_10_global, "Top10_Mission_OverallLB"},
    {AchiveTopScoreList, 5, Ids::achievement_top_among_5_friends, "Compete5FB_and_TopAmong"},
    {AchiveBoosters, 1, Ids::achievement_booster_1, "Upgrade_Magnet_Level1"},
    {AchiveBoosters, 2, Ids::achievement_booster_2, "Upgrade_ScoreMultiplier_Level2"},
    {AchiveBoosters, 3, Ids::achievement_booster_3, "Upgrade_BottleAvails_Level3"},
    {AchiveBoosters, 5, Ids::achievement_booster_4, "Upgrade_HealthBoost_Level5"},
};
// clang-format on

std::string titleOf(const Achievement& achievement) {
    // Looked up at each call, so the title follows a change of language.
    return ZUQ_Hero::pZuqTranslator->getString(achievement.textId);
}

}  // namespace

void ZUQ_Achivements::completeAchivements(int _achivementsType, int _data, int refType) {
    // Leaves before any flag is written, so what was earned while signed out can still be reported
    // when the value comes again.
    if (!ZUQ_LeaderboardAchievements::getInstance()->isLogInSucess()) return;

    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    for (const Achievement& achievement : kAchievements) {
        if (achievement.kind != _achivementsType || !achievement.isEarnedBy(_data, refType)) continue;
        if (settings->_Get(achievement.id, 0) != 0) continue;

        ZUQ_GameView::pLeaderBoard->OnCompleteAchievements(achievement.id, 100);
        // Written for each row by itself, so a later call with the same or a higher score skips
        // this row but can still earn others.
        settings->_Set(achievement.id, 1);
        // Hits are counted in mid-run, where an alert would be in the way.
        if (achievement.kind != AchiveGameObjectsUsed)
            ZUQ_GameView::start_AchievementAlert(titleOf(achievement));
    }
}

std::vector<platform::game_services::Listing> ZUQ_Achivements::listings() {
    std::vector<platform::game_services::Listing> listings;
    // Achievements already earned are listed too, in table order; the done flags are not
    // consulted.
    for (const Achievement& achievement : kAchievements)
        listings.push_back({achievement.id, titleOf(achievement)});
    return listings;
}

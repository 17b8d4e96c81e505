#pragma once

#include <vector>

#include "platform/game_services.h"

enum Achivements_Type : int {
    AchiveNone,
    AchiveMissionsCmplt,     ///< the number of the level completed
    AchiveChaseScore,        ///< the best chase score
    AchiveMissionsScore,     ///< the missions' total
    AchiveChaseCatchRobber,  ///< the robber's number, from 1
    AchiveMissionsStars,     ///< 30 for ten perfect first levels, else the three-star levels
    AchiveGameObjectsUsed,   ///< hits with bottles or balls
    AchiveTopScoreList,      ///< 10 or 100 in the world, 5 among friends
    AchiveBoosters,          ///< the upgrade reached
};

class ZUQ_Achivements {
public:
    /// Reports, once each, the achievements that the value earns. Does nothing while signed out.
    /// `refType` tells bottles (6) from balls (4), and is -1 for every other kind.
    static void completeAchivements(int _achivementsType, int _data, int refType);
    /// Every achievement, with its title in the current language.
    static std::vector<platform::game_services::Listing> listings();
};

/// The ids at the game services. Each is also the settings key of its done flag or best score.
struct Android_GPGSIds {
    static constexpr const char* leaderboard_chase_leaders = "leaderboard.chase-leaders";
    static constexpr const char* leaderboard_mission_leaders = "leaderboard.mission-leaders";
    static constexpr const char* achievement_20_missions = "achievement.20-missions";
    static constexpr const char* achievement_50_missions = "achievement.50-missions";
    static constexpr const char* achievement_100_missions = "achievement.100-missions";
    static constexpr const char* achievement_250_missions = "achievement.250-missions";
    static constexpr const char* achievement_500_missions = "achievement.500-missions";
    static constexpr const char* achievement_chase__10_million = "achievement.chase-10-million";
    static constexpr const char* achievement_chase__5_million = "achievement.chase-5-million";
    static constexpr const char* achievement_chase__2_million = "achievement.chase-2-million";
    static constexpr const char* achievement_chase__1_million = "achievement.chase-1-million";
    static constexpr const char* achievement_chase__500k = "achievement.chase-500k";
    static constexpr const char* achievement_chase__100k = "achievement.chase-100k";
    static constexpr const char* achievement_mission__15__million = "achievement.mission-15-million";
    static constexpr const char* achievement_mission__5__million = "achievement.mission-5-million";
    static constexpr const char* achievement_mission__1__million = "achievement.mission-1-million";
    static constexpr const char* achievement_catch_1st_robber = "achievement.catch-1st-robber";
    static constexpr const char* achievement_catch_3rd_robber = "achievement.catch-3rd-robber";
    static constexpr const char* achievement_catch_6th_robber = "achievement.catch-6th-robber";
    static constexpr const char* achievement_catch_8th_robber = "achievement.catch-8th-robber";
    static constexpr const char* achievement_catch_10th_robber = "achievement.catch-10th-robber";
    static constexpr const char* achievement_30_stars_in_10_mission = "achievement.30-stars-in-10-mission";
    static constexpr const char* achievement_25__three_stars = "achievement.25-three-stars";
    static constexpr const char* achievement_100_three_stars = "achievement.100-three-stars";
    static constexpr const char* achievement_200_three_stars = "achievement.200-three-stars";
    static constexpr const char* achievement_throw_50_bottles = "achievement.throw-50-bottles";
    static constexpr const char* achievement_throw_300_bottles = "achievement.throw-300-bottles";
    static constexpr const char* achievement_kick_100_balls = "achievement.kick-100-balls";
    static constexpr const char* achievement_kick_500_balls = "achievement.kick-500-balls";
    static constexpr const char* achievement_top_100__global = "achievement.top-100-global";
    static constexpr const char* achievement_top_10_global = "achievement.top-10-global";
    static constexpr const char* achievement_top_among_5_friends = "achievement.top-among-5-friends";
    static constexpr const char* achievement_booster_1 = "achievement.booster-1";
    static constexpr const char* achievement_booster_2 = "achievement.booster-2";
    static constexpr const char* achievement_booster_3 = "achievement.booster-3";
    static constexpr const char* achievement_booster_4 = "achievement.booster-4";
};

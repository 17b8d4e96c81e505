#pragma once

#include <cstdint>
#include <string>

/// The client of the phone's game services: sign-in, achievements and the services' own screens.
class ZUQ_LeaderboardAchievements {
public:
    static constexpr const char* KEY_LEADERBOARD_SIGNIN = "kleaderboardachivementsignin";
    static constexpr const char* KEY_GAME_LAUNCHES_GPLUS_SIGN_IN_ALERT = "kgamelunchgplusesignin";

    /// Signs in again a player who has signed in before.
    ZUQ_LeaderboardAchievements();
    static ZUQ_LeaderboardAchievements* getInstance();

    bool isLogInSucess() const;
    void LeaderAchivLogin();
    void LeaderAchivLoginOnStart();
    /// Counts a launch; true when it is one on which to ask the player to sign in.
    bool isGpluseSigninChecking();

    void OnShowLeaderBoard();
    void OnShowAchievements();
    /// `progress` is a percentage.
    void OnCompleteAchievements(const std::string& achivmentId, double progress);
    void OnAddScoreToLeaderBorad(const std::string& leaderboardId, std::int64_t score);

    bool isGameCenterProcessed = false;  ///< a sign-in has been tried
    float gameCenterProcessStartTime = 0;
    bool bShowSignInAlert = false;
};

/*
 * Signs the player in to the phone's game services and passes scores, achievements and screen
 * requests on to them. A successful sign-in is remembered in the preferences, and with that mark
 * the constructor signs in again by itself; without it, isGpluseSigninChecking picks the launches
 * on which to ask. Both login methods start an asynchronous sign-in, but LeaderAchivLogin sets
 * isGameCenterProcessed when the answer comes and LeaderAchivLoginOnStart sets it at once.
 */
#include "social/leaderboard_achievements.h"

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "platform/game_services.h"
#include "platform/system.h"
#include "social/achivements.h"

namespace {

namespace services = platform::game_services;
using C = ZUQ_Constants;
using Client = ZUQ_LeaderboardAchievements;

constexpr int kLaunchesBetweenSignInAlerts = 5;
constexpr int kLastLaunchWithSignInAlert = 21;

bool hasEverSignedIn() {
    return ZUQ_Preference::getInstance()->_Get(Client::KEY_LEADERBOARD_SIGNIN, 0) == 1;
}

void rememberSignIn(bool succeeded) {
    // A failure leaves an earlier mark in place, so one failed attempt does not end the automatic
    // sign-in.
    if (succeeded) ZUQ_Preference::getInstance()->_Set(Client::KEY_LEADERBOARD_SIGNIN, 1);
}

}  // namespace

ZUQ_LeaderboardAchievements::ZUQ_LeaderboardAchievements() {
    if (hasEverSignedIn()) LeaderAchivLogin();
}

ZUQ_LeaderboardAchievements* ZUQ_LeaderboardAchievements::getInstance() {
    // Built on the first call, which is therefore also when the automatic sign-in starts.
    static ZUQ_LeaderboardAchievements pLeaderBoardObj;
    return &pLeaderBoardObj;
}

bool ZUQ_LeaderboardAchievements::isLogInSucess() const {
    return services::isAuthenticated();
}

void ZUQ_LeaderboardAchievements::LeaderAchivLogin() {
    if (isLogInSucess()) return;
    services::authenticate([this](bool succeeded) {
        isGameCenterProcessed = true;
        rememberSignIn(succeeded);
    });
}

void ZUQ_LeaderboardAchievements::LeaderAchivLoginOnStart() {
    isGameCenterProcessed = true;
    if (!isLogInSucess()) services::authenticate(rememberSignIn);
}

// A player who signed in once but is not signed in now matches neither branch: nothing is counted
// and the flag keeps its last value.
bool ZUQ_LeaderboardAchievements::isGpluseSigninChecking() {
    if (isLogInSucess()) {
        bShowSignInAlert = false;
    } else if (!hasEverSignedIn()) {
        ZUQ_Preference* settings = ZUQ_Preference::getInstance();
        const int launches = settings->_Get(KEY_GAME_LAUNCHES_GPLUS_SIGN_IN_ALERT, 0);
        // The count is tested before it is raised, so counts 0, 5, 10, 15 and 20 ask and later
        // ones do not.
        bShowSignInAlert =
            launches <= kLastLaunchWithSignInAlert && launches % kLaunchesBetweenSignInAlerts == 0;
        settings->_Set(KEY_GAME_LAUNCHES_GPLUS_SIGN_IN_ALERT, launches + 1);
    }
    return bShowSignInAlert;
}

void ZUQ_LeaderboardAchievements::OnShowLeaderBoard() {
    services::showLeaderboards(
        C::Leaderboard, {{Android_GPGSIds::leaderboard_chase_leaders, C::HomeScreen_ChaseLableName},
                         {Android_GPGSIds::leaderboard_mission_leaders, C::HomeScreen_MissionLableName}});
}

void ZUQ_LeaderboardAchievements::OnShowAchievements() {
    services::showAchievements(ZUQ_Hero::pZuqTranslator->getString("Achievements"),
                               ZUQ_Achivements::listings());
}

void ZUQ_LeaderboardAchievements::OnCompleteAchievements(const std::string& achivmentId, double progress) {
    if (!isLogInSucess()) return;
    // The id is captured by copy because the answer can come after the caller's string is gone.
    services::reportProgress(achivmentId, progress, [achivmentId](bool recorded) {
        platform::log(recorded ? "Update Score Success" : "Update Score Fail");
        // Lowering the done flag lets earning it again send another report.
        if (!recorded) ZUQ_Preference::getInstance()->_Set(achivmentId, 0);
    });
}

void ZUQ_LeaderboardAchievements::OnAddScoreToLeaderBorad(const std::string& leaderboardId,
                                                          std::int64_t score) {
    services::submitScore(leaderboardId, score);
}

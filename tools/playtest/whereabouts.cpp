#include "playtest/whereabouts.h"

#include "platform/engine/overlay.h"
#include "playtest/game_state.h"
#include "social/rate_it.h"
#include "store/lucky_wheel.h"
#include "ui/game_view.h"

namespace playtest {

std::string_view screenName() {
    switch (currentScreen()) {
        case Screen_HomeScreen: return "home";
        case Screen_GameScreen: return "run";
        case Screen_PauseScreen: return "pause";
        case Screen_SurviveScreen: return "save-me";
        case Screen_LevelupScreen: return "caught";
        case Screen_GameOverScreen: return "game-over";
        case Screen_PurchaseScreen: return "shop";
        case Screen_MissionInfoScreen: return "goal";
        case Screen_CountDownScreen: return "count-down";
        case Screen_MapScreen: return "map";
        case Screen_MissionCompleted: return "completed";
        case Screen_Menu: return "menu";
        case Screen_NotEnoughKeys: return "no-keys";
        case Screen_None: return "scene";
        case Screen_Tutorial: return "tutorial";
        case Screen_DailyChallenge: return "daily";
        default: return "loading";
    }
}

std::vector<std::string_view> openWindows() {
    using View = ZUQ_GameView;
    if (!hasStarted()) return {};
    const std::pair<std::string_view, bool> windows[] = {
        {"wheel", View::bLuckyWheel},
        {"no-spins", View::pLuckyWheel->bNoSpinAlert},
        {"settings", View::bHS_settings},
        {"language", View::bShowLanguageWindow},
        {"nickname", View::bShowNickName},
        {"about", View::bHS_about},
        {"more-games", View::bHS_moregames},
        {"share", View::bHS_allshare},
        {"mailbox", View::bHS_mailbox},
        {"send-life", View::bHS_sendlife},
        {"ask-life", View::bHS_asklife},
        {"chase-lock", View::bChaseLockedAlert},
        {"daily-lock", View::bDailyChallenge_LockedAlert},
        {"exit", View::bExitAlert},
        {"sorry", View::bSorry},
        {"update", View::bGameUpdateAlert},
        {"chooser",
         currentScreen() == Screen_Menu ? View::bLeaderBoardbtnClick : View::bleaderboardHSbtnClick},
        {"leaderboard", View::bHS_FBbtnClick || View::bFBbtnClick},
        {"sign-in", View::bIsShowGPluseLoginAlert || View::bHS_GooglebtnClick || View::bGoogleLbbtnClick},
        {"abort", View::bAbortAlert},
        {"upgrade", View::bUpgradeAlert},
        {"rate", View::pRateit->bShowRateItAlert},
        {"no-lives", View::bNoMoreLiveAlert},
        {"post", View::bPostFBAlert},
        {"invite", View::bFeedInviteFriendAlert},
        {"permission", View::bpermissionAlert},
        {"achievement", View::bAchievementAlert},
        {"offline", View::bNoInternetAlert},
        {"system", platform::engine::isOverlayShowing()},
    };
    std::vector<std::string_view> open;
    for (const auto& [name, isOpen] : windows)
        if (isOpen) open.push_back(name);
    return open;
}

std::string whereabouts() {
    std::string place(screenName());
    for (std::string_view window : openWindows()) place.append("+").append(window);
    return place;
}

}  // namespace playtest

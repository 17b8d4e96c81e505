// The game and the world outside it: going to the background, the network, and newer versions.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/http.h"
#include "platform/system.h"
#include "store/ad_manager.h"
#include "store/life_calc.h"
#include "store/task_host.h"
#include "ui/game_view.h"
#include "ui/scroll_list.h"

namespace {

using View = ZUQ_GameView;

enum PlatformCode : int { Platform_Android, Platform_Ios, Platform_Offline };

bool isScreenOneOf(std::initializer_list<ScreenModes> screens) {
    return std::ranges::find(screens, View::nScreenMode) != screens.end();
}

// A life is held while the game is away, so that killing it is no way out of a lost run.
void leaveForBackground(ZUQ_Hero& hero) {
    const bool inRun = View::bOutOfEnergyTextAlert || isScreenOneOf({Screen_GameScreen, Screen_PauseScreen,
                                                                     Screen_SurviveScreen, Screen_Tutorial});
    hero.bLifeHeldInBackground = inRun && hero.pZUq_LifeCalc->nCurLifeCount > 0;
    if (hero.bLifeHeldInBackground) hero.decrease_LifeCount(1);

    if (isScreenOneOf({Screen_GameScreen, Screen_Tutorial})) View::pauseButtonEvents();
    ZUQ_Preference::getInstance()->_SaveAll();
}

void showAdOnReturn(ZUQ_Hero& hero) {
    if (!View::CanIgnoreAdOnFirstInstall() || !hero.bCanShowAdOnForeGround) return;
    if (isScreenOneOf({Screen_GameScreen, Screen_PauseScreen, Screen_SurviveScreen, Screen_LevelupScreen,
                       Screen_MissionInfoScreen, Screen_CountDownScreen, Screen_None}))
        return;
    if (std::exchange(hero.bDontShowAdOnAppPause, false) || !View::pAds) return;

    if (!View::pAds->isInterstitialAdAvailable()) View::pAds->RequestInterstitial();
    View::pAds->ShowInterstitial(false);
}

void returnFromBackground(ZUQ_Hero& hero) {
    showAdOnReturn(hero);
    hero.bCanShowAdOnForeGround = true;
    View::refreshFriendsIfStale();
    if (std::exchange(hero.bLifeHeldInBackground, false)) hero.pZUq_LifeCalc->forceAddLifeCount(1);
    if (View::bGameUpdateAlert) View::GameUpdateAlert_close_ButEvents();
}

void rewindOpenFriendList() {
    if (View::bHS_mailbox)
        scrollList(ListId::MailBox).offset = 0;
    else if (View::bHS_asklife)
        scrollList(ListId::AskLife).offset = 0;
    else if (View::bHS_sendlife)
        scrollList(ListId::SendLife).offset = 0;
}

Task storeNewestVersion(platform::http::Request request) {
    const platform::http::Response reply = co_await request;
    if (!reply.ok()) co_return;
    const std::string version = reply.body == "0" ? platform::appVersion() : reply.body;
    ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_Game_Version_Php, version);
}

}  // namespace

void ZUQ_Hero::onApplicationPause(bool paused) {
    if (paused)
        leaveForBackground(*this);
    else
        returnFromBackground(*this);
    rewindOpenFriendList();
}

bool ZUQ_Hero::isConnectedInternet() {
    return View::nGetCurrentPlatform() != Platform_Offline && platform::http::isReachable();
}

void ZUQ_Hero::checkVersionUpdate() {
    if (!isConnectedInternet()) return;
    const char* source = View::nGetCurrentPlatform() == Platform_Ios ? "brankvel_ios" : "brankvel_an";
    const std::string url = ZUQ_Constants::webHost + "/version.php?src=" + source;
    startTaskWithoutOwner(storeNewestVersion(platform::http::get(url)));
}

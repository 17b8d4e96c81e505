// The ways into and round the shop, and the buttons that lead to rewards.

#include "missions/map_api.h"
#include "screens/button_actions.h"
#include "screens/screen_kit.h"
#include "store/lucky_wheel.h"
#include "store/web_view.h"

namespace screens {
namespace {

/// The rows of the store tab.
enum StoreRow { Row_Coins, Row_Keys, Row_Lives, Row_Spins };

void showTab(int tab, int topRow = 0) {
    View::nPurchaseType = tab;
    scrollIn(ListId::Shop, topRow);
}

// The StoreRow value is passed on as the list's top row, so the enum must keep the order of the
// rows in the store tab.
void openStore(StoreRow row) {
    showTab(PT_Store, row);
    View::setScreenMode(Screen_PurchaseScreen);
}

void openStore(StoreRow row, const char* fromScreen, const char* button) {
    openStore(row);
    reportButton(fromScreen, button);
}

void openFreeTab() {
    View::setScreenMode(Screen_PurchaseScreen);
    // If the free tab is already selected its list is not scrolled in again.
    if (View::nPurchaseType != PT_FreeItems) showTab(PT_FreeItems);
    View::setFreeTabLanguageSwitching();
}

void openBoosts() {
    View::setScreenMode(Screen_PurchaseScreen);
    // Sets the tab directly instead of through showTab, so no list is scrolled in.
    View::nPurchaseType = PT_Boost;
    reportButton("Pause", "Boost");
}

// Moving to any tab but the boosts drops the upgrade flights still in the air. drawUpgradeFlights
// then finds the group empty and switches its own flag off.
void switchTab(int tab) {
    showTab(tab);
    if (tab == PT_Boost || tab == PT_FreeItems) hero().setActivitySpinner(false);
    if (tab != PT_Boost) hero().pBezierAnimation_Group.clear();
}

// Goes by the first letter of the item's name, case included: K leads to the keys, L to the lives,
// and anything else, an empty name too, to the coins.
StoreRow rowOfMissingItem() {
    const std::string& item = View::sUpgradeAlertItemName;
    if (item.starts_with('K')) return Row_Keys;
    return item.starts_with('L') ? Row_Lives : Row_Coins;
}

void goToMissingItem() {
    View::bUpgradeAlert = false;
    // Inside the shop only the tab and row change and setScreenMode is not called. From any other
    // screen the store opens at the spins, whatever the item's name.
    if (View::nScreenMode == Screen_PurchaseScreen)
        showTab(PT_Store, rowOfMissingItem());
    else
        openStore(Row_Spins);
}

/// The shop's back button goes home, unless a paused run is waiting behind the shop.
void goBackFromList() {
    // Cleared before the ways part, so the alert is dismissed whether the player returns to the
    // pause screen or goes home.
    View::bUpgradeAlert = false;
    if (View::nScreenMode == Screen_PurchaseScreen && screenBefore() == Screen_PauseScreen)
        return leaveShop();
    // The map's buttons stand in the town's streets, and are still there if the shop was opened over them.
    View::pMapObj->destroyMapBtnObjs();
    View::homeScreenButtonEvents();
}

void watchSaveMeVideo() {
    // Reported before the connection is tested, so presses made offline count too.
    reportButton("Survive", "WatchVideo");
    if (!hero().isConnectedInternet()) return View::Start_Toast(Texts::NoInternet);
    View::requestSaveMeVideo();
}

void watchCoinVideo() {
    reportButton("CoinMultiplier", "RewardVideo");
    if (requireInternet()) {
        // Cleared before the request, so a time-up left from an earlier video is not taken for
        // this one's.
        View::bRewardedVideoTimeUp = false;
        View::requestCoinVideo();
    }
    // Stands outside the connection test: the first press settles the hand animation's flag, in
    // memory and in settings(), even if no video could be requested.
    hero().nCoinWatchVideoHandAnim = 1;
    settings()._Set(Constants::playerPref_CoinWatchvideo_HandAnim, 1);
}

void openDailyChallenges() {
    // While the challenges are locked the press only starts the alert; the screen, the flags and
    // the saved settings stay as they were.
    if (!hero().bCanPlayDailyChallenges()) return View::start_DailyChallenge_LockAlert();
    if (needsScrolling(ListId::DailyChallenge)) scrollIn(ListId::DailyChallenge);
    View::setScreenMode(Screen_DailyChallenge);
    View::bDailyChallenge = true;
    hero().nDailyChalleng_HandAnim = 1;
    settings()._Set(Constants::playerPref_DailyChallenge_HandAnim, 1);
    settings()._SaveAll();
}

}  // namespace

void openStoreAtCoins() {
    openStore(Row_Coins);
}

// Shared by the shop's own back button and goBackFromList. The spinner and the upgrade flights
// belong to the shop, so both are ended here and do not carry over to the screen that returns.
void leaveShop() {
    View::setScreenMode(screenBefore());
    hero().setActivitySpinner(false);
    hero().pBezierAnimation_Group.clear();
}

bool isLikePageShown() {
    // The page may still be visible when another tab is chosen, so both tests are needed to keep
    // it from being drawn over that tab.
    return View::nPurchaseType == PT_FreeItems && View::pMoregame->isVisible();
}

void closeMoreGames() {
    View::pMoregame->OnClose();
    // drawShopScreen draws the window for as long as this flag is set.
    View::bHS_moregames = false;
}

// Returns false for an id that has no case here, with nothing changed, so the caller can tell that
// the press is still unanswered.
bool handleShopButton(int id) {
    switch (id) {
        case BID_HS_Shop: openStore(Row_Coins); break;
        case BID_HS_CoinAdd: openStore(Row_Coins, "HomeScreen", "AddCoin"); break;
        case BID_HS_KeyAdd: openStore(Row_Keys, "HomeScreen", "AddKey"); break;
        case BID_Menu_Shop: openStore(Row_Coins, "Menu", "Shop"); break;
        case BID_Menu_coin: openStore(Row_Coins, "Menu", "AddCoin"); break;
        case BID_Menu_key: openStore(Row_Keys, "Menu", "Addkey"); break;
        case BID_Menu_life: openStore(Row_Lives, "Menu", "AddLife"); break;
        case BID_Pause_Boost: openBoosts(); break;
        case BID_Store: switchTab(PT_Store); break;
        case BID_Combo: switchTab(PT_Deals); break;
        case BID_Boost: switchTab(PT_Boost); break;
        case BID_Free: switchTab(PT_FreeItems); break;
        case BID_Upgrade_Store: goToMissingItem(); break;
        case BID_Upgrade_Cancel:
            // One cancel button serves more than one alert. The first call is made on every press,
            // the second only if the wheel's no-spin alert is up.
            View::NoInternetAlertOkButtonEvents();
            if (View::pLuckyWheel->bNoSpinAlert) View::NoSpinCloseButEvents();
            break;
        case BID_BackPurchaseWindow: leaveShop(); break;
        case BID_DailyChalleng_Back: goBackFromList(); break;
        case BID_WebViewClose: closeMoreGames(); break;
        default: return false;
    }
    return true;
}

bool handleRewardButton(int id) {
    switch (id) {
        case BID_HS_LifeAdd:
            View::NoMoLiveAlertScreen();
            reportButton("HomeScreen", "AddLife");
            break;
        case BID_HS_FreeLife:
            openFreeTab();
            reportButton("HomeScreen", "FreeLives");
            break;
        case BID_Menu_Free:
            openFreeTab();
            reportButton("Menu", "Free");
            break;
        case BID_NoMoreLives_GetFree:
            // The alert is closed before the shop opens, so it does not stay up over the free tab.
            View::exitAlertCloseButEvents();
            openFreeTab();
            break;
        case BID_survive_WatchVideo: watchSaveMeVideo(); break;
        case BID_CoinWatchVideo: watchCoinVideo(); break;
        case BID_LuckyWheel:
            View::LuckyWheel_Setup(true);
            reportButton("LuckyWheel", "");
            break;
        case BID_LuckyWheel_Home: View::LuckyWheel_Setup(false); break;
        case BID_DailyChallenge: openDailyChallenges(); break;
        default: return false;
    }
    return true;
}

}  // namespace screens

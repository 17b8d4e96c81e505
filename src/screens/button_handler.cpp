/*
 * Turns a button click into an action by offering its id to one area handler after another until
 * one accepts it. Clicks on a tab that is already selected are dropped before that. The helpers
 * below serve the other screen code: scrollIn() only sets up the movement, which the frame update
 * then carries out.
 */
#include "screens/button_actions.h"
#include "screens/screen_kit.h"

using namespace screens;

namespace {

// The first handler to return true ends the search, so a new area has to be listed here to receive
// clicks.
constexpr std::array kAreas = {handleHomeButton,  handleMenuButton,        handleSettingsButton,
                               handleAlertButton, handleRunButton,         handleResultButton,
                               handleShopButton,  handleRewardButton,      handleLeaderboardButton,
                               handleLoginButton, handleLifeRequestButton, handleFeedButton,
                               handleShareButton};

bool isSelectedTab(int id) {
    switch (id) {
        case BID_FacebookScroll: return View::nGameoverScrollType == GST_Facebook;
        case BID_TopchaseScroll: return View::nGameoverScrollType == GST_TopChase;
        case BID_BustedScroll: return View::nGameoverScrollType == GST_Busted;
        case BID_Store: return View::nPurchaseType == PT_Store;
        case BID_Combo: return View::nPurchaseType == PT_Deals;
        case BID_Boost: return View::nPurchaseType == PT_Boost;
        case BID_Free: return View::nPurchaseType == PT_FreeItems;
        default: return false;
    }
}

}  // namespace

void ZUQ_GameView::OnButtonClick(ZUQ_Button& button) {
    const int id = button.ID;
    // Runs before the tab test, so it also happens when the free tab is already selected.
    if (id == BID_Free) setFreeTabLanguageSwitching();
    // Leaves before playClick(), so such a click is silent.
    if (isSelectedTab(id)) return;
    for (const auto handle : kAreas)
        if (handle(id)) break;
    playClick();
}

// With shop as both current and previous mode and home before them, the answer is home.
int screens::screenBefore() {
    return View::nPrevScreenMode == View::nScreenMode ? View::nBeforePrevScreenMode : View::nPrevScreenMode;
}

bool screens::needsScrolling(ListId list) {
    // Five rows fit the daily challenge window without scrolling, but not the others.
    const int rowsShown = list == ListId::DailyChallenge ? 5 : 4;
    return listRowCount(list) > rowsShown;
}

void screens::scrollIn(ListId list, int topRow) {
    View::bScrollAnim = true;
    View::fScrollAnimTime = 0;
    scrollList(list).setBounds(listRowCount(list), topRow);
}

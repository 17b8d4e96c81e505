// What is offered only now and then: the start-up alerts, and the maker's other games.

#include <cmath>

#include "core/constants.h"
#include "core/preference.h"
#include "platform/clock.h"
#include "store/day_count_down.h"
#include "store/web_view.h"
#include "ui/drawing.h"
#include "ui/game_view.h"
#include "ui/textures.h"

namespace {

using C = ZUQ_Constants;

// Twelve hours. The unit must match the clock passed to renewStamp, minutes here and seconds for
// the badge.
constexpr float kMinutesBetweenStartUpAlerts = 720;
constexpr float kSecondsBetweenNewBadges = 10 * kSecondsPerDay;

/// True when more than `interval` has passed since the stamp under that key, which is then renewed.
bool renewStamp(const char* key, float now, float interval) {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // A missing stamp reads as 0, so the first call measures from the clock's reference date. An
    // exact match with the interval is still too early, and a refusal leaves the stamp alone, so
    // asking often doesn't prolong the wait.
    if (now - settings->_Get(key, 0.0f) <= interval) return false;
    settings->_Set(key, now);
    return true;
}

}  // namespace

bool ZUQ_GameView::CanShowStartUpAlerts() {
    // Counted in minutes, a float still tells single minutes apart up to 16,777,216, almost 32
    // years after this date.
    const auto minutes = static_cast<float>(platform::utcSecondsSince({2017, 6, 6}) / 60);
    return renewStamp(C::playerPref_startUpAlert, minutes, kMinutesBetweenStartUpAlerts);
}

void ZUQ_GameView::loadMoreGamesState() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // A stored 0 keeps the badge on. The timer is then not asked, so its stamp is not renewed
    // while a badge is already showing.
    bNewBadgeInMoreGames = settings->_Get(C::playerPref_isNewBadgeMoreGamesHomeScreenShown, 1) == 0 ||
                           canEnable_NewBadge_in_MoreGames_HomeScreen();

    const auto now = static_cast<float>(currentTimeSecs());
    dMoregamesLastShownIntervalTimeSec = settings->_Get(C::playerPref_MoregamesLastShow, now);
    // The first run writes the stamp, so that later runs measure from it and not from their own
    // start.
    if (!settings->_isKey_AlreadyPresent(C::playerPref_MoregamesLastShow))
        settings->_Set(C::playerPref_MoregamesLastShow, now);
    didClickMoreGames = settings->_Get(C::playerPref_didClickMoreGames, 0);
    // Comes last because it reads the stamp and the click flag loaded above.
    bMoreGameEnableInPurchaseWindow = canEnableMoreGamesButtonInPurchaseWindow();
}

bool ZUQ_GameView::canEnable_NewBadge_in_MoreGames_HomeScreen() {
    const auto now = static_cast<float>(currentTimeSecs());
    if (!renewStamp(C::playerPref_NewBadgeMoreGamesHomeScreen_Time, now, kSecondsBetweenNewBadges))
        return false;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_isNewBadgeMoreGamesHomeScreenShown, 0);
    return true;
}

bool ZUQ_GameView::canEnableMoreGamesButtonInPurchaseWindow() {
    const double elapsed = currentTimeSecs() - dMoregamesLastShownIntervalTimeSec;
    // The product is in seconds: 24, 60 and 60 would make 86400.
    const double interval =
        dMoregamesLastShownTimeHrs * dMoregamesLastShownTimeMins * dMoregamesLastShownTimeSecs;
    const bool countDownAtZero = std::fmod(elapsed, interval) == 0;
    // The clock matters only once the button has been clicked; until then the last test holds. The
    // first test adds the moment when nothing has elapsed.
    return countDownAtZero || elapsed >= interval || didClickMoreGames == 0;
}

void ZUQ_GameView::Moregames_window() {
    const webView& page = *pMoregame;
    const Rect frame =
        scaledRect(page.webViewLeft, page.webViewTop, kReferenceWidth - page.webViewLeft - page.webViewRight,
                   kReferenceHeight - page.webViewTop - page.webViewBottom);
    // Drawn first, so that the title, border and close button lie on top of it.
    drawGreyOverlay();
    drawPicture(C::MoregamesTitle, page.rectTitlePos);
    pZuq_Textures->drawBorder(frame, sx(2), Border_White);
    drawPicture(C::_CloseRect, btn_MoregameClose.hitArea());
}

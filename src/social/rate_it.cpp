/*
 * Decides when the rating dialog is due and moves it from window to window, keeping the count, the
 * time of the last show and a finished flag in the preferences. A tapped star arrives in
 * OnButtonClick and starts timeDelay, which chooses what follows from the number of stars. Going
 * to the store or sending feedback leaves the app and marks the dialog finished, which stops later
 * shows. The first window closes with a slide, and the drawing code reports its end through
 * setCloseButEvents(false).
 */
#include "social/rate_it.h"

#include <fmt/format.h>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/system.h"
#include "social/links.h"
#include "store/day_count_down.h"
#include "store/task_host.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace {

using C = ZUQ_Constants;

constexpr int kFirstShowLevel = 10;
constexpr int kMostShows = 7;
constexpr int kShowsWithShortWait = 3;
constexpr int kShortWait = 2 * kSecondsPerDay, kLongWait = 7 * kSecondsPerDay;
constexpr float starWaitingTime = 1;
/// Despite its name, the stored show times count from this day.
constexpr platform::Date Jan1st1970{2017, 8, 1};

void leaveFor(const std::string& link, const std::string& analyticsName) {
    // Cleared before the link opens, so that the flag is already off when the player comes back to
    // the game.
    ZUQ_GameView::pHero->bCanShowAdOnForeGround = false;
    platform::openUrl(link);
    ZUQ_GameView::pHero->post_Analytics_RateIt(analyticsName);
}

}  // namespace

ZUQ_RateIt::ZUQ_RateIt()
    : starBtn(platform::findTexture(C::_StarImg)), starGrayBtn(platform::findTexture(C::_Star_Empty)) {
    const auto make = [this](int id, const char* picture, Rect rect) {
        ZUQ_Button button(platform::findTexture(picture), id, rect.x, rect.y, rect.width, rect.height);
        button.setListener(this);
        return button;
    };
    btnClose = make(BID_AlertClose, C::_CloseRect, scaledSquare(260, 100, 36));
    btnRateNow = make(BID_RateNow, C::_Button_select, scaledRect(115, 290, 90, 38));
    btnSend = make(BID_Send, C::_Button_select, scaledRect(120, 310, 80, 32));
    // The ids follow the star's place and OnButtonClick turns them back into a count, so the five
    // BID_Star values must stay consecutive. The left edges are 65, 105, 145, 185 and 225.
    for (int star = 0; star < std::ssize(btnStars); ++star)
        btnStars[star] = make(BID_Star_1 + star, C::_Star_Empty, scaledSquare(65 + 40 * star, 242, 30));

    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    lastRateItShowTime = settings->_Get(PREF_LastShownTime, 0.0f);
    nRateItShownCount = settings->_Get(PREF_ShownCount, 0);
    nRateItFinished = settings->_Get(PREF_RateIt_Finished, 0);
    if (!settings->_isKey_AlreadyPresent(PREF_On10thMissionFirstTime))
        settings->_Set(PREF_On10thMissionFirstTime, 0);
}

float ZUQ_RateIt::currentTimeInSeconds() {
    return static_cast<float>(platform::utcSecondsSince(Jan1st1970));
}

std::string ZUQ_RateIt::toSupportMail() {
    return platform::config::text("supportMail");
}

void ZUQ_RateIt::canShowRateItAlert(int missionIDx) {
    if (nRateItShownCount >= kMostShows || nRateItFinished == 1) return;

    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    // Opens the way to the timed shows below. The stored flag keeps a replay of this level from
    // taking the path twice.
    if (missionIDx == kFirstShowLevel && settings->_Get(PREF_On10thMissionFirstTime, 0) == 0) {
        OnShowEvent();
        settings->_Set(PREF_On10thMissionFirstTime, 1);
        return;
    }
    // With one to three shows behind him the player waits two days for the next, with four to six
    // he waits seven, and after the seventh the test at the top ends it. With none, waiting alone
    // does not open the dialog.
    const int wait = nRateItShownCount <= kShowsWithShortWait ? kShortWait : kLongWait;
    if (nRateItShownCount >= 1 && currentTimeInSeconds() - lastRateItShowTime >= wait) OnShowEvent();
}

// Passes by the waits and the limit on shows; only the finished flag can stop it.
void ZUQ_RateIt::ForceShowRateitAlert() {
    if (nRateItFinished != 1) InitAskRateit();
}

void ZUQ_RateIt::OnShowEvent() {
    lastRateItShowTime = currentTimeInSeconds();
    ++nRateItShownCount;
    ZUQ_Preference::getInstance()->_Set(PREF_LastShownTime, lastRateItShowTime);
    ZUQ_Preference::getInstance()->_Set(PREF_ShownCount, nRateItShownCount);
    InitAskRateit();
}

void ZUQ_RateIt::InitAskRateit() {
    nRateAlertWindow = Window_Ask;
    bShowRateItAlert = true;
    bThankFeedBack = bThankFeedback_Close = false;
    ZUQ_GameView::pHero->post_Analytics_Popup("RateIt");
    ZUQ_GameView::pHero->post_Analytics_RateIt("AskRateIt");
    pAnimator_Ask.resetAllValues();
    fillStars(0);
}

void ZUQ_RateIt::fillStars(int count) {
    for (int star = 0; star < std::ssize(btnStars); ++star)
        btnStars[star].changeButtonTexture(star < count ? starBtn : starGrayBtn);
}

void ZUQ_RateIt::ButtonBounceChecking(float _touchX, float _touchY, platform::TouchPhase _touchPhase) {
    // Read once, so that a button which changes the window does not let the same touch reach a
    // button of the next one.
    const int window = nRateAlertWindow;
    if (window == Window_None || (window == Window_Ask && bEnableStars)) return;

    const auto offer = [&](ZUQ_Button& button) { button.checkBounce(_touchX, _touchY, _touchPhase); };
    offer(btnClose);
    if (window == Window_Ask) std::ranges::for_each(btnStars, offer);
    if (window == Window_RateNow) offer(btnRateNow);
    if (window == Window_Feedback) offer(btnSend);
}

void ZUQ_RateIt::OnButtonClick(ZUQ_Button& button) {
    switch (button.getID()) {
        case BID_AlertClose: setCloseButEvents(true); break;
        case BID_RateNow:
            RateitNow();
            setRateitFinished();
            break;
        case BID_Send:
            sendMail();
            setRateitFinished();
            break;
        // What is left are the stars: BID_Star_3 gives 3.
        default: startTaskWithoutOwner(timeDelay(button.getID() - BID_Star_1 + 1));
    }
}

Task ZUQ_RateIt::timeDelay(int stars) {
    fillStars(stars);
    bEnableStars = true;
    co_await platform::waitSeconds(starWaitingTime);
    bEnableStars = false;
    nGivenStarCount = stars;

    // Five stars lead to the store window and one to three to the feedback window. Four stay in
    // the first window, which shows the thanks and then closes itself.
    if (stars == 5) {
        nRateAlertWindow = Window_RateNow;
    } else if (stars == 4) {
        bThankFeedBack = bThankFeedback_Close = true;
        fThankFeedback_StrtTime = platform::gameTime();
        ZUQ_GameView::pHero->post_Analytics_RateIt("star_4");
    } else {
        nRateAlertWindow = Window_Feedback;
        bDefaultBodytxtEnabled = false;
        bodyTxt = std::string(" ");
    }
}

void ZUQ_RateIt::hide() {
    bShowRateItAlert = false;
    nRateAlertWindow = Window_None;
}

void ZUQ_RateIt::slideOut() {
    pAnimator_Ask.restartReversed();
    // Otherwise DrawAskRateit would restart the slide on each frame once the thanks have had their
    // time.
    bThankFeedback_Close = false;
}

// A request to close slides the first window out, but is ignored until its opening slide has
// finished; the other windows vanish at once. When the slide out ends, the call comes with false,
// and a player who was thanked for four stars is then finished with the dialog.
void ZUQ_RateIt::setCloseButEvents(bool bcloseButton) {
    if (!bcloseButton && bThankFeedBack)
        setRateitFinished();
    else if (!bcloseButton || nRateAlertWindow != Window_Ask)
        hide();
    else if (pAnimator_Ask.isAnimFinished())
        slideOut();
}

void ZUQ_RateIt::setRateitFinished() {
    nRateItFinished = 1;
    ZUQ_Preference::getInstance()->_Set(PREF_RateIt_Finished, nRateItFinished);
    bThankFeedBack = false;
    hide();
}

void ZUQ_RateIt::RateitNow() {
    leaveFor("market://details?id=" + C::androidRateAppID, "PlayStore");
}

void ZUQ_RateIt::sendMail() {
    const std::string subject = fmt::format("{}{} Stars", subjTxt, nGivenStarCount);
    // Subject and text need %20 for their spaces, because a mail link takes a plus sign literally.
    leaveFor(fmt::format("mailto:{}?subject={}&body={}", platform::http::formEncode(toSupportMail()),
                         escapedForLink(subject), escapedForLink(bodyTxt)),
             "FeedBackMail");
}

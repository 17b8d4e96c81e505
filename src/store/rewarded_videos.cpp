// The videos that the save-me and result screens offer, and the wait between them.

#include <fmt/format.h>

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "store/ad_manager.h"
#include "store/life_calc.h"
#include "store/wallet.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;

// The wait after a video that was closed before its end; a completed one brings
// C::REWARD_VIDEO_TOTAL_TIME instead.
constexpr int kMinutesAfterAbandonedVideo = 1;
constexpr double kAdFreeSecondsAfterInstall = 300;

/// What an ad has paused. Sounds that the game itself had paused must stay so afterwards.
std::vector<Ref<platform::AudioSource>> pausedForAd;

// Sets the wait that is running now and stores it under the key that loadRewardedVideoTimes()
// reads back. The full wait, C::REWARD_VIDEO_TOTAL_TIME, is left to the callers.
void setWaitMinutes(int minutes) {
    View::dRewardedVideoLastShowTimeIntervelMin = minutes;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_rewardedTimeInterVal, minutes);
}

// Pays the run's coins a second time. With 120 collected, 120 more are deposited, the board counts
// up from 120 and the total becomes 240, so the deposit and the start value must be taken before
// the doubling.
void doubleTheRunsCoins() {
    View::bCoinWatchVideoEnable = false;
    deposit(Currency_Coins, C::nNoOfCollectedCoins);
    View::fCoinWatchVideoPrevVal = static_cast<float>(C::nNoOfCollectedCoins);
    C::nNoOfCollectedCoins *= 2;
    View::pAnim_NoSpin.resetAllValues();
    View::bCoinWatchVideo_Sound = true;
}

// The screen mode is read after the wait, so the reward goes to the screen that is up one frame
// after the video closed.
Task rewardScreenOnShow() {
    co_await platform::nextFrame();
    if (View::nScreenMode == Screen_SurviveScreen)
        View::UsekeyButEvent(false);
    else if (View::nScreenMode == Screen_GameOverScreen || View::nScreenMode == Screen_MissionCompleted)
        doubleTheRunsCoins();
}

Task pauseSounds() {
    co_await platform::nextFrame();
    const ZUQ_Hero& hero = *View::pHero;
    for (const auto& source :
         {hero._AudioSource, hero._AudioSource2, hero._AudioSource3, hero._AudioSource4}) {
        // A source that is silent here is not listed, so resumeSounds() leaves it alone; a second
        // pause before the resume lists nothing twice.
        if (!source || !source->isPlaying()) continue;
        source->pause();
        pausedForAd.push_back(source);
    }
}

Task resumeSounds() {
    co_await platform::nextFrame();
    for (const auto& source : pausedForAd)
        if (source) source->unpause();
    // Sources left in the list would be unpaused again after the next ad, even if the game had
    // paused them since.
    pausedForAd.clear();
}

}  // namespace

void ZUQ_GameView::loadRewardedVideoTimes() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    C::REWARD_VIDEO_TOTAL_TIME =
        settings->_Get(C::playerPref_rewardedTimeInterVal, C::REWARD_VIDEO_TOTAL_TIME);
    setWaitMinutes(C::REWARD_VIDEO_TOTAL_TIME);

    const int lastClosed = settings->_Get(C::playerPref_RewardedVideoLastShow, 0);
    dRewardedVideoLastShowIntervelSec = lastClosed;
    settings->_Set(C::playerPref_RewardedVideoLastShow, lastClosed);
}

void ZUQ_GameView::requestSaveMeVideo() {
    pAds->showRewardedVideo();
}

void ZUQ_GameView::requestCoinVideo() {
    if (bCoinWatchVideoEnable) pAds->showRewardedVideo();
}

void ZUQ_GameView::delegateRewardedVideoAd(const std::string& /*_descrp*/, double /*_val*/) {
    bRewardedVideoTimeUp = false;
    // The free-items tab gets its life here; the rewards of the other screens start when the video
    // closes.
    if (nScreenMode == Screen_PurchaseScreen && nPurchaseType == PT_FreeItems)
        pHero->pZUq_LifeCalc->addLifeCount(1);
}

void ZUQ_GameView::delegateRewardedVideoAd_CloseBut(bool completed) {
    bRewardedVideoTimeUp = false;
    const auto now = static_cast<int>(currentTimeSecs());
    dRewardedVideoLastShowIntervelSec = now;
    ZUQ_Preference::getInstance()->_Set(C::playerPref_RewardedVideoLastShow, now);
    setWaitMinutes(completed ? C::REWARD_VIDEO_TOTAL_TIME : kMinutesAfterAbandonedVideo);

    if (completed) instance().startTask(rewardScreenOnShow());
}

void ZUQ_GameView::delegateAdView(bool _bShowView) {
    bRewardedVideoTimeUp = false;
    instance().startTask(_bShowView ? pauseSounds() : resumeSounds());
}

// Formats the time left and also sets bRewardedVideoTimeUp, so callers must read the flag after
// this call. A wait of 5 minutes with 130 seconds gone leaves 300 - 130 = 170, shown as "02:50".
std::string ZUQ_GameView::getRewardedVideoTimeIntervel() {
    const double wait = dRewardedVideoLastShowTimeIntervelMin * dRewardedVideoLastShowTimeIntervelSec;
    // If the clock was set back, the difference is negative; the clamp keeps the wait from growing
    // beyond its full length.
    const double waited = std::max(0.0, currentTimeSecs() - dRewardedVideoLastShowIntervelSec);
    const auto secondsLeft = static_cast<std::int64_t>(std::max(0.0, wait - waited));
    bRewardedVideoTimeUp = secondsLeft == 0;
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

void ZUQ_GameView::setRewardVideoTimeFromPhp(int minutes) {
    C::REWARD_VIDEO_TOTAL_TIME = minutes;
    // Replaces the current wait too, even the short one after an abandoned video.
    setWaitMinutes(minutes);
}

bool ZUQ_GameView::CanIgnoreAdOnFirstInstall() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    if (settings->_Get(C::playerPref_AdsIgonreFirstInstall, 1) == 1) return true;

    const auto now = static_cast<double>(currentTimeSecs());
    const float installed =
        settings->_Get(C::playerPref_AdsIgonreFirstInstall_StrtTime, static_cast<float>(now));
    if (now - installed < kAdFreeSecondsAfterInstall) return false;

    settings->_Set(C::playerPref_AdsIgonreFirstInstall, 1);
    return true;
}

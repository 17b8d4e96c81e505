#include "store/ad_manager.h"

#include "core/constants.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "store/task_host.h"
#include "ui/game_view.h"

ZUQ_AdManager::ZUQ_AdManager(const std::optional<std::string>& timeInterUrl)
    : interShowIntervel(platform::preferences::getInt(kInetrShowIntervel, DEF_INTERSHOWINTERVAL)),
      startupAd(platform::preferences::getInt(kInetrStartupAdShow, DEF_STARTUPAD)),
      lastIntetAdShown(currentTimeMillis()) {
    platform::ads::setListener([this](platform::ads::Event event) { onAdEvent(event); });
    if (timeInterUrl) startTaskWithoutOwner(downloadAdInfo(*timeInterUrl));
}

ZUQ_AdManager::~ZUQ_AdManager() {
    platform::ads::setListener(nullptr);
}

std::string ZUQ_AdManager::adInfoUrl() {
    return ZUQ_Constants::webHost + "/mobileads/php/zuq_intadinfo_un_brankvel.php";
}

double ZUQ_AdManager::currentTimeMillis() {
    constexpr platform::Date Jan1st2017{2017, 1, 1};
    return platform::utcSecondsSince(Jan1st2017) * 1000;
}

void ZUQ_AdManager::RequestInterstitial() {
    platform::ads::loadInterstitial();
}

void ZUQ_AdManager::ShowInterstitial(bool /*atStartUp*/) {
    platform::ads::showInterstitial();
}

void ZUQ_AdManager::showRewardedVideo() {
    platform::ads::showRewardedVideo();
}

// The reply is "<start-up ad> <interstitial interval> [<minutes between videos>]". What comes before
// a bad field is kept.
Task ZUQ_AdManager::downloadAdInfo(std::string url) {
    const platform::http::Response reply = co_await platform::http::get(url);
    if (!reply.ok()) co_return;

    std::vector<int> numbers;
    for (const std::string& field : platform::split(reply.body, ' ')) {
        const std::optional<int> number = platform::parseInt(field);
        if (!number) break;
        numbers.push_back(*number);
    }
    if (numbers.size() > 0) {
        startupAd = numbers[0];
        platform::preferences::setInt(kInetrStartupAdShow, startupAd);
    }
    if (numbers.size() > 1) {
        interShowIntervel = numbers[1];
        platform::preferences::setInt(kInetrShowIntervel, interShowIntervel);
    }
    if (numbers.size() > 2) ZUQ_GameView::setRewardVideoTimeFromPhp(numbers[2]);
}

void ZUQ_AdManager::onAdEvent(platform::ads::Event event) {
    using enum platform::ads::Event;
    const auto reportShown = [this](bool shown) {
        if (delegateAdView) delegateAdView(shown);
    };

    switch (event) {
        case InterstitialOpened: reportShown(true); break;
        case InterstitialClosed: reportShown(false); break;
        case VideoLoaded: bRewardedVideoAdLoaded = true; break;
        case VideoLeftApp: bRewardedVideoAdLoaded = false; break;
        case VideoOpened:
            bRewardedVideoCompleted = false;
            lastIntetAdShown = currentTimeMillis();
            reportShown(true);
            break;
        case VideoRewarded:
            bRewardedVideoCompleted = true;
            if (delegateRewardedVideoAd) delegateRewardedVideoAd("video", 1);
            break;
        case VideoClosed:
            lastIntetAdShown = currentTimeMillis();
            bRewardedVideoAdLoaded = false;
            reportShown(false);
            if (delegateRewardedVideoAdClosed) delegateRewardedVideoAdClosed(bRewardedVideoCompleted);
            break;
    }
}

// The advertising service without a network: interstitials are only logged, and a video is a card.

#include "platform/ads.h"

#include "platform/local/ad_requests.h"
#include "platform/local/video_card.h"
#include "platform/system.h"
#include "platform/task.h"

namespace platform {
namespace {

std::vector<std::string> requests;
std::function<void(ads::Event)> adListener;

// Events that occur while no listener is set are lost.
void report(ads::Event event) {
    if (adListener) adListener(event);
}

}  // namespace

void local::noteAdRequest(const std::string& request) {
    requests.push_back(request);
    log("Ad request: " + request);
}

const std::vector<std::string>& local::adRequests() {
    return requests;
}

void ads::setListener(std::function<void(Event)> listener) {
    adListener = std::move(listener);
}

void ads::loadInterstitial() {
    local::noteAdRequest("load interstitial");
}

void ads::showInterstitial() {
    local::noteAdRequest("interstitial");
}

// If the card cannot be shown, nothing is logged and no event follows.
void ads::showRewardedVideo() {
    const bool shown = local::showVideoCard([](bool watched) {
        // The reward is reported before the closing, and a video left early reports the closing
        // alone.
        if (watched) report(Event::VideoRewarded);
        report(Event::VideoClosed);
    });
    if (!shown) return;

    local::noteAdRequest("video");
    // Put off until between frames, so that the listener does not run inside the caller's
    // showRewardedVideo().
    callBetweenFrames([] {
        report(Event::VideoLoaded);
        report(Event::VideoOpened);
    });
}

}  // namespace platform

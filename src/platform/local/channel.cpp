// The publisher's layer without a publisher: it shows the video card and logs everything else.

#include "platform/channel.h"

#include <unordered_map>

#include "platform/config.h"
#include "platform/local/ad_requests.h"
#include "platform/local/video_card.h"
#include "platform/text.h"

namespace platform::channel {
namespace {

std::unordered_map<std::string, std::function<void(const std::string&)>> handlers;
std::function<void(SceneObject)> prepareCanvas;
SceneObject videoCanvas;

void report(const std::string& id) {
    const auto found = handlers.find(id);
    if (found == handlers.end()) return;
    // A copy, because the handler may register or remove others.
    const auto handler = found->second;
    handler(id);
}

}  // namespace

int platformCode() {
    return parseInt(config::text("channelPlatform")).value_or(0);
}

void ShowInterstitialAd() {
    local::noteAdRequest("channel interstitial");
}

void ShowInterstitialVideoAd2() {
    local::noteAdRequest("channel video interstitial");
}

void BaoXiang(const std::string&) {
    local::noteAdRequest("treasure box");
}

void ShowRewardedVideoAd(const std::string& id) {
    const bool shown = local::showVideoCard([id](bool watched) {
        if (videoCanvas) videoCanvas.setActive(false);
        if (watched) report(id);
    });
    if (!shown) return;

    local::noteAdRequest("channel video");
    if (!videoCanvas) {
        videoCanvas = createObject("VideoCanvas");
        if (prepareCanvas) prepareCanvas(videoCanvas);
    }
    videoCanvas.setActive(true);
}

void registerHandler(const std::string& id, std::function<void(const std::string&)> handler) {
    handlers[id] = std::move(handler);
}

void removeHandler(const std::string& id) {
    handlers.erase(id);
}

// There is neither a loading panel nor a log canvas here.
void ShowLoadingPanel(bool) {}
void CanvasLogEnable(bool) {}

void onNewCanvas(std::function<void(SceneObject)> prepare) {
    prepareCanvas = std::move(prepare);
}

}  // namespace platform::channel

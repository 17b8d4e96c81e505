#include "store/channel_ads.h"

#include <exception>

#include "platform/channel.h"
#include "platform/system.h"

namespace {

constexpr int kPlatformWithVideoInterstitials = 103;
constexpr int kLoadingScene = 2;

}  // namespace

void ADManager::ShowBlackAd() const {
    try {
        if (platform::channel::platformCode() == kPlatformWithVideoInterstitials)
            platform::channel::ShowInterstitialVideoAd2();
        else
            platform::channel::ShowInterstitialAd();
    } catch (const std::exception& error) {
        platform::log(std::string("The interstitial failed: ") + error.what());
    }
}

void ADManager::ShowBox() const {
    platform::channel::BaoXiang("");
}

void CanvasFix::onActiveChanged(bool active) {
    if (active == counted) return;
    counted = active;
    adc += active ? 1 : -1;
}

void GameScene::start() {
    platform::channel::ShowLoadingPanel(false);
    platform::channel::CanvasLogEnable(false);
}

void PlaySceneGame::PlayBox() const {
    platform::loadScene(kLoadingScene);
}

#pragma once

// The ad and compliance layer of the store channel that publishes the game.

#include <functional>
#include <string>

#include "platform/scene.h"

namespace platform::channel {

/// Which of the channel's platforms this is.
int platformCode();

void ShowInterstitialAd();
void ShowInterstitialVideoAd2();
/// The treasure-box ad.
void BaoXiang(const std::string& argument);

/// Shows a video and, if the player earns its reward, reports `id` once, between frames. Ignored
/// while another video is under way.
void ShowRewardedVideoAd(const std::string& id);
/// A report of `id` runs the handler from now on.
void registerHandler(const std::string& id, std::function<void(const std::string& id)> handler);
void removeHandler(const std::string& id);

void ShowLoadingPanel(bool show);
void CanvasLogEnable(bool enable);
/// `prepare` gets each new canvas: an object that is active for as long as its ad is up.
void onNewCanvas(std::function<void(SceneObject canvas)> prepare);

}  // namespace platform::channel

#pragma once

// The advertising service. Calls return at once; events arrive between frames.

#include <functional>

namespace platform::ads {

enum class Event {
    InterstitialOpened,
    InterstitialClosed,
    VideoLoaded,
    VideoOpened,
    VideoRewarded,  ///< watched to its end; comes before VideoClosed
    VideoClosed,
    VideoLeftApp,
};

void setListener(std::function<void(Event)> listener);

void loadInterstitial();
void showInterstitial();
/// The game's clock stands still while the video shows. Ignored while another one is under way.
void showRewardedVideo();

}  // namespace platform::ads

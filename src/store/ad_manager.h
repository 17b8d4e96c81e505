#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads.h"
#include "platform/task.h"

/// Where the game asks for its ads. There is one, and it outlives its download.
class ZUQ_AdManager {
public:
    /// Reads the stored ad settings and, given an address, downloads fresh ones.
    explicit ZUQ_AdManager(const std::optional<std::string>& timeInterUrl);
    ZUQ_AdManager(const ZUQ_AdManager&) = delete;
    ~ZUQ_AdManager();

    /// The page of the ad settings on the maker's server.
    static std::string adInfoUrl();
    /// Since 2017-01-01 UTC.
    static double currentTimeMillis();

    void setAdViewDelegate(std::function<void(bool)> callback) { delegateAdView = std::move(callback); }
    void setRewardedVideoAdDelegate(std::function<void(const std::string&, double)> callback) {
        delegateRewardedVideoAd = std::move(callback);
    }

    void RequestInterstitial();
    bool isInterstitialAdAvailable() const { return true; }
    void ShowInterstitial(bool atStartUp);
    void showRewardedVideo();

    std::function<void(const std::string& type, double amount)> delegateRewardedVideoAd;
    std::function<void(bool completed)> delegateRewardedVideoAdClosed;
    std::function<void(bool shown)> delegateAdView;

    static constexpr const char* kInetrShowIntervel = "kInetrShowIntervel";
    static constexpr const char* kInetrStartupAdShow = "kInetrStartupAdShow";
    static constexpr int DEF_INTERSHOWINTERVAL = 3, DEF_STARTUPAD = 1;
    int interShowIntervel, startupAd;
    double lastIntetAdShown;
    bool bRewardedVideoCompleted = false;
    bool bRewardedVideoAdLoaded = false;

private:
    platform::Task downloadAdInfo(std::string url);
    void onAdEvent(platform::ads::Event event);
};

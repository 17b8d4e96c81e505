#pragma once

#include <string>
#include <vector>

/// How the outside world knows the game and its maker. The values come from "config.json".
struct ServiceIds {
    /// Runs once, when the game scene wakes.
    static void loadServiceIds();

    static inline std::string webHost;  ///< with its scheme, without a closing slash

    // Pages on the social network
    static inline std::string gamePageID, gamePageName, companyPageID, companyPageName;

    // The links and default pictures of feed stories
    static inline std::string feedMissionUrl, feedChaseUrl, feedMissionDefaultImgUrl, feedChaseDefaultImgUrl;

    // The app stores
    static inline std::string iosRateAppID, androidRateAppID;
    static inline std::vector<std::string> iosBundleId;  ///< package suffixes of the maker's other apps
};

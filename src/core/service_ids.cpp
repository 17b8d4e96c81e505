/*
 * Copies the outside identifiers from the configuration into static strings and builds the feed
 * addresses from them.
 */
#include "core/service_ids.h"

#include "platform/config.h"
#include "platform/text.h"

void ServiceIds::loadServiceIds() {
    using platform::config::text;
    webHost = text("webHost");
    gamePageID = text("gamePageId");
    gamePageName = text("gamePageName");
    companyPageID = text("companyPageId");
    companyPageName = text("companyPageName");
    iosRateAppID = text("iosAppId");
    androidRateAppID = text("androidAppId");
    iosBundleId = platform::split(text("otherApps"), ',');
    // An empty setting or a doubled comma leaves empty pieces: "a,,b" must give two suffixes, not
    // three.
    std::erase(iosBundleId, "");

    // `webHost` must be filled before these joins, which copy its value.
    feedMissionUrl = webHost + "/fb/brankvel/feedstory/milestone/";
    feedChaseUrl = webHost + "/fb/brankvel/feedstory/crossedscore/";
    feedMissionDefaultImgUrl = webHost + "/fb/games/comm/brankvel/feedstory/image/brankvel_mission.jpg";
    feedChaseDefaultImgUrl = webHost + "/fb/games/comm/brankvel/feedstory/image/brankvel_chase.jpg";
}

/*
 * Derives a numeric install id from the platform's device id and fills in the addresses of the
 * score service and the share pages.
 */
#include <fmt/format.h>

#include "platform/config.h"
#include "platform/score_service.h"
#include "platform/system.h"
#include "platform/text.h"
#include "ui/game_view.h"

using platform::adler32;

std::int64_t ZUQ_GameView::CRC(const std::string& str) {
    return adler32(platform::toUtf16(str));
}

std::string ZUQ_GameView::getDeviceID() {
    constexpr std::size_t kLongestInstallId = 19;
    const std::u16string device = platform::toUtf16(platform::deviceId());
    // Each half gets its own checksum, and the two decimal numbers are joined. Each can have 10
    // digits, so the 20 possible are cut to 19. With an odd length the second half is one unit
    // longer.
    const std::size_t half = device.size() / 2;
    return fmt::format("{}{}", adler32(device.substr(0, half)), adler32(device.substr(half)))
        .substr(0, kLongestInstallId);
}

void ZUQ_GameView::loadServiceAddresses() {
    const std::string scoreHost = platform::config::text("scoreHost");
    // Without a configured host the local one is used.
    sGameUrl = (scoreHost.empty() ? platform::kLocalScoreHost : scoreHost) + platform::kScoreServicePath;

    const std::string sharePage =
        platform::config::text("webHost") + "/fb/games/comm/brankvel/share/share.php?type=";
    fbAppInviteUri = platform::config::text("inviteLink");
    whatappShareUrl = sharePage + "0";
    mailShareUrl = sharePage + "1";
    twitterShareUrl = sharePage + "2";
    smsShareUrl = sharePage + "3";
}

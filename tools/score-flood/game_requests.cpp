#include "score-flood/game_requests.h"

#include <fmt/format.h>

#include "platform/score_service.h"
#include "platform/text.h"

namespace score_flood {
namespace {

std::string formPost(std::string_view fields) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        platform::kScoreServicePath, fields.size(), fields);
}

}  // namespace

std::string listRequest(std::string_view installId) {
    return formPost(fmt::format("mode=4&uid=0&gametype=0&installid={}", installId));
}

std::string scorePost(std::string_view installId, int score, std::string_view salt) {
    constexpr int kLevels = 0;
    const std::uint32_t crc =
        platform::adler32(platform::toUtf16(fmt::format("{}{}{}{}", installId, score, kLevels, salt)));
    return formPost(
        fmt::format("uid=0&installid={}&name=Honest&mode=2&gametype=0&score={}&complevels={}&crc={}",
                    installId, score, kLevels, crc));
}

}  // namespace score_flood

#include "score-flood/replies.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/text.h"

namespace score_flood {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// The head with its field names in lower case, and each line ended, so that a field can be
/// found as "\r\nname:".
std::string foldedHead(std::string_view head) {
    std::string folded(head);
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return std::tolower(c); });
    return folded + "\r\n";
}

}  // namespace

bool Reply::closes() const {
    return foldedHead(head).find("\r\nconnection: close\r\n") != std::string::npos;
}

bool Reply::isAcceptance() const {
    return status == 200 && body.substr(0, body.find('\n')) == "0";
}

std::optional<Reply> takeReply(std::string& received) {
    const std::size_t headEnd = received.find(kHeadEnd);
    if (headEnd == std::string::npos) return std::nullopt;
    const std::string head = received.substr(0, headEnd);
    const std::string folded = foldedHead(head);
    constexpr std::string_view kLength = "\r\ncontent-length:";
    const std::size_t field = folded.find(kLength);
    const std::size_t size =
        field == std::string::npos ? 0 : std::strtoul(folded.c_str() + field + kLength.size(), nullptr, 10);
    const std::size_t end = headEnd + kHeadEnd.size() + size;
    if (received.size() < end) return std::nullopt;
    Reply reply{.status = platform::parseInt(head.substr(9, 3)).value_or(0),
                .head = head,
                .body = received.substr(headEnd + kHeadEnd.size(), size)};
    received.erase(0, end);
    return reply;
}

}  // namespace score_flood

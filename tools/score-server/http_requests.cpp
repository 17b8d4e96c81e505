/*
 * Turns the bytes received so far into a request, a call for more bytes or an error status, and
 * formats replies. readRequest keeps nothing between calls and starts over from the first byte, so
 * it must be given everything not yet consumed. It collects the lines of the head, has readHead
 * fill a Head from them, then cuts out the body by the length found there. The helpers report bad
 * input by throwing Refusal, which readRequest turns into a status.
 */
#include "score-server/http_requests.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/text.h"

namespace score_server {
namespace {

constexpr int kBadRequest = 400, kTooLarge = 413, kHeaderTooLarge = 431, kNotImplemented = 501,
              kVersionNotSupported = 505;
// Nine digits, at most 999999999, fit any unsigned long, so std::stoul cannot throw for a length
// that passed this check.
constexpr std::size_t kLongestLength = 9;

/// Leaves the reading of a request with the status that says what is wrong with it.
struct Refusal {
    int status;
};

void require(bool condition, int status = kBadRequest) {
    if (!condition) throw Refusal{status};
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// For the comma-separated lists of a header such as Connection.
bool hasToken(std::string_view list, std::string_view token) {
    return std::ranges::any_of(platform::split(list, ','), [&](const std::string& item) {
        return lowercase(platform::trimmed(item)) == token;
    });
}

/// The request line and the header fields, from the lines before the empty one.
struct Head {
    Request request;
    std::size_t bodySize = 0;
    bool expectsContinue = false;
};

void readRequestLine(std::string_view line, Head& head) {
    const std::vector<std::string> parts = platform::split(line, ' ');
    require(parts.size() == 3 && !parts[0].empty() && !parts[1].empty());
    const std::string& version = parts[2];
    // The size is tested first, which keeps the indexes in range. A malformed version is a bad
    // request, while a well-formed one such as HTTP/2.0 gets 505 below.
    require(version.size() == 8 && version.starts_with("HTTP/") && std::isdigit(version[5]) &&
            version[6] == '.' && std::isdigit(version[7]));
    require(version == "HTTP/1.1" || version == "HTTP/1.0", kVersionNotSupported);

    head.request.method = parts[0];
    const std::size_t question = parts[1].find('?');
    // Without a "?" this takes the whole target. Only the first one divides: "/a?b?c" gives the
    // path "/a" and the query "b?c".
    head.request.path = parts[1].substr(0, question);
    if (question != std::string::npos) head.request.query = parts[1].substr(question + 1);
    head.request.keepAlive = version == "HTTP/1.1";
}

void readField(std::string_view line, Head& head) {
    const std::size_t colon = line.find(':');
    // A line that begins with a blank continues the one before, a form that is no longer allowed.
    require(colon != std::string_view::npos && colon > 0 && line.find_first_of(" \t") > colon);
    const std::string name = lowercase(line.substr(0, colon));
    const std::string_view value = platform::trimmed(line.substr(colon + 1));

    if (name == "content-length") {
        require(isDigits(value) && value.size() <= kLongestLength);
        const std::size_t size = std::stoul(std::string(value));
        require(size <= kLargestBody, kTooLarge);
        require(head.bodySize == 0 || head.bodySize == size);
        head.bodySize = size;
    } else if (name == "transfer-encoding") {
        // The body is measured by Content-Length alone, so the end of a body in another coding
        // could not be found.
        throw Refusal{kNotImplemented};
    } else if (name == "connection") {
        // HTTP/1.0 keeps a connection only when asked to, HTTP/1.1 unless asked not to.
        if (hasToken(value, "keep-alive")) head.request.keepAlive = true;
        // Tested last, so that "close" wins over "keep-alive" within one field.
        if (hasToken(value, "close")) head.request.keepAlive = false;
    } else if (name == "expect") {
        head.expectsContinue = lowercase(value) == "100-continue";
    } else if (name == "content-type") {
        head.request.mediaType = lowercase(platform::trimmed(value.substr(0, value.find(';'))));
    }
}

Head readHead(const std::vector<std::string_view>& lines) {
    Head head;
    // Must come before the fields: it sets keepAlive from the version, which a Connection field
    // may then override.
    readRequestLine(lines.front(), head);
    for (std::size_t i = 1; i < lines.size(); ++i) readField(lines[i], head);
    return head;
}

constexpr std::string_view reason(int status) {
    switch (status) {
        case kOk: return "OK";
        case kBadRequest: return "Bad Request";
        case kNotFound: return "Not Found";
        case kTooLarge: return "Content Too Large";
        case kHeaderTooLarge: return "Request Header Fields Too Large";
        case kNotImplemented: return "Not Implemented";
        case kVersionNotSupported: return "HTTP Version Not Supported";
        default: return "Error";
    }
}

}  // namespace

// Lines may end in a bare line feed, and empty lines before a request are passed over.
Reading readRequest(std::string_view received) {
    Reading reading;
    try {
        const std::size_t start = std::min(received.find_first_not_of("\r\n"), received.size());
        std::vector<std::string_view> lines;
        std::size_t at = start;
        for (;;) {
            const std::size_t end = received.find('\n', at);
            // Also measured while the line is unfinished, so a head that never ends is refused
            // once 8192 bytes of it are in. Empty lines before the start do not count.
            require((end == std::string_view::npos ? received.size() : end) - start < kLargestHeader,
                    kHeaderTooLarge);
            if (end == std::string_view::npos) return reading;
            std::string_view line = received.substr(at, end - at);
            if (line.ends_with('\r')) line.remove_suffix(1);
            at = end + 1;
            if (line.empty()) break;
            // The first line collected is never empty, since the start is past all CR and LF
            // bytes; readHead relies on this for lines.front().
            lines.push_back(line);
        }

        Head head = readHead(lines);
        // With 5 bytes after the head and a length of 10, the reading stays Incomplete, and
        // awaitsContinue is set again on each call until the body is whole.
        if (received.size() - at < head.bodySize) {
            reading.awaitsContinue = head.expectsContinue;
            return reading;
        }
        head.request.body = received.substr(at, head.bodySize);
        reading.request = std::move(head.request);
        reading.stage = Reading::Stage::Complete;
        // Counts the skipped empty lines too, so a following request begins exactly at this
        // offset.
        reading.size = at + head.bodySize;
    } catch (const Refusal& refusal) {
        reading.stage = Reading::Stage::Refused;
        reading.status = refusal.status;
    }
    return reading;
}

std::string replyText(int status, std::string_view body, bool keepAlive) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n{}\r\n{}", status,
        reason(status), body.size(), keepAlive ? "" : "Connection: close\r\n", body);
}

}  // namespace score_server

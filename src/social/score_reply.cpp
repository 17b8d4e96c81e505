/*
 * Turns the score service's text reply into rows, or rejects it as a whole. parseScoreReply checks
 * the size and the status line, then gives each further line to the reader that fits the request's
 * mode, and all rows pass through readRow. One line refused by its reader discards everything read
 * before it, so a caller doesn't get half a list.
 */
#include "social/score_reply.h"

#include "core/virtual_players.h"
#include "platform/text.h"

namespace {

using Fields = std::vector<std::string>;

/// A hundred friends and a global list fit several times over.
constexpr std::size_t kLongestReply = 32 * 1024;
constexpr std::size_t kMostLines = 500;

/// Reads "id score level", and the rank after them if `ranked`.
bool readRow(const Fields& fields, bool ranked, std::vector<FBFriendInfoList>& rows) {
    if (fields.size() < (ranked ? 4u : 3u)) return false;
    const auto score = platform::parseInt(fields[1]), level = platform::parseInt(fields[2]);
    const auto rank = ranked ? platform::parseInt(fields[3]) : 0;
    if (!score || !level || !rank) return false;
    rows.push_back({.userID = fields[0], .userCurrentLevel = *level, .userScore = *score, .rank = *rank});
    return true;
}

bool readNamedRow(const Fields& fields, ScoreReply& reply) {
    // The row must be read first: back() needs the one that readRow has just added.
    if (!readRow(fields, true, reply.globalRows)) return false;
    reply.globalRows.back().userName = fields.size() > 4 ? fields[4] : VirtualPlayers::playerString;
    return true;
}

/// Only the number of its fields tells what such a line is.
bool readMixedLine(const Fields& fields, ScoreReply& reply) {
    // A line "id7 250 12 x" is a friend with score 250 and level 12, its last field unread. With
    // five fields the fourth is the rank of a global row. Other counts are skipped without failing
    // the reply.
    switch (fields.size()) {
        case 1: {
            const auto flag = platform::parseInt(fields[0]);
            reply.inTopFive = flag == 1;
            return flag.has_value();
        }
        case 4: return readRow(fields, false, reply.friendRows);
        case 5: return readRow(fields, true, reply.globalRows);
        default: return true;
    }
}

}  // namespace

std::optional<ScoreReply> parseScoreReply(std::string_view text, int mode) {
    if (text.size() > kLongestReply) return std::nullopt;
    const std::vector<std::string> lines = platform::split(platform::trimmed(text), '\n');
    if (lines[0] != "0" || lines.size() > kMostLines) return std::nullopt;

    ScoreReply reply;
    if (mode == Mode_PostScore) return reply;
    std::size_t next = 1;
    if (mode == Mode_GlobalList) {
        if (lines.size() < 2) return std::nullopt;
        // The second line is the top-five flag, so rows start at the third. Anything but "1"
        // counts as false.
        reply.inTopFive = lines[next++] == "1";
    }
    for (; next < lines.size(); ++next) {
        const Fields fields = platform::split(platform::trimmed(lines[next]), ' ');
        const bool sound = mode == Mode_GlobalList              ? readNamedRow(fields, reply)
                           : mode == Mode_FriendsAndGlobalLists ? readMixedLine(fields, reply)
                                                                : readRow(fields, false, reply.friendRows);
        if (!sound) return std::nullopt;
    }
    return reply;
}

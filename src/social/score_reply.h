#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "social/friend_info.h"

/// What a request to the score service asks for.
enum ScoreRequestMode : int {
    Mode_BetterFriendScores = 1,
    Mode_PostScore = 2,
    Mode_GlobalList = 4,
    Mode_FriendScores = 5,
    Mode_FriendsAndGlobalLists = 6,
};

/// The rows of a reply, in its order. Only Mode_GlobalList gives them names.
struct ScoreReply {
    std::optional<bool> inTopFive;
    std::vector<FBFriendInfoList> globalRows;
    std::vector<FBFriendInfoList> friendRows;
};

/// Nothing when the service refused the request, or any line of its reply is malformed.
std::optional<ScoreReply> parseScoreReply(std::string_view text, int mode);

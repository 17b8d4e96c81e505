#pragma once

#include <span>
#include <string>
#include <vector>

#include "hud/leaderboard_state.h"
#include "social/friend_info.h"

/// The lists of the chase or of the missions, seen the same way whichever it is.
struct ScoreBoard {
    LeaderBoardDisplayState& state;
    float& lastUpdated;
    FriendMap& friends;
    FriendMap& global;
    bool& inGlobalTopFive;
    std::vector<ZUQ_ScrollData>& friendRows;
    std::vector<ZUQ_ScrollData>& globalRows;
    bool& showsInvite;
    int ownBest;
    std::span<const char* const> virtualNames;

    bool hasRows() const { return !friendRows.empty() || !globalRows.empty(); }
    bool hasFailed() const {
        return state == LeaderBoardDisplayState::NoInternet ||
               state == LeaderBoardDisplayState::ConnectionFailed;
    }
    /// Gives up on lists that have been loading for too long.
    void checkTimeOut() const;
    /// What to say in place of the rows; empty when there is nothing to say.
    std::string statusText() const;
};

/// `gameType` is Lists_Chase or Lists_Mission.
ScoreBoard scoreBoard(int gameType);

/// The player's social id while he is logged in, and otherwise his install id.
std::string ownScoreId();

void drawListStatus(Rect rect, const std::string& text, int fontSize);
/// Moves the retry button to that height, in pixels, and draws it.
void drawRetryButton(float y);

#pragma once

// The phone's game services. Every call returns at once and takes effect between two frames, in the
// order of the calls.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::game_services {

using Done = std::function<void(bool succeeded)>;

/// An achievement or a leaderboard, and what to call it on screen.
struct Listing {
    std::string id;
    std::string title;
};

bool isAuthenticated();
void authenticate(Done done);

void reportProgress(const std::string& achievementId, double percent, Done done);
/// The leaderboard keeps the player's best.
void submitScore(const std::string& leaderboardId, std::int64_t score);

// The services' own screens. They stay shut for a player who is not signed in by then.
void showAchievements(std::string heading, std::vector<Listing> achievements);
void showLeaderboards(std::string heading, std::vector<Listing> leaderboards);

}  // namespace platform::game_services

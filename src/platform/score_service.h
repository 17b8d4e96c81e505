#pragma once

// Where the online leaderboards are. docs/score-service.md describes the exchange.

namespace platform {

inline constexpr const char* kScoreServicePath = "/fb/android/zuq_fbinfo_brankvel/gamescore_brankvel.php";
/// The service that runs inside the game, for when no "scoreHost" is configured.
inline constexpr const char* kLocalScoreHost = "local://scores";

}  // namespace platform

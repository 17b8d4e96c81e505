#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/database.h"
#include "platform/http.h"

namespace platform::local {

/// The server's side of the leaderboards (docs/score-service.md): each player's best score in the
/// chase and in the missions. Not for two threads at once.
class ScoreKeeper {
public:
    using Names = std::span<const char* const>;

    /// Pads the two lists with virtual players of those names, whose ids count from 1.
    ScoreKeeper(const std::filesystem::path& file, std::string salt, Names chasePlayers,
                Names missionPlayers);

    /// False when the file could not be set up.
    bool isWorking() const { return working_; }
    /// False when the scores are kept in memory only, as the game does while another program holds
    /// the file.
    bool reachesTheFile() const { return database_.reachesTheFile(); }
    Database::Keeping keeping() const { return database_.keeping(); }

    /// The reply's text. A request with any field out of order is refused and changes nothing.
    std::string answer(const http::Form& request);

    /// Keeps the score if it is the player's best. False when it could not be stored.
    bool record(const std::string& player, int gameType, int score, int level, const std::string& name);

private:
    Database database_;
    std::string salt_;
    bool working_ = false;
};

}  // namespace platform::local

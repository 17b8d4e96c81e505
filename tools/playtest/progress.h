#pragma once

#include <string>

namespace playtest {

/// What a player would be sorry to lose.
struct Progress {
    int coins, keys, spins, lives, heroes, missionScore;

    /// As the running game has it.
    static Progress current();
    bool operator==(const Progress&) const = default;
    std::string text() const;
};

/// Fills the purse of a profile, before the game is launched.
void grantFortune();

}  // namespace playtest

#pragma once

#include <string>

#include "core/types.h"

/// One row of a leaderboard, as shown.
struct ZUQ_ScrollData {
    std::string Id;
    std::string Rank;
    std::string Name;
    std::string Score;
    Texture pTexture;  ///< the player's picture, if there is one
};

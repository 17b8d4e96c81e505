#pragma once

// The two requests that the game makes of its score server, as its HTTP client sends them.

#include <string>
#include <string_view>

namespace score_flood {

/// The chase's global list, for the player `installId`.
std::string listRequest(std::string_view installId);

/// A chase score of the player `installId`, with the checksum that `salt` makes.
std::string scorePost(std::string_view installId, int score, std::string_view salt);

}  // namespace score_flood

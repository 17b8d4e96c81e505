#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ZUQ_AIPlayerData;

/// How the player has fared against one robber, over all runs.
struct ZUQ_CaughtDetails {
    ZUQ_CaughtDetails() = default;
    ZUQ_CaughtDetails(std::string name, int caughtcount, int attempts)
        : nCaughtCount(caughtcount), nAttempts(attempts), Name(std::move(name)) {}

    int nCaughtCount = 0;
    int nAttempts = 0;
    std::string Name;

    bool operator==(const ZUQ_CaughtDetails&) const = default;
};

/// The stored form: each record as a JSON object, followed by "~".
std::string caughtListToText(std::span<const ZUQ_CaughtDetails> list);
/// One record for each robber. One that is missing or unreadable starts from zero.
std::vector<ZUQ_CaughtDetails> caughtListFromText(std::string_view text,
                                                  std::span<const ZUQ_AIPlayerData> robbers);

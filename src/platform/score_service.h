#pragma once

// Where the online leaderboards are. docs/score-service.md describes the exchange.

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr const char* kScoreServicePath = "/fb/android/zuq_fbinfo_brankvel/gamescore_brankvel.php";
/// The service that runs inside the game, for when no "scoreHost" is configured.
inline constexpr const char* kLocalScoreHost = "local://scores";

/// Adler-32 of UTF-16 code units: the checksum of a posted score, at both ends.
constexpr std::uint32_t adler32(std::u16string_view units) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t sum = 1, sumOfSums = 0;
    for (const char16_t unit : units) {
        sum = (sum + unit) % kModulus;
        sumOfSums = (sumOfSums + sum) % kModulus;
    }
    return sumOfSums << 16 | sum;
}

}  // namespace platform

#pragma once

#include <array>

namespace platform::local {

/// The id of the one account that the local social network knows.
inline constexpr const char* kLocalAccountId = "7000000";

struct SampleFriend {
    const char* id;
    const char* firstName;
    int chaseScore;
    int missionScore;
    int missionLevel;
};

/// That account's friends.
inline constexpr std::array<SampleFriend, 6> kSampleFriends = {{
    {"7000001", "Maya", 184'300, 912'000, 41},
    {"7000002", "Tobias", 96'750, 488'500, 24},
    {"7000003", "Lucia", 52'400, 260'250, 14},
    {"7000004", "Kenji", 23'900, 131'000, 8},
    {"7000005", "Amara", 11'250, 64'750, 4},
    {"7000006", "Pierre", 4'800, 21'500, 2},
}};

}  // namespace platform::local

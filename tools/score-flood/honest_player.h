#pragma once

// What a player on 127.0.0.1 sees of the score server: how long each of his requests takes.

#include <chrono>

#include "score-flood/floods.h"

namespace score_flood {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct HonestPlay {
    std::chrono::milliseconds period;    ///< requests are started until this has passed
    std::chrono::milliseconds interval;  ///< from the start of one request to the next
    /// A request that is not answered within this, or not accepted, counts as taking this long.
    std::chrono::milliseconds patience;
};

struct HonestFigures {
    Milliseconds median{}, longest{};
    int requests = 0;
    int failures = 0;  ///< not answered in time, or not accepted
};

/// Lists and posts in turn, each request on a new connection, timed from its opening to the whole
/// reply.
HonestFigures playHonestly(const Target& target, const HonestPlay& play);

/// Requests a second, from the median time of one list request sent and answered, the connection
/// already open, as the game's client sends them one after the other.
struct Throughput {
    double onKept = 0;  ///< on one connection kept between requests
    double onNew = 0;   ///< on a connection of its own, just opened
};

Throughput measureThroughput(const Target& target, int exchanges);

}  // namespace score_flood

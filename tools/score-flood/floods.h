#pragma once

// Floods of a score server on loopback, from addresses other than the honest player's.

#include <netinet/in.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace score_flood {

/// A score server listening on a loopback address.
struct Target {
    sockaddr_in address;
    pid_t process;     ///< whose memory is read
    std::string salt;  ///< for the checksums of posted scores
};

enum class FloodKind {
    LineEnds,        ///< 2 kB of line ends every 32 ms, and never a request line
    Idle,            ///< nothing sent at all
    SteadyRequests,  ///< a list request every 8 s, each reply read
    /// A request line and 8 kB of short header fields, 8 bytes every 5 ms; then the same again on
    /// a new connection.
    TricklingHeaders,
    UnreadPipelines,  ///< 64 kB of list requests back to back, and no reply ever read
};

struct Flood {
    const char* name;
    FloodKind kind;
    int connections;
    /// How many of the connections share each attacking address, `firstAddress` and up. Below any
    /// cap per address, except where the cap itself is what is flooded.
    int perAddress;
    /// The last byte of the first attacking address, 127.0.0.2 unless told otherwise.
    int firstAddress = 2;
    /// A connection that the server closes is opened again after this.
    std::chrono::milliseconds reopenPause{1000};
};

/// The floods that a score server must stand while it answers its players.
inline constexpr Flood kFloods[] = {
    {.name = "line ends x300", .kind = FloodKind::LineEnds, .connections = 300, .perAddress = 10},
    {.name = "line ends x990", .kind = FloodKind::LineEnds, .connections = 990, .perAddress = 10},
    {.name = "idle x1500, one address", .kind = FloodKind::Idle, .connections = 1500, .perAddress = 1500},
    {.name = "request every 8 s x1000",
     .kind = FloodKind::SteadyRequests,
     .connections = 1000,
     .perAddress = 10},
    {.name = "trickled headers x990",
     .kind = FloodKind::TricklingHeaders,
     .connections = 990,
     .perAddress = 10},
    {.name = "unread pipelines x990",
     .kind = FloodKind::UnreadPipelines,
     .connections = 990,
     .perAddress = 10},
    /// More connections than the server holds, from addresses that are cheap to have (one IPv6
    /// host holds a /64), each under the cap per address, each back as soon as it is closed.
    {.name = "idle x2520, 40 addresses",
     .kind = FloodKind::Idle,
     .connections = 2520,
     .perAddress = 63,
     .firstAddress = 10,
     .reopenPause = std::chrono::milliseconds(0)},
};

/// Floods the target from a thread of its own until it is destroyed or `longest` has passed,
/// whichever comes first, and then resets its connections. A connection that the server closes is
/// opened again after the flood's pause.
class Attack {
public:
    Attack(const Target& target, const Flood& flood, std::chrono::milliseconds longest);
    ~Attack();
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    /// Connections of the flood that are open at the moment.
    int openConnections() const { return open_; }

private:
    std::atomic<int> open_ = 0;
    std::jthread flooding_;
};

/// Raises the limit of open files to the most allowed, for this process and those it starts.
void allowAllDescriptors();

}  // namespace score_flood

#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/local/score_keeper.h"

namespace score_server {
struct Request;
}

/// The leaderboards over HTTP/1.1 (docs/score-service.md), on one thread that waits on all its
/// connections at once, so that a connection that is slow to send its request holds up no other.
class ScoreServer {
public:
    struct Limits {
        /// From a connection's opening, or from its last reply, until its next request is in. A
        /// connection that takes longer is closed.
        std::chrono::milliseconds requestTime{10'000};
        /// Connections beyond these, or beyond what the process may open, are closed as they come.
        std::size_t mostConnections = 1000;
    };

    ScoreServer(const std::filesystem::path& database, std::string salt, Limits limits);
    ScoreServer(const std::filesystem::path& database, std::string salt);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    /// False when the file could not be set up.
    bool isWorking() const { return keeper_.isWorking(); }

    /// Port 0 takes any free port. False when the address cannot be had.
    bool bind(const std::string& address, int port);
    /// The port bound to, or 0.
    int port() const;

    /// Answers requests until `stop`.
    void serve();
    /// May be called from any thread, also before `serve`, which then returns at once.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    /// Closes the file descriptor that it holds.
    class Descriptor {
    public:
        explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
        Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();
        int get() const { return descriptor_; }

    private:
        int descriptor_;
    };

    struct Connection {
        Descriptor socket;
        Clock::time_point deadline;
        std::string received;
        std::string unsent;
        bool continueSent = false;    ///< the client was told to go on with the present request's body
        bool closesWhenSent = false;  ///< the client is done, or its request was refused
        bool finished = false;
    };

    void acceptConnections(Clock::time_point now);
    void receive(Connection& connection, Clock::time_point now);
    void answerReceived(Connection& connection, Clock::time_point now);
    void send(Connection& connection);
    std::pair<int, std::string> answer(const score_server::Request& request);
    int millisecondsToWait(Clock::time_point now) const;

    Limits limits_;
    platform::local::ScoreKeeper keeper_;
    Descriptor listener_;
    Descriptor wakeUpEnd_, wakeUpStart_;
    Clock::time_point acceptPausedUntil_;
    std::map<int, Connection> connections_;
};

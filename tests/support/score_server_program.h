#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <filesystem>

/// The score-server program that is built beside the tests, run on 127.0.0.1 for as long as this
/// lives.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& database, const std::filesystem::path& config, int port);
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// Waits for at most 20 s. False if it is not taking connections by then.
    bool takesConnections() const;
    pid_t process() const { return process_; }

private:
    pid_t process_;
    int port_;
};

/// A port of 127.0.0.1 on which nothing listens at the moment.
int freePort();

/// The address of `port` on 127.0.0.1.
sockaddr_in loopback(int port);

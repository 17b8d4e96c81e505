#pragma once

// A score-server program started for one measure, on an empty database of its own.

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "score-flood/floods.h"

namespace score_flood {

/// The program, run on a free port of 127.0.0.1 for as long as this lives.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& program, const std::string& salt);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Waits for at most 20 s. False if it is not taking connections by then.
    bool takesConnections() const;
    const Target& target() const { return target_; }

private:
    std::filesystem::path folder_;
    Target target_;
};

}  // namespace score_flood

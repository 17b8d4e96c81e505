#pragma once

namespace platform::device {

/// While one exists, HTTP requests to remote hosts really go out.
class Network {
public:
    Network();
    Network(const Network&) = delete;
    /// Breaks off the requests under way.
    ~Network();
};

}  // namespace platform::device

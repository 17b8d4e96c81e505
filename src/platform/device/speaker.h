#pragma once

#include <memory>

namespace platform::device {

/// Sounds the scene's audio sources. Without a sound device it does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Brings the device in line with the sources; `hushed` holds every sound where it is.
    void update(bool hushed);

private:
    class Output;
    std::unique_ptr<Output> output_;
};

}  // namespace platform::device

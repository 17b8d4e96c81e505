#pragma once

#include <chrono>
#include <fstream>

#include "platform/device/gl.h"

namespace platform::device {

/// Writes a line for each frame shown, with what it cost, into the file that the environment
/// variable BRANKVEL_FRAME_TRACE names; does nothing when it is not set. Times are in milliseconds.
class FrameTrace {
public:
    FrameTrace();
    /// Once the frame has been handed to the display. Starts the next frame's costs.
    void frameShown(const Uploads& uploads);

private:
    using Clock = std::chrono::steady_clock;

    std::ofstream file_;
    Clock::time_point start_ = Clock::now(), lastShown_ = start_;
    int frames_ = 0;
};

}  // namespace platform::device

#pragma once

// Where the time of the frame being made goes, by kind of work, so that a frame that stalls can be
// told apart from one that is merely slow.

#include <array>
#include <chrono>

namespace platform::engine {

/// Decoding a picture is part of the uploading that needs it, and both are part of drawing the cameras
/// or the GUI, so that a frame's time is logic, cameras, GUI and presenting.
enum class Work { Logic, Cameras, Gui, Presenting, Decoding, Uploading };
inline constexpr int kKindsOfWork = 6;

struct FrameCosts {
    std::array<double, kKindsOfWork> milliseconds{};
    std::array<int, kKindsOfWork> times{};  ///< how often each kind began: pictures decoded, cameras drawn

    double& millisecondsOf(Work work) { return milliseconds[static_cast<int>(work)]; }
    int& timesOf(Work work) { return times[static_cast<int>(work)]; }
};

/// This thread's. The main thread's are the frame's, until whoever shows the frame starts them again.
FrameCosts& frameCosts();

/// Adds the time from its making to its end to this thread's costs.
class CostOf {
public:
    explicit CostOf(Work work) : work_(work) { ++frameCosts().timesOf(work); }
    CostOf(const CostOf&) = delete;
    ~CostOf() {
        frameCosts().millisecondsOf(work_) +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    Work work_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace platform::engine

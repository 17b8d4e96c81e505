#include "playtest/soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/clock.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"

namespace playtest {
namespace {

using platform::Json;

// Drawn often enough that the renderer holds what a window's would, and rarely enough to be quick.
constexpr int kFramesPerDrawing = 15;
constexpr double kMinutesPerSample = 5;
constexpr int kFramesPerSample = static_cast<int>(kMinutesPerSample * 60 / GameDriver::kFrameSeconds);
constexpr int kMapLevel = 200;
// Memory climbs while the first runs fill the caches. Past that it is flat: the second half of the
// time goes no higher than the first, give or take what one spell differs from the next.
constexpr int kMostGrowthMegabytes = 8;

/// From /proc/self/status, in megabytes.
double residentMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key)) return std::stod(line.substr(std::string_view(key).size())) / 1024;
    return 0;
}

/// Lets the highest resident size start again from the current one.
void restartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

Json soakFor(const Options& options, double minutes) {
    GameDriver game(options);
    bootToHome(game);
    const int lastFrame = static_cast<int>(minutes * 60 / GameDriver::kFrameSeconds);
    int frames = 0;
    std::vector<int> peaks;
    game.afterFrame = [&] {
        game.drawEveryFrame(++frames % kFramesPerDrawing == 0);
        if (frames % kFramesPerSample != 0) return;
        const double peak = residentMegabytes("VmHWM:");
        peaks.push_back(static_cast<int>(peak));
        std::cout << fmt::format("{:.0f} min: {:.0f} MB at most, {:.0f} MB now",
                                 frames * GameDriver::kFrameSeconds / 60, peak, residentMegabytes("VmRSS:"))
                  << std::endl;
        restartPeak();
    };
    while (frames < lastFrame) {
        startChase(game);
        const Autopilot::Outcome outcome =
            Autopilot(game).play((lastFrame - frames) * GameDriver::kFrameSeconds);
        if (outcome == Autopilot::Outcome::Stuck) throw std::runtime_error("stuck: " + describeState());
        if (frames < lastFrame) startLevel(game, kMapLevel);
    }
    game.afterFrame = nullptr;
    if (peaks.size() < 2) throw std::runtime_error("too short to take two samples");
    const auto half = peaks.begin() + std::ssize(peaks) / 2;
    const int growth = *std::max_element(half, peaks.end()) - *std::max_element(peaks.begin(), half);
    return {{"minutes", minutes}, {"peaks_mb", peaks}, {"growth_mb", growth}};
}

}  // namespace

bool watchMemory(const Options& options, double minutes) {
    const Json result = runInOwnProcesses(1, 1, [&](int) { return soakFor(options, minutes); }).front();
    std::cout << result << std::endl;
    return !result.contains("error") && result["growth_mb"] <= kMostGrowthMegabytes;
}

}  // namespace playtest

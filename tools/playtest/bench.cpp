#include "playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <set>
#include <utility>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/device/offscreen_display.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"
#include "run/path_info.h"

namespace playtest {
namespace {

using platform::Json;
using Stopwatch = std::chrono::steady_clock;

constexpr std::size_t kDistricts = 4;
constexpr double kShortestChaseSeconds = 90;
constexpr int kFarLevel = 200;
constexpr int kMapFramesPerSample = 8;

// The loading bar fills in two seconds, and the game scene has to be ready before then.
constexpr double kLoadingBarMilliseconds = 2000;
// The first second at home picks the model quality, the best from 50 frames on: a stall there costs
// the player the best pictures for good.
constexpr int kFramesForBestQuality = 50;
constexpr double kLongestSmoothFrameMs = 33;
constexpr std::pair<const char*, double> kBudgets[] = {
    {"logic_ms_median", 0.3},
    {"logic_ms_p999", 4},
    {"frame_ms_median", 16},
    {"triangles_max", 20'000},
    {"draw_calls_max", 80},
    {"peak_rss_mb", 200},
    {"boot_ms", 500},
    {"scene_ready_ms", kLoadingBarMilliseconds},
    {"home_second_longest_frame_ms", kLongestSmoothFrameMs},
};
constexpr std::pair<const char*, double> kFloors[] = {
    {"home_second_frames", kFramesForBestQuality},
};

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double percentile(std::vector<double> values, double share) {
    const auto wanted = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::ranges::nth_element(values, wanted);
    return rounded(*wanted);
}

/// Plays the chase and then scrolls once round the map, calling `measure` after each frame of either.
void playCourse(GameDriver& game, bool drawn, const std::function<void()>& measure) {
    std::set<int> districts;
    double seconds = 0;
    game.afterFrame = [&] {
        const int screen = currentScreen();
        if (game.drawsEveryFrame() == drawn && (screen == Screen_GameScreen || screen == Screen_MapScreen))
            measure();
        if (screen == Screen_GameScreen)
            districts.insert(hero().PlayerObj->pathLocation.at(hero().PlayerObj->currentPathIndex));
    };
    while (districts.size() < kDistricts || seconds < kShortestChaseSeconds) {
        const auto measuring = std::exchange(game.afterFrame, nullptr);
        game.drawEveryFrame(false);
        startChase(game);
        game.afterFrame = measuring;
        game.drawEveryFrame(drawn);
        for (Autopilot pilot(game); districts.size() < kDistricts || seconds < kShortestChaseSeconds;
             ++seconds)
            if (pilot.play(1) != Autopilot::Outcome::OutOfTime) break;
    }
    // The map moves slowly, so a few of its frames show all there is to see.
    game.afterFrame = [&, measureFrame = game.afterFrame] {
        measureFrame();
        game.drawEveryFrame(drawn && platform::frameCount() % kMapFramesPerSample == 0);
    };
    startLevel(game, kFarLevel);
    game.afterFrame = nullptr;
}

/// Times the frames from the one that switches to home until a second has passed at the real rate,
/// where a frame lasts as long as it took and no less than a sixtieth of a second. The switch's own
/// frame is the first tick of the quality probe's clock; the frames after it within that second are
/// the ones the probe counts.
Json timeFirstHomeSecond(GameDriver& game) {
    constexpr double kSecondMs = 1000;
    constexpr double kShortestFrameMs = 1000 * GameDriver::kFrameSeconds;
    std::vector<double> frames;
    double elapsed = 0;
    game.afterFrame = [&] {
        if (currentScreen() != Screen_HomeScreen || elapsed > kSecondMs) return;
        frames.push_back(game.lastFrameMilliseconds());
        elapsed += std::max(frames.back(), kShortestFrameMs);
    };
    const bool cameHome = game.waitUntil([&] { return elapsed > kSecondMs; }, 30);
    game.afterFrame = nullptr;
    if (!cameHome) throw platform::FatalError("The home screen never came");
    return {{"home_second_longest_frame_ms", rounded(std::ranges::max(frames))},
            {"home_second_frames", std::ssize(frames) - 1}};
}

Json timeLogic(const Options& options) {
    GameDriver game(options);
    bootToHome(game);
    std::vector<double> frames;
    playCourse(game, false, [&] { frames.push_back(game.lastFrameMilliseconds()); });
    return {{"logic_ms_median", percentile(frames, 0.5)}, {"logic_ms_p999", percentile(frames, 0.999)}};
}

Json timeDrawing(const Options& options) {
    const auto launch = Stopwatch::now();
    GameDriver game(options);
    game.drawEveryFrame(true);
    game.launch();
    game.frame();
    const double boot = millisecondsSince(launch);
    game.waitUntil(hasStarted, 5);
    const double sceneReady = millisecondsSince(launch);
    const Json homeSecond = timeFirstHomeSecond(game);

    std::vector<double> frames, triangles, drawCalls;
    playCourse(game, true, [&] {
        frames.push_back(game.lastFrameMilliseconds());
        triangles.push_back(game.display().triangles());
        drawCalls.push_back(game.display().drawCalls());
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Json figures{{"frame_ms_median", percentile(frames, 0.5)},
                 {"frame_ms_p99", percentile(frames, 0.99)},
                 {"triangles_median", percentile(triangles, 0.5)},
                 {"triangles_max", percentile(triangles, 1)},
                 {"draw_calls_max", percentile(drawCalls, 1)},
                 {"peak_rss_mb", usage.ru_maxrss / 1024},
                 {"boot_ms", rounded(boot)},
                 {"scene_ready_ms", rounded(sceneReady)}};
    figures.update(homeSecond);
    return figures;
}

}  // namespace

bool bench(const Options& options) {
    Json figures;
    for (const auto timer : {timeLogic, timeDrawing})
        figures.update(runInOwnProcesses(1, 1, [&](int) { return timer(options); }).front());
    std::cout << figures << std::endl;
    return std::ranges::all_of(kBudgets,
                               [&](const auto& budget) {
                                   return figures.contains(budget.first) &&
                                          figures[budget.first] <= budget.second;
                               }) &&
           std::ranges::all_of(kFloors, [&](const auto& floor) {
               return figures.contains(floor.first) && figures[floor.first] >= floor.second;
           });
}

}  // namespace playtest
